// GalleryManager: picking, storing and showing photos.
#include "core/GalleryManager.h"

#include <system_error>
#include <utility>

#include "core/AvatarData.h"
#include "platform/Files.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

// Stands for "no photo" on both sides: a cover pick that fails hands it to EndCoverPick, and
// LoadPhoto returns on it before looking for a file. Names from NewPhotoName begin with a date
// stamp, so a stored pick never has this name.
const Text kNoPhoto("null");

// Hands the picture to the handler exactly once: a delivery destroyed before it was used (its
// sequence stopped or never started) hands over nothing, so the pick still ends.
class Delivery {
public:
    explicit Delivery(GalleryManager::ImageHandler handler) : handler_(std::move(handler)) {}
    // The source is emptied explicitly, because a moved-from std::function may still hold
    // something callable. Its destructor would then end the pick with nothing before the real
    // picture arrived.
    Delivery(Delivery&& o) noexcept : handler_(std::exchange(o.handler_, nullptr)) {}
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    Delivery& operator=(Delivery&&) = delete;
    ~Delivery() {
        // An exception leaving a destructor ends the program, so whatever the handler throws stops
        // here.
        try {
            Give(std::nullopt);
        } catch (...) {
            // Nothing can be reported from here; the handler logs what it can itself.
        }
    }
    void Give(std::optional<imaging::Image> image) {
        // The handler is taken out before it is called. A second Give, or the destructor after a
        // handler that threw, then finds nothing to call.
        auto handler = std::exchange(handler_, nullptr);
        if (handler) handler(std::move(image));
    }

private:
    GalleryManager::ImageHandler handler_;
};

// The file's bytes, or why not.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path, std::string& why) {
    std::error_code ec;
    // The size is checked before the read, so a huge file never gets into memory. A file of
    // exactly kMaxFileBytes is still read. Each return without bytes fills `why` for the caller's
    // log line.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    if (size > GalleryManager::kMaxFileBytes) {
        why = "the file is too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    try {
        auto bytes = files::ReadAll(path);
        if (!bytes) why = "the file cannot be opened";
        return bytes;
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
}

// A free function taking its arguments by value: they live in the coroutine's frame, so dropping
// the sequence at any point destroys `delivery`, which then answers with nothing. `log` belongs to
// the game and is used only while `alive` shows that the manager still exists.
ui::Sequence LoadSteps(std::filesystem::path path, Delivery delivery, Log* log, std::weak_ptr<int> alive) {
    std::string why;
    auto bytes = ReadBytes(path, why);
    if (!bytes) {
        if (!alive.expired()) log->Warning("Cannot read the image at " + path.string() + ": " + why);
        delivery.Give(std::nullopt);
        co_return;
    }
    // Reading and decoding fall in different frames, so one frame does not carry the cost of both.
    // The sequence may be dropped during this wait.
    co_await ui::NextFrame();
    auto decoded = imaging::Decode(*bytes);
    if (!decoded) {
        if (!alive.expired()) log->Warning("Cannot decode the image at " + path.string() + ": " + decoded.Message());
        delivery.Give(std::nullopt);
        co_return;
    }
    delivery.Give(std::move(decoded).Value());
}

}  // namespace

// ---------------------------------------------------------------- sizes

GalleryManager::PhotoFormat GalleryManager::AvatarFormat(const Text& key) {
    if (key == "Spotify") return {320, 320, 38};
    return {420, 420, 38};
}

GalleryManager::PhotoFormat GalleryManager::CoverFormat(int kind) {
    if (kind == 1) return {192, 192, 35};
    return {498, 280, 30};
}

// ---------------------------------------------------------------- state

GalleryManager::GalleryManager(Game& game) : clock([] { return DateTime::Now(); }), game_(game) {}

void GalleryManager::SetCoverNameSink(const std::string& owner, std::function<void(const Text&)> sink) {
    sinks_[owner] = std::move(sink);
}

void GalleryManager::RemoveCoverNameSink(const std::string& owner) { sinks_.erase(owner); }

void GalleryManager::Initialize() {
    const auto folder = game_.PhotosDir();
    // Runs before every pick, save and load, which is harmless because an existing folder is not
    // an error. A failure is only logged here; a later write into the folder reports its own.
    photoFolderPath = folder.string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) game_.Logger().Error("Cannot create the photo folder " + photoFolderPath + ": " + ec.message());
}

void GalleryManager::EndAvatarPick() { finished = true; }

void GalleryManager::EndCoverPick(const Text& name, const std::function<void(const Text&)>& answer) {
    // The order matters: NameCover is set first so that sinks can read it, then the sinks run,
    // then this pick's own answer, and `finished` comes last, so whoever sees it set finds the
    // final name.
    NameCover = name;
    const auto sinks = sinks_;  // a sink may change the registrations
    for (const auto& [owner, sink] : sinks) {
        // Caught per sink, so one that throws keeps neither the other sinks nor the answer from
        // getting the name.
        try {
            if (sink) sink(name);
        } catch (const std::exception& e) {
            game_.Logger().Error("The cover name could not be handed to " + owner + ": " + e.what());
        }
    }
    if (answer) answer(name);
    finished = true;
}

// ---------------------------------------------------------------- picking

void GalleryManager::AddNew(ui::Component& host, ui::Image& image, const Text& key) {
    finished = false;
    Initialize();
    PickImage(host, image, key);
}

void GalleryManager::AddNewCover(ui::Component& host, int kind) {
    finished = false;
    Initialize();
    PickCover(host, kind);
}

GalleryManager::CoverAnswer GalleryManager::RequestCover(ui::Component& host, int kind) {
    // Shared by the device callback and the caller: the pick can still write its answer after the
    // caller has dropped its copy. The caller gets it as pointer to const and can only read.
    auto answer = std::make_shared<std::optional<Text>>();
    finished = false;
    Initialize();
    PickCover(host, kind, [answer](const Text& name) { *answer = name; });
    return answer;
}

ui::Sequence GalleryManager::PickCoverThen(ui::Component& host, int kind, std::function<void(const Text&)> then) {
    const CoverAnswer answer = RequestCover(host, kind);
    // Plain pointers only in the awaited condition: the compiler destroys the captures of a
    // temporary in a co_await twice when they own something.
    const std::optional<Text>* picked = answer.get();
    // `picked` stays valid during the wait because `answer`, a local in this coroutine's frame,
    // owns the optional. A cancelled pick also fills it, so the wait ends and `then` gets "null".
    co_await ui::WaitUntil([picked] { return picked->has_value(); });
    const Text name = **answer;
    then(name);
}

void GalleryManager::PickImage(ui::Component& host, ui::Image& image, const Text& key) {
    // The raw pointer is used only if the node reference still holds when the picture arrives. If
    // the image element is gone by then, the avatar is still stored and recorded, just not shown.
    ui::NodeRef imageRef = image.node().Ref();
    ui::Image* imagePtr = &image;
    Ask(
        host, false,
        [this, imageRef, imagePtr, key](std::optional<imaging::Image> picture) {
            // Named when the picture arrives, not when the gallery opens, so the stamp is the time
            // of saving. Dereferencing `picture` below relies on OnPicked calling this handler
            // only with a decoded one.
            auto name = NewPhotoName();
            if (!name) {
                game_.Logger().Error("No free photo name is left for this second");
                EndAvatarPick();
                return;
            }
            SavePhoto(*picture, *name, key, imageRef ? imagePtr : nullptr);
        },
        [this] { EndAvatarPick(); });
}

void GalleryManager::PickCover(ui::Component& host, int kind, std::function<void(const Text&)> answer) {
    Ask(
        host, true,
        [this, kind, answer](std::optional<imaging::Image> picture) {
            auto name = NewPhotoName();
            if (!name) {
                game_.Logger().Error("No free photo name is left for this second");
                EndCoverPick(kNoPhoto, answer);
                return;
            }
            SaveTextureAsPhoto(*picture, *name, kind, answer);
        },
        [this, answer] { EndCoverPick(kNoPhoto, answer); });
}

void GalleryManager::Ask(ui::Component& host, bool cover, ImageHandler onImage, std::function<void()> onNone) {
    ui::NodeRef hostRef = host.node().Ref();
    ui::Component* hostPtr = &host;
    std::weak_ptr<int> alive = alive_;
    auto answered = std::make_shared<bool>(false);
    game_.GetDevice().PickPhoto([=, this](PhotoPick pick) {
        // `alive` is tested before anything touches `this`, since the gallery may answer after the
        // manager is gone. `answered` is shared by all copies of the callback, so a repeated
        // answer is dropped whichever copy receives it.
        if (alive.expired() || *answered) return;
        *answered = true;
        // Captures by reference, so it is valid only while this callback is running. An exception
        // still leads to onNone, so the pick does not stay open.
        auto run = [&] {
            try {
                OnPicked(hostPtr, hostRef, pick, cover, onImage, onNone);
            } catch (const std::exception& e) {
                game_.Logger().Error(std::string("The photo pick failed: ") + e.what());
                onNone();
            }
        };
        // With the host gone there is no dispatcher, yet the answer is still handled directly:
        // OnPicked then drops the load unstarted, and the pick ends through onNone.
        if (ui::Node* n = hostRef.Get()) n->ui().Dispatch("GalleryManager.Pick", run);
        else run();
    });
}

void GalleryManager::OnPicked(ui::Component* host, ui::NodeRef hostRef, const PhotoPick& pick, bool cover, ImageHandler onImage,
                              std::function<void()> onNone) {
    Log& log = game_.Logger();
    switch (pick.outcome) {
        case PhotoPick::Outcome::Denied:
            log.Error("Permission denied!");
            onNone();
            return;
        case PhotoPick::Outcome::AskAgain:
            // The player starts the pick again; this one ends here.
            onNone();
            return;
        case PhotoPick::Outcome::Cancelled:
            if (cover) log.Info("Image selection was cancelled.");
            onNone();
            return;
        case PhotoPick::Outcome::Picked:
            break;
    }
    // The load belongs to the host and can outlive this manager, so its handler needs its own
    // check before using `this`.
    std::weak_ptr<int> alive = alive_;
    ui::Sequence load = LoadImage(pick.path, [this, alive, onImage, onNone](std::optional<imaging::Image> picture) {
        if (alive.expired()) return;
        try {
            // Reached for an unreadable or undecodable file, for which LoadSteps has already
            // logged the cause, and also for a sequence dropped before it delivered.
            if (!picture) {
                game_.Logger().Error("Failed to load image texture!");
                onNone();
                return;
            }
            onImage(std::move(picture));
        } catch (const std::exception& e) {
            game_.Logger().Error(std::string("The photo could not be stored: ") + e.what());
            onNone();
        }
    });
    // A host that is gone or hidden cannot run the load; dropping it ends the pick with nothing.
    if (hostRef) host->StartSequence(std::move(load));
}

// ---------------------------------------------------------------- loading and saving

ui::Sequence GalleryManager::LoadImage(std::filesystem::path path, ImageHandler done) {
    return LoadSteps(std::move(path), Delivery(std::move(done)), &game_.Logger(), alive_);
}

imaging::Result<imaging::Image> GalleryManager::ResizeTexture(const imaging::Image& image, int width, int height) {
    return imaging::Resize(image, width, height);
}

// Each step runs only if the one before succeeded, and the file is written last, so a failed
// resize or encoding leaves the disk untouched. The shape is not kept: a 1000 x 500 picture stored
// as a kind 1 cover becomes 192 x 192, squeezed in width.
bool GalleryManager::StorePhoto(const imaging::Image& image, const Text& name, const PhotoFormat& format) {
    Log& log = game_.Logger();
    if (!IsSafePhotoName(name)) {
        log.Error("Invalid photo name: " + name.ToString());
        return false;
    }
    auto resized = ResizeTexture(image, format.width, format.height);
    if (!resized) {
        log.Error("Failed to save photo " + name.ToString() + ": " + resized.Message());
        return false;
    }
    auto jpeg = imaging::EncodeJpeg(resized.Value(), format.quality);
    if (!jpeg) {
        log.Error("Failed to save photo " + name.ToString() + ": " + jpeg.Message());
        return false;
    }
    try {
        // At once, even inside a step: the photo is on disk before any table names it, and
        // the screens that show it read it straight away.
        files::WriteAtomic(PhotoPath(name), jpeg.Value());
    } catch (const std::exception& e) {
        log.Error("Failed to save photo " + name.ToString() + ": " + e.what());
        return false;
    }
    return true;
}

void GalleryManager::SavePhoto(const imaging::Image& image, const Text& name, const Text& key, ui::Image* imageElement) {
    Initialize();
    // Stored before the table is changed, so a failed write leaves the key's previous avatar in
    // place.
    if (!StorePhoto(image, name, AvatarFormat(key))) {
        EndAvatarPick();
        return;
    }
    game_.Get<AvatarDatabase>().AddAvatar(key, name);
    // Both branches set `finished`: LoadPhoto does so on its own returns, and EndAvatarPick does
    // when there is no element to show the photo in.
    if (imageElement) LoadPhoto(*imageElement, name);
    else EndAvatarPick();
}

void GalleryManager::SaveTextureAsPhoto(const imaging::Image& image, const Text& name, int kind,
                                        const std::function<void(const Text&)>& answer) {
    Initialize();
    game_.Logger().Info("PhotoName: " + name.ToString());
    if (!StorePhoto(image, name, CoverFormat(kind))) {
        EndCoverPick(kNoPhoto, answer);
        return;
    }
    EndCoverPick(name, answer);
}

void GalleryManager::LoadPhoto(ui::Image& image, const Text& name) {
    finished = false;
    Initialize();
    Log& log = game_.Logger();
    if (name.IsNullOrEmpty() || name == kNoPhoto) {
        finished = true;
        return;
    }
    if (!IsSafePhotoName(name)) {
        log.Error("Invalid photo name: " + name.ToString());
        finished = true;
        return;
    }
    const auto path = PhotoPath(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        log.Error("Photo not found at: " + path.string());
        finished = true;
        return;
    }
    std::string why;
    // Decoded only as a test: the pixels are thrown away and the image gets the path. Without it a
    // damaged file would replace the picture on screen instead of being logged.
    auto bytes = ReadBytes(path, why);
    if (!bytes) {
        log.Error("Cannot read the photo at " + path.string() + ": " + why);
    } else if (auto decoded = imaging::Decode(*bytes); !decoded) {
        log.Error("Damaged photo at " + path.string() + ": " + decoded.Message());
    } else {
        image.SetPhoto(path.string());
        // The picture is drawn as it is: a placeholder's colour must not tint it.
        image.SetColor({1, 1, 1, image.GetColor().a});
    }
    finished = true;
}

void GalleryManager::LoadAvatar(ui::Image& image, const Text& key) {
    finished = false;
    // A key without an avatar is a normal case: nothing is logged and the image keeps what it
    // shows.
    const auto name = game_.Get<AvatarDatabase>().AvatarOf(key);
    if (!name) {
        finished = true;
        return;
    }
    LoadPhoto(image, *name);
}

// ---------------------------------------------------------------- names

std::optional<Text> GalleryManager::NewPhotoName() {
    const std::string stamp = clock().ToString("yyyyMMddHHmmss") + "_";
    int number = game_.Random().Range(0, 1000);
    // Starts at the drawn number and wraps, so each of the thousand is tried once: a draw of 998
    // goes on to 999, 0, 1 and so forth.
    for (int tries = 0; tries < 1000; ++tries, number = (number + 1) % 1000) {
        std::string name = stamp + std::to_string(number);
        std::error_code ec;
        // A lookup that fails also returns false, so `ec` must be clear as well before the name
        // counts as free. A plainly missing file leaves it clear.
        if (!std::filesystem::exists(game_.PhotosDir() / (name + ".jpg"), ec) && !ec) return Text(name);
    }
    return std::nullopt;
}

// Does not check the name. StorePhoto and LoadPhoto call IsSafePhotoName first, and a new caller
// must do the same.
std::filesystem::path GalleryManager::PhotoPath(const Text& name) const { return game_.PhotosDir() / (name.ToString() + ".jpg"); }

bool GalleryManager::IsSafePhotoName(const Text& name) {
    const std::string_view n = name.View();
    if (n.empty() || n.size() > 200 || n == "." || n == "..") return false;
    // The length 4 is needed because the set contains a zero character: measured as a C string it
    // would end after the two slashes, and neither the zero nor the colon would be refused.
    return n.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}
