// SocialApp: what the three social apps share — the profile header's name with its badge,
// the posts newest first in a list that builds only the rows in view, the following list of
// the roster artists the artist is close to, the avatar through the gallery, and the bio
// (photo feed and microblog), saved when the app is hidden and when the program quits.
//
// In faster mode (the preference "FasterMode" 1, read once when the phone scene is made) the
// list stands for a first page of posts and grows by a page each time it is scrolled to its
// last tenth, one page a frame at most; otherwise it stands for every post at once.
//
// Texts the player typed (the name, bios, posts, release names) are shown as typed: those
// texts never read markup.
//
// Sections: the component - building blocks of the apps' panels.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "apps/SocialRules.h"
#include "core/Services.h"
#include "core/Theme.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/Widgets.h"

class SocialApp : public ui::Component {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;

    // ------------------------------------------------------------ screen objects
    ui::Node* contentContainer = nullptr;   // the posts' column, with its virtual list
    ui::ScrollRect* scrollRect = nullptr;
    RowTemplate postRow;                    // a row of the list (the photo feed: three tiles "Tile0".."Tile2")
    ui::Node* emptyNote = nullptr;          // shown while there is no post
    ui::Node* ContainerFollowing = nullptr;
    // A following row: "Avatar" (image), "Line/Name" and "Handle" (texts), "Line/Badge".
    RowTemplate followingRow;
    ui::Node* followingEmpty = nullptr;     // shown while the artist follows nobody
    ui::Text* followingCount = nullptr;     // photo feed and short videos
    ui::Image* AvatarObject = nullptr;
    std::array<ui::Text*, 2> nameTexts{};   // the stage name (plain), then the handle when the app has one
    ui::Node* badge = nullptr;              // the verification mark beside the name
    ui::InputField* bioField = nullptr;

    // ------------------------------------------------------------ state of a showing
    int FasterMode = 0;
    std::size_t currentIndex = 0;
    bool EndCoroutine = true;
    std::vector<ArtistData> artistsSorted;
    std::string NameArtist;

    // ------------------------------------------------------------ operations
    void NewAvatar();
    // The scroll view moved: near the end, in faster mode, the next page starts.
    void OnScroll();
    // Builds the following rows afresh.
    void PopulateFollowing();
    // The posts the list stands for now, and all of them.
    std::size_t PostsShown() const;
    virtual std::size_t PostCount() const = 0;
    // Writes the bio field into the profile and saves the profile.
    void SaveBio();

    const social_app::AppRules& Rules() const { return rules_; }

    // The apps whose bio a quit must not lose.
    static void SaveOnQuit(Game& game);

protected:
    // `bio`: the element of the profile's bios this app edits, or -1.
    SocialApp(const social_app::AppRules& rules, int bio, bool avatarOnCreate);

    // Fills one post's tile (a row, or a photo tile).
    virtual void BindPost(ui::Node& tile, std::size_t index) = 0;
    // How the following rows read: the short name first (photo feed) or the full name.
    virtual bool HandleFirst() const { return false; }
    virtual std::string FollowingHandle(const std::string& handle) const { return handle; }
    virtual std::size_t PerRow() const { return 1; }
    // A scroll to the end added the post at `index` to the list.
    virtual void PageRowAdded(std::size_t) {}

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The follower count's badge and the name (and handle) texts.
    void WriteName(std::int64_t followers);
    // Rebuilds the list from its first page (after the posts were read again).
    void MakeList();
    // The bio from the profile into its field.
    void LoadBio();

private:
    void LoadAvatar();
    void Sync();
    ui::Sequence CreateNextPost();

    social_app::AppRules rules_;
    int bio_;
    bool avatarOnCreate_;
    bool listening_ = false;
    bool subscribed_ = false;
    bool bioLoaded_ = false;
};

// ---------------------------------------------------------------- building blocks

namespace social_build {

// The opened app's panel: the header (back, mark and name in the accent) and under it the
// profile block of `height`; returns the profile block.
// The three apps' brands: name, mark and accent.
using Look = services::Service;
inline const Look& kPhotosLook = services::kPhotoApp;
inline const Look& kShortsLook = services::kShortsApp;
inline const Look& kMicroblogLook = services::kMicroblogApp;

inline constexpr float kProfileAvatar = 176;
inline constexpr float kTileGap = 12;

// An app's root (hidden, full size) and its main panel "Main" with the header; `y` is set
// to where the main panel's content starts.
ui::Node& AppRoot(ui::Node& screen, const Look& look);
ui::Node& MainPanel(ui::Node& root, const Look& look, float width, float top, std::function<void()> back);

// A row of three tiles "Tile0".."Tile2" of that height, across the list's width.
ui::Node& TileRow(ui::Node& parent, const std::string& name, float width, float height, const std::function<void(ui::Node& tile, float w)>& fill);

// The profile block: avatar (a press picks a new one) at the left, the name line beside it
// (plain name, the badge after it), `handle` under it when asked. Returns the block.
ui::Node& Profile(ui::Node& panel, SocialApp& app, const Look& look, float width, float y, float height, bool handle);

// Three figures side by side (a number over its caption), each named by its English caption
// (a key and its English); returns their number texts.
std::array<ui::Text*, 3> Figures(ui::Node& parent, float width, float y, const std::array<std::pair<const char*, const char*>, 3>& captions);

// The bio field: what the player typed, shown as typed, edited in place.
ui::InputField& BioField(ui::Node& parent, const std::string& name, float width, float y, float height, ui::Color accent);

// The posts' list under `top`, with its empty note; sets the app's list objects.
void PostList(ui::Node& panel, SocialApp& app, float width, float top, float rowHeight, const char* emptyKey, const char* emptyEnglish,
              const char* emptyIcon);

// The following panel (hidden): a header whose back runs `back`, then the rows; `over` the
// feed it has a background of its own, in its place it needs none.
ui::Node& FollowingPanel(ui::Node& app, SocialApp& manager, const Look& look, float width, float top, bool over, std::function<void()> back);

}  // namespace social_build
