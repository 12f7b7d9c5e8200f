// Photos and avatars: picking from a scripted gallery, the stored sizes and qualities, photo
// names and their collisions, the avatar table, and picks that end without a photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>

#include "core/AvatarData.h"
#include "core/GalleryManager.h"
#include "platform/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using Outcome = PhotoPick::Outcome;

// The gallery of a test: answers queued in order, at once or when the test lets them go.
struct ScriptedGallery : PhotoSource {
    // Taken from the front, one answer for each pick, so a test queues them in the order its
    // presses will ask.
    std::deque<PhotoPick> answers;
    // While true, PickPhoto parks its answers in held until Release. A test sets it before the
    // press whose answer it wants to delay.
    bool hold = false;
    std::vector<std::function<void()>> held;
    void PickPhoto(std::function<void(PhotoPick)> answer) override {
        // A pick with an empty queue fails the test but still gets a default answer, so the
        // caller's callback runs.
        if (answers.empty()) {
            ADD_FAILURE() << "a pick nobody scripted";
            answer({});
            return;
        }
        // The answer leaves the queue before the callback runs, so a pick started from inside the
        // callback gets the next one.
        PhotoPick pick = answers.front();
        answers.pop_front();
        // Both are captured by value because the closure outlives this call and its local
        // variables.
        if (hold) held.push_back([answer, pick] { answer(pick); });
        else answer(pick);
    }
    void Release() {
        // The list is moved out before its callbacks run: one that starts another held pick
        // appends to the emptied member, not to the vector being walked.
        auto now = std::move(held);
        held.clear();
        for (auto& f : now) f();
    }
};

// Has no behaviour of its own. It is the component the picks are started for, the host of the
// waiting sequences, and what a test hides or destroys.
struct Page : ui::Component {};

// Four bytes per pixel, row by row. The initial fill of 0xFF leaves every pixel opaque, since the
// loop sets just the first three bytes.
imaging::Image Picture(int w, int h) {
    imaging::Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h) * 4, 0xFF)};
    for (int y = 0; y < h; ++y)  // left half red, right half blue
        for (int x = 0; x < w; ++x) {
            // In a picture 4 wide, the pixel at x 1, y 2 starts at byte (2 * 4 + 1) * 4 = 36.
            auto* p = &img.pixels[static_cast<std::size_t>(y * w + x) * 4];
            p[0] = x < w / 2 ? 0xFF : 0;
            p[1] = 0;
            p[2] = x < w / 2 ? 0 : 0xFF;
        }
    return img;
}

std::vector<std::uint8_t> PngOf(const imaging::Image& img) { return imaging::EncodePng(img).Value(); }

// Member order matters: the interface and the gallery manager come from the game in t, and the
// driver needs the interface, so t has to be built first and destroyed last.
struct Fixture {
    TestGame t;
    TempDir picked;  // the gallery's own files
    ui::Ui u{t.game()};
    UiDriver d{u};
    // Not owned: the device receives the source in the constructor, and this pointer is good only
    // as long as that source stays installed.
    ScriptedGallery* gallery = nullptr;
    GalleryManager& g = t.game().Get<GalleryManager>();
    Page* page = nullptr;
    ui::Image* avatar = nullptr;
    // The button's action reads this when pressed, not when the fixture is built, so a test can
    // change it any time before the press. The same goes for coverKind.
    Text avatarKey = "Apple";
    int coverKind = 1;
    std::vector<std::string> sunk;  // what the cover-name sink was handed
    int files = 0;

    Fixture() {
        auto source = std::make_unique<ScriptedGallery>();
        // The raw pointer is taken before the move, which leaves source empty.
        gallery = source.get();
        t.game().GetDevice().SetPhotoSource(std::move(source));
        // A fixed clock makes photo names predictable: this time gives 20240506070809, and a draw
        // of 42 makes the name 20240506070809_42.
        g.clock = [] { return DateTime(2024, 5, 6, 7, 8, 9); };
        g.SetCoverNameSink("ReleasePicker", [this](const Text& name) { sunk.push_back(name.ToString()); });

        auto scope = u.Building();
        ui::Node& root = u.SceneRoot().AddChild("Page");
        root.SetStretch();
        page = &root.Add<Page>();
        ui::Node& a = root.AddChild("Avatar");
        a.Place({0.5f, 0.5f}, {0, 400}, {300, 300});
        avatar = &a.Add<ui::Image>();
        Button(root, "ChangeAvatar", 0, [this] { g.AddNew(*page, *avatar, avatarKey); });
        Button(root, "ChangeCover", -300, [this] { g.AddNewCover(*page, coverKind); });
    }
    void Button(ui::Node& parent, const char* name, float y, std::function<void()> action) {
        ui::Node& n = parent.AddChild(name);
        n.Place({0.5f, 0.5f}, {0, y}, {400, 120});
        n.Add<ui::Image>();
        n.Add<ui::Button>().onClick.AddListener(std::move(action));
    }

    // Queues the player's choice of a gallery file holding these bytes.
    void Choose(const std::vector<std::uint8_t>& bytes) {
        // The counter gives picked1.img, picked2.img and so on, so choices queued together don't
        // overwrite each other. The extension doesn't tell the format.
        const auto path = picked.path() / ("picked" + std::to_string(++files) + ".img");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is queued.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        gallery->answers.push_back({Outcome::Picked, path});
    }
    // Queues an outcome without creating a file. With Picked and a path where nothing exists, it
    // plays a photo that vanished after being chosen.
    void Answer(Outcome outcome, std::filesystem::path path = {}) { gallery->answers.push_back({outcome, std::move(path)}); }

    std::filesystem::path Folder() const { return t.dir() / "Photos"; }
    // With the error code overload, a folder that doesn't exist yet gives an empty list instead of
    // an exception.
    std::vector<std::string> Stored() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(Folder(), ec)) names.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted to make comparisons stable. They
        // sort as text: a name ending in _10.jpg comes before one ending in _5.jpg.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::uint8_t> Bytes(const std::string& file) const {
        // A file that can't be opened reads as no bytes, so tests check that it is stored before
        // comparing its contents.
        std::ifstream in(Folder() / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<AvatarData> Avatars() { return t.game().Get<AvatarDatabase>().Load().Vec(); }
    bool Logged(LogLevel level, const std::string& text) { return t.log().Has(level, text); }
};

// The waiting screen of a cover pick: checks the flag once a frame, then takes the name.
ui::Sequence WaitForCover(GalleryManager& g, std::string& got) {
    // Both parameters are references kept across frames, so the manager and the string must
    // outlive the sequence. Until the flag is up, the string keeps its starting value, which shows
    // a test that the wait has not ended.
    co_await ui::WaitUntil([&g] { return g.finished; });
    got = g.NameCover.ToString();
}

}  // namespace

TEST(Photos, StoredSizesAndQualitiesFollowTheUse) {
    struct Case {
        bool cover;
        const char* key;
        int kind;
        int w, h, quality;
    };
    // The picture is 1000 by 500 in every case, so the shape is not kept: Spotify squeezes it to
    // 320 by 320, while cover kind 2 makes it 498 by 280.
    for (const Case c : {Case{false, "Spotify", 0, 320, 320, 38}, Case{false, "Insta", 0, 420, 420, 38}, Case{true, "", 1, 192, 192, 35},
                         Case{true, "", 2, 498, 280, 30}}) {
        SCOPED_TRACE(c.cover ? "cover kind " + std::to_string(c.kind) : std::string("avatar ") + c.key);
        Fixture f;
        f.avatarKey = c.key;
        f.coverKind = c.kind;
        const imaging::Image picture = Picture(1000, 500);
        f.Choose(PngOf(picture));
        f.t.random().Int(42);
        f.d.Press(c.cover ? "ChangeCover" : "ChangeAvatar");
        f.d.Tick();
        ASSERT_TRUE(f.g.finished);
        // Asserted rather than expected, because the byte comparison below reads this very file.
        ASSERT_EQ(f.Stored(), std::vector<std::string>{"20240506070809_42.jpg"});
        // Byte for byte what stretching to the use's size and encoding at its quality gives.
        auto expected = imaging::EncodeJpeg(GalleryManager::ResizeTexture(picture, c.w, c.h).Value(), c.quality);
        EXPECT_EQ(f.Bytes("20240506070809_42.jpg"), expected.Value());
        auto stored = imaging::Decode(f.Bytes("20240506070809_42.jpg"));
        ASSERT_TRUE(stored.Ok());
        EXPECT_EQ(stored.Value().width, c.w);
        EXPECT_EQ(stored.Value().height, c.h);
    }
}

TEST(Photos, ANewAvatarReplacesTheKeysEntryAndShowsAtOnceWhileOldFilesStay) {
    Fixture f;
    f.Choose(PngOf(Picture(40, 30)));
    f.Choose(PngOf(Picture(30, 40)));
    // The clock stands still, so these draws alone tell the two names apart: the first photo ends
    // in _5 and the second in _6.
    f.t.random().Int(5).Int(6);
    f.d.Press("ChangeAvatar");
    EXPECT_FALSE(f.g.finished);  // the picture is decoded in the next frame
    f.d.Tick();
    EXPECT_TRUE(f.g.finished);
    EXPECT_EQ(f.avatar->PhotoPath(), (f.Folder() / "20240506070809_5.jpg").string());
    f.d.Press("ChangeAvatar");
    f.d.Tick();

    // The table holds bare names, with neither folder nor extension. The second name takes the
    // place of the first under the same key.
    EXPECT_EQ(f.Avatars(), (std::vector<AvatarData>{{"Apple", "20240506070809_6"}}));
    EXPECT_EQ(f.avatar->PhotoPath(), (f.Folder() / "20240506070809_6.jpg").string());
    EXPECT_EQ(f.Stored(), (std::vector<std::string>{"20240506070809_5.jpg", "20240506070809_6.jpg"}));
    EXPECT_TRUE(f.Logged(LogLevel::Info, "Name: 20240506070809_6"));
    EXPECT_EQ(f.g.NameCover, Text::Empty());  // avatars leave the cover name alone
    EXPECT_TRUE(f.sunk.empty());
}

TEST(Photos, ACoverPickHandsItsNameToEveryCoverField) {
    Fixture f;
    std::string waited = "(waiting)";
    // The wait begins before the pick and must last until the pick ends. Had the flag been up
    // already, the sequence could have taken the cover name from before the photo.
    f.page->StartSequence(WaitForCover(f.g, waited));
    f.Choose(PngOf(Picture(64, 64)));
    f.t.random().Int(999);
    f.d.Press("ChangeCover");
    // One frame decodes the picture. The second lets the waiting sequence see the flag whichever
    // of the two runs first within a frame.
    f.d.Tick(2);
    EXPECT_EQ(waited, "20240506070809_999");
    EXPECT_EQ(f.g.NameCover, "20240506070809_999");
    EXPECT_EQ(f.sunk, std::vector<std::string>{"20240506070809_999"});
    EXPECT_TRUE(f.Logged(LogLevel::Info, "PhotoName: 20240506070809_999"));
    EXPECT_EQ(f.g.photoFolderPath, f.Folder().string());
    EXPECT_TRUE(f.Avatars().empty());  // covers are not avatars
}

// Before the fix, a refused, cancelled or unreadable pick never raised `finished`, and the
// screen waiting for it waited forever.
TEST(Photos, PicksWithoutAPhotoStillFinishWithNullAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> script;
        const char* error;  // the error line, if any
        const char* info;   // the information line of a cancelled cover pick
    };
    // Being asked for permission again leaves no line at all, and a device without a gallery
    // counts as a cancelled pick. The three unreadable files share one error.
    const std::vector<Case> cases = {
        {"cancelled", [](Fixture& f) { f.Answer(Outcome::Cancelled); }, nullptr, "Image selection was cancelled."},
        {"permission denied", [](Fixture& f) { f.Answer(Outcome::Denied); }, "Permission denied!", nullptr},
        {"permission to ask again", [](Fixture& f) { f.Answer(Outcome::AskAgain); }, nullptr, nullptr},
        {"damaged file", [](Fixture& f) { f.Choose({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}); }, "Failed to load image texture!", nullptr},
        {"not an image", [](Fixture& f) { f.Choose({'G', 'I', 'F', '8', '9', 'a'}); }, "Failed to load image texture!", nullptr},
        {"vanished file", [](Fixture& f) { f.Answer(Outcome::Picked, f.picked.path() / "gone.jpg"); }, "Failed to load image texture!", nullptr},
        {"no gallery at all", [](Fixture& f) { f.t.game().GetDevice().SetPhotoSource(nullptr); }, nullptr, "Image selection was cancelled."},
    };
    for (const bool cover : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(cover ? "cover, " : "avatar, ") + c.what);
            Fixture f;
            // An earlier photo is on screen and in the table.
            f.Choose(PngOf(Picture(8, 8)));
            f.t.random().Int(1);
            f.d.Press("ChangeAvatar");
            f.d.Tick();
            // What the earlier photo left behind is recorded here and compared after the pick that
            // fails, so any change counts, not just a lost photo.
            const std::string shown = f.avatar->PhotoPath();
            const auto avatars = f.Avatars();
            const auto stored = f.Stored();
            // Clears the lines of the earlier photo, so the exact error count below covers the
            // second pick alone.
            f.t.log().ClearCapture();

            // Runs after the earlier photo is stored, because one script takes the gallery away.
            // After that script f.gallery must not be used.
            c.script(f);
            f.d.Press(cover ? "ChangeCover" : "ChangeAvatar");
            std::string waited = "(waiting)";
            // Started after the press, since the flag is still up from the earlier photo and a
            // wait begun sooner could end on it.
            f.page->StartSequence(WaitForCover(f.g, waited));
            f.d.Tick(3);

            EXPECT_TRUE(f.g.finished);
            // A cover pick without a photo hands on the four-letter text "null". An avatar pick
            // leaves the cover name as it was, which in this fresh fixture is empty.
            EXPECT_EQ(waited, cover ? "null" : "");
            if (cover) {
                EXPECT_EQ(f.g.NameCover, "null");
                EXPECT_EQ(f.sunk, std::vector<std::string>{"null"});
            }
            EXPECT_EQ(f.avatar->PhotoPath(), shown);
            EXPECT_EQ(f.Avatars(), avatars);
            EXPECT_EQ(f.Stored(), stored);
            if (c.error) {
                EXPECT_TRUE(f.Logged(LogLevel::Error, c.error));
            }
            EXPECT_EQ(f.t.log().Count(LogLevel::Error), c.error ? 1u : 0u);
            // Checks absence as well as presence: an avatar pick cancelled in the same way must
            // not write this line.
            EXPECT_EQ(f.Logged(LogLevel::Info, "Image selection was cancelled."), cover && c.info);
        }
    }
}

// Even with a readable picture, losing the page at either stage has to end the pick as one without
// a photo: the flag goes up, the sink gets "null" and nothing is stored.
TEST(Photos, APickWhosePageGoesAwayStillFinishes) {
    struct Case {
        const char* what;
        bool answerLate;  // the gallery answers after the page is gone
        bool destroy;     // destroyed rather than hidden
    };
    for (const Case c : {Case{"hidden while decoding", false, false}, Case{"destroyed while decoding", false, true},
                         Case{"hidden before the answer", true, false}, Case{"destroyed before the answer", true, true}}) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // Must be set before the press, because the gallery decides during the pick whether to
        // answer at once.
        f.gallery->hold = c.answerLate;
        f.Choose(PngOf(Picture(16, 16)));
        f.d.Press("ChangeCover");
        ui::Node& pageNode = f.page->node();
        if (c.destroy) pageNode.Destroy();
        else pageNode.SetActive(false);
        f.d.Tick();
        // The frame before this lets the hiding or destruction take effect, so a held answer
        // arrives with the page already gone. In the cases answered at once nothing is held and
        // this does nothing.
        f.gallery->Release();
        f.d.Tick(2);
        EXPECT_TRUE(f.g.finished);
        EXPECT_EQ(f.g.NameCover, "null");
        EXPECT_EQ(f.sunk, std::vector<std::string>{"null"});
        EXPECT_TRUE(f.Stored().empty());
    }
}

TEST(Photos, NamesTakenInTheSameSecondMoveOnToTheNextFreeNumber) {
    struct Case {
        std::vector<int> taken;
        int drawn;
        const char* name;
    };
    // The search starts at the drawn number and goes up by one until a name is free: with 7, 8 and
    // 9 taken, a draw of 7 gives 10. After 999 it wraps to 0. A free draw is used as it is,
    // whatever else is taken.
    for (const Case& c : {Case{{}, 7, "20240506070809_7"}, Case{{7}, 7, "20240506070809_8"}, Case{{7, 8, 9}, 7, "20240506070809_10"},
                         Case{{999}, 999, "20240506070809_0"}, Case{{3}, 4, "20240506070809_4"}}) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Needed before the older files are written: a file stream creates no folders, so without
        // the photo folder the names would not be taken.
        f.g.Initialize();
        for (int n : c.taken) std::ofstream(f.Folder() / ("20240506070809_" + std::to_string(n) + ".jpg")) << "older photo";
        f.t.random().Int(c.drawn);
        EXPECT_EQ(f.g.NewPhotoName(), Text(c.name));
    }

    // Two covers saved within one second, with the same draw: both kept.
    Fixture f;
    f.Choose(PngOf(Picture(8, 8)));
    f.Choose(PngOf(Picture(8, 8)));
    // Both picks draw 500. The second finds the first one's file and moves on to 501.
    f.t.random().Int(500).Int(500);
    f.d.Press("ChangeCover");
    f.d.Tick();
    f.d.Press("ChangeCover");
    f.d.Tick();
    EXPECT_EQ(f.sunk, (std::vector<std::string>{"20240506070809_500", "20240506070809_501"}));
    EXPECT_EQ(f.Stored().size(), 2u);

    // A second with all thousand names taken gives no name, and the pick still ends.
    for (int n = 0; n < 1000; ++n) std::ofstream(f.Folder() / ("20240506070809_" + std::to_string(n) + ".jpg"));
    // From 0 the search meets a taken name at every number up to 999, and must then give up
    // instead of going round again.
    f.t.random().Int(0);
    EXPECT_EQ(f.g.NewPhotoName(), std::nullopt);
    f.Choose(PngOf(Picture(8, 8)));
    // The pick asks for a name of its own, so it needs another draw besides the one used by the
    // direct call above.
    f.t.random().Int(0);
    f.d.Press("ChangeCover");
    f.d.Tick();
    EXPECT_TRUE(f.g.finished);
    // The name of the cover saved before, ending in _501, must not linger after a pick that
    // failed.
    EXPECT_EQ(f.g.NameCover, "null");
}

TEST(Photos, LoadPhotoShowsAStoredPhotoAndLeavesTheImageOtherwise) {
    Fixture f;
    f.g.Initialize();
    {
        // The block closes the stream, so the whole photo is on disk before anything loads it.
        std::ofstream out(f.Folder() / "good.jpg", std::ios::binary);
        const auto jpeg = imaging::EncodeJpeg(Picture(8, 8), 50).Value();
        out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    }
    // Begins with the bytes of a real JPEG but has no image behind them, so the file is found and
    // then fails to decode.
    std::ofstream(f.Folder() / "damaged.jpg") << "\xFF\xD8\xFF not really";
    // This file really exists one level above the photo folder, so "../outside" has to be refused
    // for its name and not because nothing is there.
    std::ofstream(f.t.dir() / "outside.jpg") << "anything";

    struct Case {
        Text name;
        bool shown;
        std::string error;  // the start of the error line, if any
    };
    // The text "null", a null text and an empty text all mean that there is no photo, and pass
    // without an error. The other failures are logged with the path or name concerned.
    const std::vector<Case> cases = {
        {"good", true, ""},
        {"null", false, ""},
        {Text(), false, ""},
        {Text::Empty(), false, ""},
        {"missing", false, "Photo not found at: " + (f.Folder() / "missing.jpg").string()},
        {"damaged", false, "Damaged photo at " + (f.Folder() / "damaged.jpg").string()},
        {"../outside", false, "Invalid photo name: ../outside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.IsNull() ? "(no name)" : c.name.ToString());
        // Put back for each case, so a photo shown by the case before can't pass for this one's
        // result.
        f.avatar->SetPhoto("earlier.jpg");
        f.t.log().ClearCapture();
        // Lowered by hand so that the check below proves this call raised it, also when no photo
        // is shown.
        f.g.finished = false;
        f.g.LoadPhoto(*f.avatar, c.name);
        EXPECT_TRUE(f.g.finished);
        EXPECT_EQ(f.avatar->PhotoPath(), c.shown ? (f.Folder() / "good.jpg").string() : "earlier.jpg");
        if (c.error.empty()) {
            EXPECT_EQ(f.t.log().Count(LogLevel::Error), 0u);
        } else {
            EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Error, c.error));
        }
    }

    // A page's avatar comes from the table.
    f.t.game().Get<AvatarDatabase>().AddAvatar("Insta", "good");
    // "Twit" has no entry in the table, so its image must stay. "Insta" leads to the stored photo
    // by way of its name, "good".
    f.avatar->SetPhoto("earlier.jpg");
    f.g.LoadAvatar(*f.avatar, "Twit");
    EXPECT_EQ(f.avatar->PhotoPath(), "earlier.jpg");
    f.g.LoadAvatar(*f.avatar, "Insta");
    EXPECT_EQ(f.avatar->PhotoPath(), (f.Folder() / "good.jpg").string());
}

TEST(Photos, TheAvatarTableKeepsOneEntryPerKeyAndLogsItsFile) {
    Fixture f;
    auto& db = f.t.game().Get<AvatarDatabase>();
    const std::string path = (f.t.dir() / "AvatarData1.dat").string();

    // A missing table is an ordinary state: loading gives an empty one with a warning, and
    // clearing it warns in different words.
    EXPECT_TRUE(db.Load().Vec().empty());
    EXPECT_TRUE(f.Logged(LogLevel::Warning, "Avatar data file not found."));
    db.ClearAll();
    EXPECT_TRUE(f.Logged(LogLevel::Warning, "Database file not found."));

    // A table edited by hand with the key twice heals when the key gets a new avatar.
    db.Save(Array<AvatarData>{{"Apple", "a1"}, {"Insta", "i1"}, {"Apple", "a2"}});
    EXPECT_TRUE(f.Logged(LogLevel::Info, "Avatar data saved successfully at " + path + "."));
    db.AddAvatar("Apple", "a3");
    // Both old Apple entries are gone and the new one stands at the end, so the order becomes
    // Insta, Apple.
    EXPECT_EQ(f.Avatars(), (std::vector<AvatarData>{{"Insta", "i1"}, {"Apple", "a3"}}));
    EXPECT_EQ(db.AvatarOf("Apple"), Text("a3"));
    EXPECT_EQ(db.AvatarOf("Amazon"), std::nullopt);

    // The members are recorded under their own names, not as property backing fields.
    const auto bytes = f.t.ReadFile("AvatarData1.dat");
    // The bytes are searched as text, which works because the format writes member names out in
    // full.
    const std::string raw(bytes.begin(), bytes.end());
    EXPECT_NE(raw.find("NameAvatar"), std::string::npos);
    EXPECT_NE(raw.find("AvatarNamePath"), std::string::npos);
    EXPECT_EQ(raw.find("k__BackingField"), std::string::npos);

    db.ClearAll();
    EXPECT_TRUE(f.Logged(LogLevel::Info, "All Avatars cleared from the database at " + path + "."));
    // Clearing deletes the file rather than saving an empty table.
    EXPECT_FALSE(f.t.Exists("AvatarData1.dat"));

    // A damaged table reads as empty, with the error.
    f.t.WriteFile("AvatarData1.dat", {0x00, 0x01, 0x02});
    // Load must not throw here: the caller gets an empty table, and the log is where the damage
    // shows.
    EXPECT_TRUE(db.Load().Vec().empty());
    EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Error, "Error loading Avatar data: "));
}
