// The feat-request inbox as a player uses it: open requests and their count, the request form
// and its refusals, the acceptance with and without a cover, and the accepted title kept for
// the single that is still to come out.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/FeatRequestDatabase.h"
#include "core/GalleryManager.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/FeatsFromArtists.h"
#include "platform/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "production/ProductionRules.h"
#include "shell/Scenes.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

struct Gallery : PhotoSource {
    std::deque<PhotoPick> answers;
    void PickPhoto(std::function<void(PhotoPick)> answer) override {
        PhotoPick pick = answers.empty() ? PhotoPick{} : answers.front();
        if (!answers.empty()) answers.pop_front();
        answer(pick);
    }
};

// Two open requests (Mira's fee 10,000, Noa's 5,000), 1,700,000 listeners (a fee of at most
// 20,000 by them), no fans, a draft called "Night Drive".
struct Inbox {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    Gallery* gallery = nullptr;
    DateTime today;
    Inbox() {
        Game& g = t.game();
        auto source = std::make_unique<Gallery>();
        gallery = source.get();
        g.GetDevice().SetPhotoSource(std::move(source));
        g.Get<ArtistsDatabase>().SaveArtists(Array<ArtistData>({{Text("Mira"), 10000, 90}, {Text("Noa"), 5000, 70}}));
        auto& listeners = g.Get<SpotifyListenersDB>();
        listeners.AllListeners = 1700000;
        listeners.Save();
        auto& songs = g.Get<SongDataManager>();
        songs.songsList.Add(records::Drafted({.name = "Night Drive"}));
        songs.SaveSongsToFile();
        scenes::StartGame(u, 1);
        d.Tick(2);
        today = Today(g);
        std::vector<FeatRequestData> open;
        for (const char* name : {"Mira", "Noa"})
            open.emplace_back(Text(name), today, today, today.AddDays(4), Text::Empty(), 0, Array<std::int64_t>{0, 0, 0, 0}, 0.0f, 0.0f,
                              Text("null"));
        g.Get<FeatRequestDatabase>().SaveFeatRequests(Array<FeatRequestData>(std::move(open)));
        d.Press("Tab4");
    }
    Game& game() { return t.game(); }
    std::vector<FeatRequestData> Requests() {
        auto a = game().Get<FeatRequestDatabase>().LoadFeatRequests();
        return {a.begin(), a.end()};
    }
    // Opens the inbox and the request of row `row`, and fills the form.
    void Answer(const char* row, const std::string& title, const std::string& fee) {
        if (!d.Visible("Panel60")) {
            d.Reveal("FeatRequests");
            d.Press("FeatRequests");
        }
        d.Press(std::string("Panel60/Inbox/List/Content/") + row);
        d.Type("Panel60/Form/SongName", title);
        d.Type("Panel60/Form/YourPrice", fee);
        d.Press("Panel60/Form/Next");
    }
    // The launch of Mira's single: rating 6.5, 100,000 from her fee, 6,800 listeners, a 90 % split, 27 days.
    void ScriptLaunch() {
        t.random().Float(6.5f).Float(0.5f).Float(0.4f).Float(10.0f).Int(100).Int(200).Int(1).Int(50).Float(0.004f);
        t.random().Int(64).Int(15).Int(6).Int(5).Int(27);
    }
};

TEST(FeatInbox, AnsweringWithoutACoverPaysTakesEnergyAndGoesHome) {
    Inbox f;
    EXPECT_EQ(f.d.Text("FeatRequests/Line"), "Open requests: 2");
    f.d.Reveal("FeatRequests");
    f.d.Press("FeatRequests");
    EXPECT_EQ(f.d.Text("Panel60/Inbox/List/Content/Row0/Name"), "Mira");
    EXPECT_EQ(f.d.Text("Panel60/Inbox/List/Content/Row1/Name"), "Noa");
    f.d.Press("Panel60/Inbox/List/Content/Row0");
    f.d.Type("Panel60/Form/YourPrice", "13a000");
    EXPECT_EQ(f.d.Node("Panel60/Form/YourPrice").Require<ui::InputField>().GetText(), "13 000");
    f.d.Type("Panel60/Form/SongName", "  Glass Hearts ");
    f.d.Press("Panel60/Form/Next");
    EXPECT_TRUE(f.d.Visible("Panel60/Cover"));
    f.ScriptLaunch();
    f.d.Press("Panel60/Cover/NoCover");

    const auto r = f.Requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].NameSong, "Glass Hearts");
    EXPECT_EQ(r[0].StreamsSong, 96121);
    EXPECT_EQ(r[0].Streams, (Array<std::int64_t>{68352, 16021, 6408, 5340}));
    EXPECT_EQ(r[0].UnbaffListns, 1.0f);
    EXPECT_EQ(r[0].SongOVR, 6.5f);
    EXPECT_EQ(r[0].ReleaseDate, f.today.AddDays(4 + 27));  // from the last day to answer, not from today
    EXPECT_EQ(r[0].CoverName, "null");
    auto& wallet = f.game().Get<Wallet>();
    EXPECT_EQ(wallet.money(), 13000);
    EXPECT_EQ(wallet.energy(), 25);
    EXPECT_EQ(f.game().Get<DailyStatDB>().Other, 13000);
    EXPECT_FALSE(f.d.Visible("Panel60"));
    EXPECT_EQ(f.d.Node("Controller").Require<ScenesController>().currentMenu, 0);
    f.d.Press("Tab4");
    EXPECT_EQ(f.d.Text("FeatRequests/Line"), "Open requests: 1");

    // The accepted title is kept for the single: neither another request nor a song may take it.
    f.game().Get<Wallet>().SetEnergy(100);
    f.Answer("Row0", "Glass Hearts", "100");
    EXPECT_TRUE(f.d.Visible("Panel60/Form/TitleExists"));
    auto& drafts = f.game().Get<SongDataManager>();
    EXPECT_EQ(production::CheckTitle("Glass Hearts", f.game().Get<ReleasesDatabase>().LoadSongs(), drafts.songsList,
                                     f.game().Get<FeatRequestDatabase>().AcceptedTitles()),
              production::TitleCheck::Taken);
    EXPECT_TRUE(IsSongNameTaken(drafts, f.game().Get<ReleasesDatabase>(), Text("Glass Hearts"), f.game().Get<FeatRequestDatabase>().AcceptedTitles()));
}

TEST(FeatInbox, TheFormRefusesWhatCannotBeADeal) {
    Inbox f;
    // A taken title shows its notice for 3 seconds; blank or marked-up titles flash the label.
    for (const char* title : {"Night Drive", "   ", "<b>Loud</b>"}) {
        f.Answer("Row0", title, "100");
        EXPECT_TRUE(f.d.Visible("Panel60/Form")) << title;
        EXPECT_FALSE(f.d.Visible("Panel60/Cover")) << title;
        EXPECT_EQ(f.d.Visible("Panel60/Form/TitleExists"), std::string(title) == "Night Drive") << title;
        f.d.Press("Panel60/Form/Header/Back");
    }
    f.d.Wait(3.1f);
    EXPECT_FALSE(f.d.Node("Panel60/Form/TitleExists").ActiveSelf());

    // Above 1.3 times her fee: Mira refuses and her request is gone; nothing is paid.
    f.Answer("Row0", "Fine Title", "13 001");
    EXPECT_TRUE(f.d.Visible("Panel60/Refusal"));
    EXPECT_EQ(f.d.Text("Panel60/Refusal/Text"), "Mira refused to collaborate with you\u00A0:\u2060(");
    ASSERT_EQ(f.Requests().size(), 1u);
    EXPECT_EQ(f.Requests()[0].NameArtist, "Noa");
    EXPECT_EQ(f.game().Get<Wallet>().money(), 0);
    f.d.Press("Panel60/Refusal/Ok");
    EXPECT_EQ(f.d.Text("Panel60/Inbox/List/Content/Row0/Name"), "Noa");

    // Below 75 energy the form does not open.
    f.game().Get<Wallet>().SetEnergy(74);
    f.d.Press("Panel60/Inbox/List/Content/Row0");
    EXPECT_FALSE(f.d.Visible("Panel60/Form"));
}

TEST(FeatInbox, EveryCoverPickEndsTheDealAndGoesHome) {
    TempDir files;
    const imaging::Image picture{4, 4, std::vector<std::uint8_t>(64, 0xFF)};
    const auto png = imaging::EncodePng(picture).Value();
    std::ofstream(files.path() / "p.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    using O = PhotoPick::Outcome;
    for (auto [outcome, stored] : {std::pair{O::Picked, true}, {O::Cancelled, false}, {O::Denied, false}, {O::AskAgain, false}}) {
        Inbox f;
        f.gallery->answers.push_back({outcome, files.path() / "p.png"});
        f.Answer("Row0", "Glass Hearts", "13000");
        f.ScriptLaunch();
        f.t.random().Int(7);  // the photo's name
        f.d.Press("Panel60/Cover/PickCover");
        f.d.Tick(3);
        const Text cover = f.Requests()[0].CoverName;
        EXPECT_EQ(cover != "null", stored) << static_cast<int>(outcome);
        if (stored) {
            EXPECT_TRUE(std::filesystem::exists(f.game().Get<GalleryManager>().PhotoPath(cover)));
        }
        EXPECT_FALSE(f.d.Visible("Panel60")) << static_cast<int>(outcome);
        EXPECT_EQ(f.game().Get<Wallet>().money(), 13000);
    }
}

TEST(FeatInbox, FeeTextsAndTheirReadBack) {
    const std::pair<const char*, std::optional<std::int64_t>> read[] = {
        {"", 0}, {"  ", 0}, {"13 000", 13000}, {"$ 1 250 000", 1250000}, {"12a", std::nullopt}, {"-5", std::nullopt},
        {"99999999999999999999", INT64_MAX}};
    for (auto [text, fee] : read) EXPECT_EQ(FeatsFromArtists::ReadFee(text), fee) << text;
    EXPECT_EQ(FeatsFromArtists::FeeText("1a2b3c4"), "1 234");
    EXPECT_EQ(FeatsFromArtists::FeeText("abc"), "0");
    // The two limits: ceil(1,700,000 / 85) = 20,000 and ceil(1.3 x 10,000) = 13,000.
    EXPECT_TRUE(FeatsFromArtists::FeeAccepted(13000, 1700000, 10000));
    EXPECT_FALSE(FeatsFromArtists::FeeAccepted(13001, 1700000, 10000));
    EXPECT_TRUE(FeatsFromArtists::FeeAccepted(20000, 1700000, 20000));
    EXPECT_FALSE(FeatsFromArtists::FeeAccepted(20001, 1700000, 20000));
    EXPECT_FALSE(FeatsFromArtists::FeeAccepted(1, 0, 10000));  // no listeners: only a fee of 0
    EXPECT_TRUE(FeatsFromArtists::FeeAccepted(0, 0, 10000));
}

}  // namespace
