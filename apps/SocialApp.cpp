// SocialApp: the social apps' shared skeleton and the building blocks of their panels.
#include "apps/SocialApp.h"

#include <algorithm>
#include <exception>

#include "core/ArtistsDatabase.h"
#include "core/AvatarData.h"
#include "core/GalleryManager.h"
#include "core/Kit.h"
#include "core/PlayerProfileDB.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"

namespace {

// The apps with a bio, for a quit.
struct BioApps {
    // Pointers the list does not own. Awake adds an app that has a bio and OnDestroy takes it out,
    // so SaveOnQuit never meets a destroyed one.
    std::vector<SocialApp*> apps;
};

}  // namespace

// `bio` is the app's slot in the profile's Descs; a negative one switches off registering, loading
// and saving the bio. `avatarOnCreate` decides whether the avatar is loaded in Awake or later in
// Start.
SocialApp::SocialApp(const social_app::AppRules& rules, int bio, bool avatarOnCreate)
    : currentIndex(rules.firstPage), rules_(rules), bio_(bio), avatarOnCreate_(avatarOnCreate) {}

// ---------------------------------------------------------------- showing and hiding

void SocialApp::Awake() {
    // Read from the preferences here and not again on later openings. The value 1 turns on paging
    // in PostsShown and OnEnable.
    FasterMode = game().Prefs().GetInt("FasterMode", 0);
    // The scroll view keeps one listener for the app's life; OnScroll hears it only while the
    // list shows in faster mode.
    if (scrollRect && !listening_) {
        scrollRect->onValueChanged.AddListener([this](ui::Vec2) { OnScroll(); });
        listening_ = true;
    }
    if (contentContainer) {
        auto& list = contentContainer->Require<ui::VirtualList>();
        // postRow is looked up when a row is made, not copied here, so it can be assigned after
        // Awake, but it must be set before the list makes its first row.
        list.makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& { return postRow(parent, name); };
        list.bindRow = [this](ui::Node& row, std::size_t r) {
            // Both values are read at each bind, so a row bound after a page was added sees the
            // new count.
            const std::size_t per = PerRow(), shown = PostsShown();
            if (per == 1) {
                BindPost(row, r);
                return;
            }
            for (std::size_t k = 0; k < per; ++k) {
                // These names are the ones TileRow gives its tiles; the two must stay in step.
                ui::Node* tile = row.Child("Tile" + std::to_string(k));
                if (!tile) continue;
                const std::size_t i = r * per + k;
                // The last row may be only partly filled, and rows are reused, so activity is set
                // both ways. With 7 posts three to a row, row 2 covers posts 6, 7 and 8: only
                // Tile0 is shown, and BindPost is never called with an index past the end.
                tile->SetActive(i < shown);
                if (i < shown) BindPost(*tile, i);
            }
        };
    }
    if (bio_ >= 0) game().Get<BioApps>().apps.push_back(this);
    if (avatarOnCreate_) LoadAvatar();
}

void SocialApp::Start() {
    if (!avatarOnCreate_) LoadAvatar();
}

void SocialApp::OnDestroy() {
    // Runs for apps without a bio too; they are not in the list, so nothing is erased.
    auto& apps = game().Get<BioApps>().apps;
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
}

void SocialApp::OnEnable() {
    // True means no page is being added. Resetting it here keeps a CreateNextPost that was cut
    // short before its last line from blocking paging for good.
    EndCoroutine = true;
    currentIndex = rules_.firstPage;
    // Loaded afresh at each opening. PopulateFollowing draws from this copy, so it must run after
    // this.
    artistsSorted = social_app::Following(game().Get<ArtistsDatabase>().LoadArtists());
    if (followingCount) followingCount->SetText(std::to_string(artistsSorted.size()));
    NameArtist = game().Get<PlayerProfileDB>().Name.ToString();
    // The scroll listener stays attached all the time; this flag decides whether OnScroll acts on
    // it.
    subscribed_ = FasterMode == 1 && scrollRect;
}

void SocialApp::OnDisable() {
    subscribed_ = false;
    // SaveBio has its own guard, so closing an app whose bio was not loaded writes nothing.
    if (bio_ >= 0) SaveBio();
}

void SocialApp::SaveOnQuit(Game& game) {
    for (SocialApp* app : game.Get<BioApps>().apps) {
        if (!app->node().ActiveInHierarchy()) continue;  // a hidden app saved its bio when it closed
        // The try sits inside the loop so that one failed save is logged and the remaining apps
        // still get theirs.
        try {
            app->SaveBio();
        } catch (const std::exception& e) {
            game.Logger().Error(std::string("The bio cannot be saved: ") + e.what());
        }
    }
}

// ---------------------------------------------------------------- header, avatar, bio

void SocialApp::WriteName(std::int64_t followers) {
    // NameArtist is filled in by OnEnable, so the name is stale or empty if this is called before
    // it.
    if (nameTexts[0]) nameTexts[0]->SetText(NameArtist);
    if (nameTexts[1]) nameTexts[1]->SetText(social_app::AtName(NameArtist));
    if (badge) badge->SetActive(followers >= rules_.badgeFrom);
    // The badge stands right after the name, so a new name or a badge switched on or off changes
    // the line's layout.
    if (nameTexts[0]) nameTexts[0]->node().Parent()->MarkLayoutDirty();
}

void SocialApp::LoadAvatar() {
    if (!AvatarObject) return;
    const auto name = game().Get<AvatarDatabase>().AvatarOf(Text(rules_.avatarKey));
    // With no avatar stored for this app's key, the picture is left as it is.
    if (name) game().Get<GalleryManager>().LoadPhoto(*AvatarObject, *name);
}

void SocialApp::NewAvatar() {
    if (AvatarObject) game().Get<GalleryManager>().AddNew(*this, *AvatarObject, Text(rules_.avatarKey));
}

void SocialApp::LoadBio() {
    // Cleared first, so that an early return leaves SaveBio switched off.
    bioLoaded_ = false;
    if (!bioField || bio_ < 0) return;
    auto& profile = game().Get<PlayerProfileDB>();
    const auto at = static_cast<std::size_t>(bio_);
    // A missing array, a short one or a null entry all show an empty bio, and that still counts as
    // loaded: the player may then write the first one.
    if (!profile.Descs.IsNull() && at < profile.Descs.Length() && !profile.Descs[at].IsNull())
        bioField->SetTextWithoutNotify(profile.Descs[at].ToString());
    else
        bioField->SetTextWithoutNotify("");
    bioLoaded_ = true;
}

void SocialApp::SaveBio() {
    // Only a field that showed the stored bio may overwrite it.
    if (!bioField || bio_ < 0 || !bioLoaded_) return;
    auto& profile = game().Get<PlayerProfileDB>();
    const auto at = static_cast<std::size_t>(bio_);
    // Grows the array to at least 4 slots, or to reach this app's slot, and copies the old bios
    // over. With 2 stored bios and bio_ = 5, the new array has 6 slots: 0 and 1 are copied and
    // slot 5 is written below. Without the copy, saving one app's bio would drop those of the
    // others.
    if (profile.Descs.IsNull() || profile.Descs.Length() <= at) {
        std::vector<Text> descs(std::max<std::size_t>(4, at + 1));
        for (std::size_t k = 0; !profile.Descs.IsNull() && k < profile.Descs.Length(); ++k) descs[k] = profile.Descs[k];
        profile.Descs = Array<Text>(std::move(descs));
    }
    profile.Descs[at] = Text(bioField->GetText());
    profile.Save();
}

// ---------------------------------------------------------------- the list

std::size_t SocialApp::PostsShown() const { return FasterMode == 1 ? std::min(currentIndex, PostCount()) : PostCount(); }

void SocialApp::MakeList() {
    // The page is reset before Sync, which takes its row count from it. The scroll goes to 1, the
    // top, once the list has its new count.
    currentIndex = rules_.firstPage;
    Sync();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void SocialApp::Sync() {
    if (!contentContainer) return;
    const std::size_t per = PerRow(), shown = PostsShown();
    auto scope = ui().Building();
    auto& list = contentContainer->Require<ui::VirtualList>();
    // Rounds up so that a partly filled row counts: 7 posts at three to a row give (7 + 2) / 3 = 3
    // rows, and no posts give 0. PerRow must be at least 1.
    list.SetCount((shown + per - 1) / per);
    // Asks for all posts, not the page shown, so the note appears only when there really are none.
    if (emptyNote) emptyNote->SetActive(PostCount() == 0);
    contentContainer->MarkLayoutDirty();
}

void SocialApp::OnScroll() {
    // Stops here when paging is off or a page is still being added.
    if (!subscribed_ || !EndCoroutine || !scrollRect) return;
    // The position falls from 1 at the top towards 0 at the bottom, so a value above the threshold
    // means the end is not near yet.
    if (scrollRect->VerticalNormalizedPosition() > social_app::kPageAt) return;
    // Closed before the sequence starts, so a scroll event raised while rows are being added
    // cannot start a second page.
    EndCoroutine = false;
    StartSequence(CreateNextPost());
}

ui::Sequence SocialApp::CreateNextPost() {
    if (currentIndex < PostCount()) {
        const std::size_t from = currentIndex;
        // The last page is cut to the posts left. If 15 of 20 were shown and nextPage were 10,
        // currentIndex would become 20 and PageRowAdded would get 15 to 19. Those calls come
        // before Sync, so a subclass can prepare the posts before the list grows.
        currentIndex = std::min(currentIndex + rules_.nextPage, PostCount());
        for (std::size_t i = from; i < currentIndex; ++i) PageRowAdded(i);
        Sync();
    }
    // The flag opens again only a frame later, even when nothing was left to add, so one scroll
    // burst adds at most one page per frame.
    co_await ui::NextFrame();
    EndCoroutine = true;
}

// ---------------------------------------------------------------- following

void SocialApp::PopulateFollowing() {
    // Does nothing until FollowingPanel has set both the container and the row maker.
    if (!ContainerFollowing || !followingRow) return;
    auto scope = ui().Building();
    // The rows are rebuilt from scratch on each call; without this the old artists would stay
    // above the new ones.
    ContainerFollowing->DestroyChildren();
    for (std::size_t i = 0; i < artistsSorted.size(); ++i) {
        const ArtistData& a = artistsSorted[i];
        ui::Node& row = followingRow(*ContainerFollowing, "Artist" + std::to_string(i));
        const std::string name = a.artistName.ToString(), handle = social_app::Handle(name);
        // The colour follows the position in the list, not the artist, so it can change when the
        // order does.
        if (ui::Node* avatar = row.Child("Avatar")) avatar->Require<ui::Image>().SetColor(social_app::AvatarColor(i));
        // The paths "Line/Name" and "Line/Badge" are those NameLine creates inside the
        // followingRow template. HandleFirst swaps the two texts: the photo app shows the handle
        // on top and the name below. FollowingHandle is applied only when the handle is the second
        // text.
        if (ui::Node* first = row.Find("Line/Name")) first->Require<ui::Text>().SetText(HandleFirst() ? handle : name);
        if (ui::Node* second = row.Child("Handle")) second->Require<ui::Text>().SetText(HandleFirst() ? name : FollowingHandle(handle));
        if (ui::Node* mark = row.Find("Line/Badge")) mark->SetActive(a.fitCost >= social_app::kBadgeFee);
    }
    if (followingEmpty) followingEmpty->SetActive(artistsSorted.empty());
    ContainerFollowing->MarkLayoutDirty();
}

// ---------------------------------------------------------------- building blocks

namespace social_build {
namespace {

ui::Text& Plain(ui::Node& parent, const std::string& name, float size, ui::Color color, ui::TextAnchor align) {
    ui::Text& t = kit::Label(parent, name, "", size, color, align);
    // One line that ends in an ellipsis. Rich text is off because these labels hold names, where a
    // tag-like piece should appear as typed.
    t.wrap = false;
    t.ellipsis = true;
    t.SetRichText(false);
    return t;
}

// A name and its badge after it, on one line.
ui::Node& NameLine(ui::Node& parent, const std::string& name, float size, ui::Text*& text, ui::Node*& badge) {
    ui::Node& line = parent.AddChild(name);
    auto& row = line.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Horizontal);
    row.spacing = theme::kSpace1;
    row.childAlignment = ui::TextAnchor::MiddleLeft;
    row.controlChildWidth = true;  // the name as wide as it reads, the badge right after it
    ui::Text& t = kit::Label(line, "Name", "", size, theme::kText, ui::TextAnchor::MiddleLeft);
    t.bold = true;
    t.wrap = false;
    t.SetRichText(false);
    t.node().SetSizeDelta({0, size * 1.4f});
    t.node().Add<ui::LayoutElement>().preferredHeight = size * 1.4f;
    // The pointers are handed back through the reference parameters, so a caller can pass its own
    // fields and have them filled, as Profile does with the app's name text and badge.
    text = &t;
    ui::Node& mark = line.AddChild("Badge");
    mark.SetSizeDelta({size * 0.9f, size * 0.9f});
    mark.Add<ui::Image>().SetAsset("sprites/verification");
    // Hidden until WriteName or PopulateFollowing decides that the artist has earned it.
    mark.SetActive(false);
    badge = &mark;
    return line;
}

}  // namespace

ui::Node& AppRoot(ui::Node& screen, const Look& look) {
    ui::Node& root = kit::Fill(screen, look.name);
    // The root starts hidden; showing it is left to the caller.
    root.SetActive(false);
    return root;
}

ui::Node& MainPanel(ui::Node& root, const Look& look, float W, float top, std::function<void()> back) {
    ui::Node& main = kit::Fill(root, "Main");
    kit::AppHeader(main, W, top, look.mark, look.accent, "", look.name, std::move(back));
    return main;
}

ui::Node& TileRow(ui::Node& parent, const std::string& name, float W, float height, const std::function<void(ui::Node& tile, float w)>& fill) {
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({W, height});
    row.Add<ui::LayoutElement>().preferredHeight = height;
    // Three tiles and the two gaps between them fill W exactly. If W were 1000 and the gap 8, each
    // tile would be 328 wide, starting at 0, 336 and 672, and the last would end at 1000.
    const float w = (W - 2 * kTileGap) / 3;
    for (int k = 0; k < 3; ++k) {
        // SocialApp's bindRow finds the tiles by these names, and the fixed three here has to
        // match the app's PerRow.
        ui::Node& tile = row.AddChild("Tile" + std::to_string(k));
        tile.Place({0, 0.5f}, {static_cast<float>(k) * (w + kTileGap), 0}, {w, height}, {0, 0.5f});
        fill(tile, w);
    }
    return row;
}

ui::Node& Profile(ui::Node& panel, SocialApp& app, const Look& look, float W, float y, float height, bool handle) {
    ui::Node& block = panel.AddChild("Profile");
    block.Place({0.5f, 1}, {0, -y}, {W, height}, {0.5f, 1});
    ui::Node& avatar = block.AddChild("Avatar");
    avatar.Place({0, 1}, {0, 0}, {kProfileAvatar, kProfileAvatar}, {0, 1});
    ui::Image& picture = kit::Card(avatar, theme::kRaised, kProfileAvatar / 2);
    ui::Node& avatarIcon = kit::Icon(avatar, "Icon", "fa:user", 80, theme::kTextSecondary).node();
    avatarIcon.SetAnchor({0.5f, 0.5f});
    kit::HideOverPhoto(picture, avatarIcon);
    // The listener keeps a reference to the app, so the app must live at least as long as this
    // button.
    avatar.Add<ui::Button>().onClick.AddListener([&app] { app.NewAvatar(); });
    ui::Node& camera = avatar.AddChild("Camera");
    camera.Place({1, 0}, {0, 0}, {56, 56}, {1, 0});
    // The small camera disc takes no presses itself; the listener is on the avatar.
    kit::Card(camera, look.accent, 28).raycastTarget = false;
    kit::Icon(camera, "Icon", "fa:camera", 28, theme::kBackground).node().SetAnchor({0.5f, 0.5f});
    app.AvatarObject = &picture;
    const float left = kProfileAvatar + theme::kSpace4;
    ui::Node& line = NameLine(block, "NameLine", theme::kHeading, app.nameTexts[0], app.badge);
    // With a handle below it the name moves down 16. The handle then starts at 16 plus the name
    // line's height, so the two do not overlap.
    line.Place({0, 1}, {left, handle ? -16.0f : 0.0f}, {W - left, theme::kHeading * 1.4f}, {0, 1});
    if (handle) {
        ui::Text& h = Plain(block, "Handle", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        h.node().Place({0, 1}, {left, -16 - theme::kHeading * 1.4f}, {W - left, 44}, {0, 1});
        // Set only when a handle is wanted; WriteName skips a null entry, so apps without a handle
        // need no special case.
        app.nameTexts[1] = &h;
    }
    return block;
}

std::array<ui::Text*, 3> Figures(ui::Node& parent, float W, float y, const std::array<std::pair<const char*, const char*>, 3>& captions) {
    // The number texts come back in the order of the captions, and the caller keeps them to write
    // figures in later. Each caption pair is the translation key, then the English text.
    std::array<ui::Text*, 3> out{};
    const float cell = W / 3;
    for (std::size_t k = 0; k < 3; ++k) {
        ui::Node& f = parent.AddChild(captions[k].second);  // named by its English caption
        f.Place({0, 1}, {cell * static_cast<float>(k), -y}, {cell, 112}, {0, 1});
        ui::Text& number = kit::Label(f, "Number", "0", theme::kHeading, theme::kText);
        number.bold = true;
        number.wrap = false;
        // Digits of equal width keep a figure from jittering sideways as it changes.
        number.tabularFigures = true;
        number.node().Place({0.5f, 1}, {0, 0}, {cell, 60}, {0.5f, 1});
        kit::LocalLabel(f, "Caption", captions[k].first, captions[k].second, theme::kTiny, theme::kTextSecondary)
            .node()
            .Place({0.5f, 0}, {0, 0}, {cell, 44}, {0.5f, 0});
        out[k] = &number;
    }
    return out;
}

ui::InputField& BioField(ui::Node& parent, const std::string& name, float W, float y, float height, ui::Color accent) {
    ui::Node& field = parent.AddChild(name);
    field.Place({0.5f, 1}, {0, -y}, {W, height}, {0.5f, 1});
    auto& card = kit::Card(field, theme::kSurface, theme::kChipRadius);
    card.outline = 2;
    card.outlineColor = theme::kLine;
    ui::Text& typed = kit::Label(field, "Text", "", theme::kCaption, theme::kText, ui::TextAnchor::UpperLeft);
    typed.SetRichText(false);  // the player's own words
    typed.ellipsis = true;
    // The extra 40 on the right keeps typed text clear of the pencil in the corner. The hint below
    // uses the same insets, so it stands where the first typed letter will appear.
    typed.node().SetStretch(theme::kSpace3, theme::kSpace2, theme::kSpace3 + 40, theme::kSpace2);
    ui::Text& hint = kit::LocalLabel(field, "Placeholder", "SocialBioHint", "Write your bio", theme::kCaption, theme::kTextDisabled,
                                     ui::TextAnchor::UpperLeft);
    hint.node().SetStretch(theme::kSpace3, theme::kSpace2, theme::kSpace3 + 40, theme::kSpace2);
    kit::Icon(field, "Pencil", "fa:pen", 28, accent).node().Place({1, 1}, {-theme::kSpace2, -theme::kSpace2}, {32, 32}, {1, 1});
    auto& input = field.Add<ui::InputField>();
    input.textComponent = &typed;
    input.placeholder = &hint;
    input.characterLimit = 150;
    // The field is not attached to an app here; the caller has to store it as bioField, or LoadBio
    // and SaveBio return at once.
    return input;
}

void PostList(ui::Node& panel, SocialApp& app, float W, float top, float rowHeight, const char* emptyKey, const char* emptyEnglish,
              const char* emptyIcon) {
    ui::Node& view = kit::Fill(panel, "List", 32, 24, 32, top);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap, {0, 0, 0, theme::kSpace3});
    // Awake and Sync fetch this component from contentContainer, so it has to sit on the content
    // node and not on the view.
    content.Add<ui::VirtualList>().rowHeight = rowHeight;
    ui::Node& empty = view.AddChild("Empty");
    // Room for three lines of the note (the Russian ones take three).
    constexpr float kLines = 3 * theme::kBody * theme::kLineHeight + theme::kSpace1;
    // The 120 is the icon's 96 and a gap of 24; the note starts right below that.
    empty.Place({0.5f, 1}, {0, -theme::kSpace6}, {W, 120 + kLines}, {0.5f, 1});
    kit::Icon(empty, "Icon", emptyIcon, 96, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {96, 96}, {0.5f, 1});
    kit::LocalLabel(empty, "Line", emptyKey, emptyEnglish, theme::kBody, theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -120}, {W - 2 * theme::kSpace4, kLines}, {0.5f, 1});
    empty.SetActive(false);
    // These fields connect the list to the app. They must be set before Awake runs, since it
    // installs the scroll listener and the row callbacks only for the parts it finds.
    app.scrollRect = &view.Require<ui::ScrollRect>();
    app.contentContainer = &content;
    app.emptyNote = &empty;
}

ui::Node& FollowingPanel(ui::Node& appNode, SocialApp& m, const Look& look, float W, float top, bool over, std::function<void()> back) {
    ui::Node& panel = kit::Fill(appNode, "Following");
    // `over` gives the panel a background of its own, for when it is laid on top of another one.
    if (over) panel.Add<ui::Image>().SetColor(theme::kBackground);
    panel.SetActive(false);
    kit::AppHeader(panel, W, top, look.mark, look.accent, "SocialFollowing", "Following", std::move(back));
    ui::Node& view = kit::Fill(panel, "List", 32, 24, 32, top + kit::kAppHeaderHeight + theme::kSpace3);
    m.ContainerFollowing = &kit::ScrollColumn(view, theme::kRowGap, {0, 0, 0, theme::kSpace3});
    ui::Node& empty = view.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -theme::kSpace6}, {W, 240}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:users", 96, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {96, 96}, {0.5f, 1});
    kit::LocalLabel(empty, "Line", "SocialFollowsNobody", "Artists you are close to show here.", theme::kBody, theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -120}, {W - 2 * theme::kSpace4, 110}, {0.5f, 1});
    empty.SetActive(false);
    m.followingEmpty = &empty;
    // W is captured by value because the function is stored in the app and called by
    // PopulateFollowing long after this one has returned. The child names used inside are the ones
    // PopulateFollowing searches for.
    m.followingRow = [W](ui::Node& parent, const std::string& name) -> ui::Node& {
        constexpr float kRow = 136, kAvatar = 96;
        ui::Node& row = parent.AddChild(name);
        row.SetSizeDelta({W, kRow});
        row.Add<ui::LayoutElement>().preferredHeight = kRow;
        kit::Card(row, theme::kSurface, theme::kChipRadius);
        ui::Node& avatar = row.AddChild("Avatar");
        avatar.Place({0, 0.5f}, {theme::kSpace3, 0}, {kAvatar, kAvatar}, {0, 0.5f});
        // This colour only stands in until PopulateFollowing tints the avatar.
        kit::Card(avatar, theme::kText, kAvatar / 2).raycastTarget = false;
        kit::Icon(avatar, "Icon", "fa:user", 44, theme::kBackground).node().SetAnchor({0.5f, 0.5f});
        const float left = theme::kSpace3 + kAvatar + theme::kSpace3;
        // These only receive NameLine's results; later the texts and the badge are found by their
        // path in the row, so they need not be kept.
        ui::Text* first = nullptr;
        ui::Node* badge = nullptr;
        ui::Node& line = NameLine(row, "Line", theme::kBody, first, badge);
        first->bold = false;
        line.Place({0, 0.5f}, {left, 24}, {W - left - theme::kSpace3, theme::kBody * 1.4f}, {0, 0.5f});
        ui::Text& second = Plain(row, "Handle", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        // The two lines sit on either side of the row's middle: the name is centred 24 above it,
        // while the handle is centred 28 below and spans 6 to 50 below, within the half height of
        // 68.
        second.node().Place({0, 0.5f}, {left, -28}, {W - left - theme::kSpace3, 44}, {0, 0.5f});
        return row;
    };
    return panel;
}

}  // namespace social_build
