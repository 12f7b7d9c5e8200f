// GalleryManager: avatars of the app pages and covers of releases, albums, beats and videos,
// picked from the gallery, stored as JPEG files in the shared folder "Photos", and shown again.
//
// Every cover pick answers its own request: the stored photo's name, or "null" when it gave
// no photo (cancelled, refused, unreadable; the image on screen stays as it was). Photos that
// load or other picks that end meanwhile never answer it. `finished` and `NameCover` only
// describe the last operation, whichever it was: no screen waits on them.
//
//   auto cover = gallery.RequestCover(host, 1);  // then, once per frame until *cover holds a name: take it
//   host.StartSequence(gallery.PickCoverThen(host, 1, [](const Text& name) { ... }));  // or this
//
// Sections: sizes - state - picking - loading and saving - names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/Device.h"
#include "platform/ImageCodec.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;

class GalleryManager {
public:
    // ------------------------------------------------------------ sizes
    // The stored size (the picture is stretched to it) and the JPEG quality of a use.
    struct PhotoFormat {
        int width;
        int height;
        int quality;
        friend bool operator==(const PhotoFormat&, const PhotoFormat&) = default;
    };
    // 320 x 320 for "Spotify", 420 x 420 for every other key; quality 38.
    static PhotoFormat AvatarFormat(const Text& key);
    // Kind 1 (square covers of releases, albums, feats, beats, posts): 192 x 192 at 35;
    // any other kind (video previews): 498 x 280 at 30.
    static PhotoFormat CoverFormat(int kind);

    // The largest file a pick or a stored photo may be; anything bigger is not read.
    static constexpr std::uintmax_t kMaxFileBytes = 200u * 1024 * 1024;

    // ------------------------------------------------------------ state
    explicit GalleryManager(Game& game);
    GalleryManager(const GalleryManager&) = delete;
    GalleryManager& operator=(const GalleryManager&) = delete;

    std::string photoFolderPath;  // full path of the photo folder, once Initialize has run
    bool finished = false;        // false while the last pick, save or load is under way
    Text NameCover = Text::Empty();  // the last cover saved, or "null" when the last cover pick gave none

    // A listener of every cover pick, whoever asked for it: each pick's cover name (or "null")
    // is handed to every sink before `finished` is set. A second sink under the same owner
    // replaces the first. A screen waiting for its own pick takes RequestCover's answer instead.
    void SetCoverNameSink(const std::string& owner, std::function<void(const Text&)> sink);
    void RemoveCoverNameSink(const std::string& owner);

    // The local date-time that photo names are made from; tests set a fixed one.
    std::function<DateTime()> clock;

    // Sets photoFolderPath and creates the folder when missing.
    void Initialize();

    // ------------------------------------------------------------ picking
    // Picks a new avatar for the key, stores it, records it in the avatar table and shows
    // it in `image`. The loading sequence runs on `host` (the page).
    void AddNew(ui::Component& host, ui::Image& image, const Text& key);
    // Picks a new cover of the kind; the result is NameCover once `finished` is set.
    void AddNewCover(ui::Component& host, int kind);
    // One cover pick's own answer: empty until that pick ends, then the stored photo's name, or
    // "null" when it gave none.
    using CoverAnswer = std::shared_ptr<const std::optional<Text>>;
    // Asks for a cover of the kind, as AddNewCover does, and hands back this request's answer.
    // The picture loads on `host`: hidden first, the pick ends with "null".
    CoverAnswer RequestCover(ui::Component& host, int kind);
    // Asks for a cover of the kind and waits for this pick's own answer, which `then` gets. Run
    // it as a sequence of `host`; dropped first (the host hidden), `then` is not called.
    ui::Sequence PickCoverThen(ui::Component& host, int kind, std::function<void(const Text&)> then);
    // The gallery request and its answer of the operations above; `answer` (when given) gets
    // this pick's cover name.
    void PickImage(ui::Component& host, ui::Image& image, const Text& key);
    void PickCover(ui::Component& host, int kind, std::function<void(const Text&)> answer = {});

    // ------------------------------------------------------------ loading and saving
    // Called once with the decoded picture, or with nothing when there is none.
    using ImageHandler = std::function<void(std::optional<imaging::Image>)>;

    // A timed sequence for the caller's host: reads the file's bytes, waits one frame, decodes
    // them and hands the picture to `done`. If the sequence is dropped first (its host hidden or
    // destroyed, or it never started), `done` still gets its call, with nothing.
    ui::Sequence LoadImage(std::filesystem::path path, ImageHandler done);

    // A new picture of exactly that size, stretched.
    static imaging::Result<imaging::Image> ResizeTexture(const imaging::Image& image, int width, int height);

    // Stores an avatar under the name, records it for the key and shows it in `imageElement`
    // (when given). Sets `finished`.
    void SavePhoto(const imaging::Image& image, const Text& name, const Text& key, ui::Image* imageElement);
    // Stores a cover of the kind under the name and hands the name out (to `answer` too, when
    // given), or "null" when it could not be stored. Sets `finished`.
    void SaveTextureAsPhoto(const imaging::Image& image, const Text& name, int kind, const std::function<void(const Text&)>& answer = {});
    // Shows a stored photo in `image`, untinted; "null" (or no name) shows nothing new. A missing,
    // damaged or badly named photo is logged and the image stays as it was. Sets `finished`.
    void LoadPhoto(ui::Image& image, const Text& name);
    // Shows the key's avatar from the avatar table, if it has one. Sets `finished`.
    void LoadAvatar(ui::Image& image, const Text& key);

    // ------------------------------------------------------------ names
    // A name for a photo saved now: "yyyyMMddHHmmss_N", N drawn from 0 to 999. When that
    // file is already there the following numbers are tried in turn, so a photo saved in
    // the same second never replaces another; nothing when all thousand are taken.
    std::optional<Text> NewPhotoName();
    // The file of a photo name in the photo folder.
    std::filesystem::path PhotoPath(const Text& name) const;
    // A name that stays inside the photo folder: not empty, no path separators, not "." or "..".
    static bool IsSafePhotoName(const Text& name);

private:
    void EndAvatarPick();
    void EndCoverPick(const Text& name, const std::function<void(const Text&)>& answer);
    // Handles the gallery's answer; `onImage` gets the decoded picture, `onNone` runs when
    // there is none (after the failure has been logged).
    void OnPicked(ui::Component* host, ui::NodeRef hostRef, const PhotoPick& pick, bool cover, ImageHandler onImage, std::function<void()> onNone);
    // Asks the gallery, and runs its answer through the host's dispatcher (once, and only while this run lasts).
    void Ask(ui::Component& host, bool cover, ImageHandler onImage, std::function<void()> onNone);
    // Encodes the picture in the format and writes it; false (logged) when it could not.
    bool StorePhoto(const imaging::Image& image, const Text& name, const PhotoFormat& format);

    Game& game_;
    std::map<std::string, std::function<void(const Text&)>> sinks_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // answers that come after the run are dropped
};
