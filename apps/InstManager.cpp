// InstManager: the photo feed's header, tiles, panels and custom post.
#include "apps/InstManager.h"

#include "core/AudienceTables.h"
#include "core/CompactCount.h"
#include "core/GalleryManager.h"
#include "core/Kit.h"
#include "core/PlayerProfileDB.h"
#include "core/RemixTitle.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/ui/Ui.h"
#include "promotion/InstPostsCreator.h"
#include "promotion/PostViews.h"

namespace {

// The photo a tile shows now: a photo that loads a frame later goes only to the tile that still
// shows its post.
class TileCover : public ui::Component {
public:
    // BindPost rewrites this on every bind, and LoadTilePhoto compares it with the name it was
    // started with once its one-frame wait is over.
    Text cover;
};

}  // namespace

// ---------------------------------------------------------------- showing

void InstManager::OnEnable() {
    SocialApp::OnEnable();
    // The posts come before the header, since WriteHeader takes the post count from `order`, which
    // ReloadPosts fills.
    ReloadPosts();
    WriteHeader();
    if (contentContainer && postRow) {
        game().Logger().Info("FasterMode = " + std::to_string(FasterMode));
        MakeList();
    }
    LoadBio();
}

// Left set, picking_ would make CreateInstPostCustom return at its first line after the app is
// opened again.
void InstManager::OnDisable() {
    picking_ = false;  // the wait for a photo stops with the app
    SocialApp::OnDisable();
}

void InstManager::ReloadPosts() {
    SavedPosts = game().Get<InstPostDatabase>().LoadVideos();
    // `order` is rebuilt from the table just loaded, and BindPost dereferences its entries, so the
    // two must be replaced together.
    order = social_app::NewestFirst(SavedPosts);
}

void InstManager::WriteHeader() {
    if (!FollowersText || !PostsText) return;
    Game& g = game();
    auto& fans = g.Get<FansDatabase>();
    // The saved follower figures are loaded before FansInst is read for both the figure and the
    // name line.
    fans.LoadData();
    AllPosts = static_cast<std::int64_t>(order.size());
    const std::string sep = compact::DeviceSeparator(g);
    PostsText->SetText(compact::Social(AllPosts, 1, sep));
    FollowersText->SetText(compact::Social(fans.FansInst, 1, sep));
    WriteName(fans.FansInst);
}

void InstManager::Rebuild() {
    ReloadPosts();
    WriteHeader();
    MakeList();
}

// ---------------------------------------------------------------- a tile

void InstManager::BindPost(ui::Node& tile, std::size_t index) {
    // `index` is a position in the newest-first `order`, not a post ID; at() throws for a position
    // past the end.
    const InstPostReleased& post = *order.at(index);
    texts_.clear();
    tile.CollectInChildren(texts_);
    // The texts are told apart only by position: the tile built in Build adds Caption before
    // Likes, so the first takes the caption and the second the like count. Swapping those labels
    // there would swap what is written here.
    if (!texts_.empty()) texts_[0]->SetText(social_app::PhotoCaption(post.num, remix::Shown(post.instPostName.View())).value_or(""));
    if (texts_.size() > 1) texts_[1]->SetText(compact::Social(post.TotalLikes, 1, compact::DeviceSeparator(game())));

    // A reused tile starts from the template's look.
    auto& state = tile.Require<TileCover>();
    // Written for every kind of picture, even when no photo follows: a load still waiting from the
    // tile's previous post then finds a different name and gives up.
    state.cover = post.CoverName;
    ui::Image* photo = tile.Child("Photo") ? tile.Child("Photo")->Get<ui::Image>() : nullptr;
    ui::Image* mark = tile.Child("Mark") ? tile.Child("Mark")->Get<ui::Image>() : nullptr;
    if (photo) {
        photo->SetPlain();
        photo->SetColor(theme::kRaised);
    }
    if (mark) {
        // The mark is hidden and shown through alpha alone, so it keeps its accent colour and
        // needs no rebuilding when the tile is reused.
        ui::Color c = mark->GetColor();
        c.a = 0;
        mark->SetColor(c);
    }
    switch (social_app::PictureOf(post.CoverName.View())) {
        case social_app::TilePicture::None: break;
        case social_app::TilePicture::CustomMark:
            if (mark) {
                ui::Color c = mark->GetColor();
                c.a = 1;
                mark->SetColor(c);
            }
            break;
        case social_app::TilePicture::Photo:
            if (photo) {
                // The grey stands in until LoadTilePhoto runs a frame later; a post with no
                // picture keeps the raised colour set above.
                photo->SetColor(kLoadingGrey);
                StartSequence(LoadTilePhoto(&tile, post.CoverName));
            }
            break;
    }
}

ui::Sequence InstManager::LoadTilePhoto(ui::Node* tile, Text cover) {
    // The reference is taken before the wait, because the tile may be destroyed during that frame
    // and the raw pointer could not tell. `cover` is a by-value parameter, so it lives in the
    // coroutine for the same reason.
    const ui::NodeRef ref = tile->Ref();
    co_await ui::NextFrame();
    if (!ref) co_return;
    const auto& state = tile->Require<TileCover>();
    // For example, a tile bound to photo A and rebound to photo B within one frame has two loads
    // waiting: the first holds A, finds B and stops, the second loads B. The identity test comes
    // first and spares comparing the characters when both are one object.
    if (!state.cover.SameObject(cover) && state.cover != cover) co_return;  // the tile shows another post now
    if (ui::Node* photo = tile->Child("Photo")) game().Get<GalleryManager>().LoadPhoto(photo->Require<ui::Image>(), cover);
}

// ---------------------------------------------------------------- panels

void InstManager::OnOffScenes(int i) {
    // The codes are commands, not panel indexes: 2 opens the following panel and -2 closes it, 0
    // opens the new-post panel (Scenes[1]), and any other value, 1 in this file, closes that and
    // returns to the main panel.
    if (i == 2) {
        if (Scenes[0]) Scenes[0]->SetActive(false);
        if (Scenes[2]) Scenes[2]->SetActive(true);
        PopulateFollowing();
    } else if (i == -2) {
        if (Scenes[0]) Scenes[0]->SetActive(true);
        if (Scenes[2]) Scenes[2]->SetActive(false);
    } else if (i == 0) {
        if (Scenes[0]) Scenes[0]->SetActive(false);
        if (Scenes[1]) Scenes[1]->SetActive(true);
    } else {
        if (Scenes[1]) Scenes[1]->SetActive(false);
        if (Scenes[0]) Scenes[0]->SetActive(true);
    }
}

// Only the database is told to clear; SavedPosts, `order` and the tiles on screen are not
// refreshed here, which takes a Rebuild.
void InstManager::ClearAllPostsInst() { game().Get<InstPostDatabase>().ClearAllVideos(); }

// ---------------------------------------------------------------- the custom post

void InstManager::CreateInstPostCustom(int i) {
    if (picking_) return;  // one post at a time waits for its photo
    Game& g = game();
    auto& wallet = g.Get<Wallet>();
    // Checked before anything is spent or saved, so a refusal changes nothing but the flash.
    if (wallet.energy() < social_app::kPostEnergy) {
        wallet.FlashEnergy(0.5f);
        return;
    }
    wallet.SubtractEnergy(social_app::kPostEnergy);

    // One snapshot serves both NextId and Publish, which keeps the predicted ID in step with the
    // post that is appended.
    const Array<InstPostReleased> posts = g.Get<InstPostDatabase>().LoadVideos();
    const DateTime today = Today(g);
    post_views::LogCreateDate(g, today);
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    // The two draws are separate statements to fix their order; as arguments of one call, C++
    // would leave it unspecified.
    const float u = g.Random().Range(0.02f, 0.027f);
    const std::int32_t n = g.Random().Range(4, 8);
    views = post_views::FailureCut(g, social_app::PhotoReach(u, n, InstPostsCreator::Base(fans)));

    // The same number the table gives it as it is appended.
    const std::int32_t id = social::NextId(posts);
    // Until this succeeds neither the panels nor picking_ change, so after a failed write the
    // new-post panel stays open and its buttons still work.
    if (!post_views::Publish<InstPostDatabase>(g, posts, InstPostReleased(Text::Empty(), views, 0, today, -1, 0, Text("+")), true, 0.3f, 0.5f))
        return;  // not written: the energy is spent, as for any post, but nothing waits for a photo
    // Without a photo the post is complete, so the feed returns at once. With one, the same two
    // calls wait for PhotoPicked.
    if (i != 1) {
        OnOffScenes(1);
        Rebuild();
    } else {
        // The post is saved before the pick starts, so its answer always finds it; the wait
        // hears only this pick's own answer, and every pick answers (a failed one with "null").
        picking_ = true;
        // `id` is captured by value, as this function has returned by the time the answer comes.
        StartSequence(g.Get<GalleryManager>().PickCoverThen(*this, 1, [this, id](const Text& cover) { PhotoPicked(id, cover); }));
    }
}

void InstManager::PhotoPicked(std::int32_t id, const Text& cover) {
    picking_ = false;
    Game& g = game();
    g.Logger().Info("Cover:" + cover.ToString());
    // Read afresh: the table may have changed while the gallery was open.
    auto& store = g.Get<InstPostDatabase>();
    Array<InstPostReleased> posts = store.LoadVideos();
    // The post is found by ID rather than position, and edited in place through the reference. If
    // it is no longer in the table, no cover changes.
    if (!posts.IsNull())
        for (auto& p : posts)
            if (p.ID == id) p.CoverName = cover;
    // Saved before Rebuild, which reads the table again and would otherwise show the post with its
    // old cover.
    store.SaveInstPost(posts);
    OnOffScenes(1);
    Rebuild();
}

// ---------------------------------------------------------------- building

InstManager& InstManager::Build(ui::Node& screen, float W, float top, std::function<void()> back) {
    using namespace social_build;
    // The named scope lasts until Build returns; an unnamed temporary would end on this line.
    auto scope = screen.ui().Building();
    const Look& look = kPhotosLook;
    ui::Node& root = AppRoot(screen, look);
    auto& m = root.Add<InstManager>();
    ui::Node& main = MainPanel(root, look, W, top, std::move(back));
    ui::Button& post = kit::IconButton(main.At("Header"), "NewPost", "fa:plus", theme::kTouch);
    post.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    post.onClick.AddListener([&m] { m.OnOffScenes(0); });

    // `y` runs down the screen from the top; each block adds its height and gap before the next is
    // placed.
    float y = top + kit::kAppHeaderHeight + theme::kSpace4;
    ui::Node& profile = Profile(main, m, look, W, y, kProfileAvatar, false);
    // Beside the avatar, under the name: posts, followers, following.
    const float left = kProfileAvatar + theme::kSpace3;
    ui::Node& figures = profile.AddChild("Figures");
    figures.Place({0, 0}, {left, 0}, {W - left, 112}, {0, 0});
    // The order of these three entries decides which label lands in numbers[0], [1] and [2] below.
    const auto numbers = Figures(figures, W - left, 0, {{{"SocialPosts", "Posts"}, {"SocialFollowers", "Followers"}, {"SocialFollowing", "Following"}}});
    m.PostsText = numbers[0];
    m.FollowersText = numbers[1];
    m.followingCount = numbers[2];
    figures.At("Following").Add<ui::Image>().SetColor({1, 1, 1, 0});
    figures.At("Following").Add<ui::Button>().onClick.AddListener([&m] { m.OnOffScenes(2); });
    y += kProfileAvatar + theme::kSpace3;
    constexpr float kBio = 120;
    m.bioField = &BioField(main, "Bio", W, y, kBio, look.accent);
    y += kBio + theme::kSpace3;

    // Three tiles share a row with two gaps between them: a width of 960 with gaps of 6 would give
    // (960 - 12) / 3 = 316.
    const float tile = (W - 2 * kTileGap) / 3;
    const ui::Color accent = look.accent;
    PostList(main, m, W, y, tile, "NoPhotosYet", "No posts yet: press + to post a photo.", "fa:image");
    // The row maker is kept in `m` and used after Build has returned, so it captures its values by
    // copy.
    m.postRow = [W, tile, accent](ui::Node& parent, const std::string& name) -> ui::Node& {
        return TileRow(parent, name, W, tile, [accent](ui::Node& t, float w) {
            t.Add<TileCover>();
            // BindPost looks up "Photo" and "Mark" by name, and skips a picture whose child it
            // can't find, so a rename here must be made there too.
            ui::Node& photo = t.AddChild("Photo");
            photo.SetStretch();
            kit::Card(photo, theme::kRaised, theme::kChipRadius).raycastTarget = false;
            ui::Node& shade = t.AddChild("Shade");
            shade.SetStretch();
            kit::Card(shade, {0, 0, 0, 0.25f}, theme::kChipRadius).raycastTarget = false;
            ui::Text& caption = kit::Label(t, "Caption", "", theme::kTiny, theme::kText, ui::TextAnchor::UpperLeft);
            caption.bold = true;
            // The height of w - 80 keeps the caption clear of the likes row at the foot of the
            // tile.
            caption.node().Place({0.5f, 1}, {0, -theme::kSpace2}, {w - 2 * theme::kSpace2, w - 80}, {0.5f, 1});
            ui::Text& likes = kit::Label(t, "Likes", "", theme::kTiny, theme::kText, ui::TextAnchor::MiddleLeft);
            likes.tabularFigures = true;
            likes.wrap = false;
            // The 36 leaves room for the 26-wide heart and a gap of 10, and is taken off the width
            // again so the right margin holds.
            likes.node().Place({0, 0}, {theme::kSpace2 + 36, theme::kSpace1}, {w - 2 * theme::kSpace2 - 36, 44}, {0, 0});
            // The extra 9 centres the heart on the likes line: (44 - 26) / 2 = 9.
            kit::Icon(t, "Heart", "fa:heart", 26, accent).node().Place({0, 0}, {theme::kSpace2, theme::kSpace1 + 9}, {26, 26}, {0, 0});
            ui::Color faded = accent;
            faded.a = 0;
            kit::Icon(t, "Mark", "fa:pen", 56, faded).node().Place({0.5f, 0.5f}, {0, 8}, {56, 56});
        });
    };

    // The new post: with a photo or without one, 20 energy each.
    ui::Node& compose = kit::Fill(root, "NewPost");
    compose.SetActive(false);
    kit::AppHeader(compose, W, top, look.mark, look.accent, "SocialNewPost", "New post", [&m] { m.OnOffScenes(1); });
    float cy = top + kit::kAppHeaderHeight + theme::kSpace5;
    // The 20 in this hint and on both buttons is plain text, not read from kPostEnergy, so a
    // change of cost has to be made in both places.
    ui::Text& hint = kit::LocalLabel(compose, "Hint", "SocialPhotoPostHint", "Share a moment with your followers. A post takes 20 energy.",
                                     theme::kBody, theme::kTextSecondary);
    hint.node().Place({0.5f, 1}, {0, -cy}, {W, 140}, {0.5f, 1});
    cy += 140 + theme::kSpace4;
    ui::Button& withPhoto = kit::PrimaryButton(compose, "WithPhoto", "SocialPostWithPhoto", "Post a photo  <sprite=0>20");
    withPhoto.node().Place({0.5f, 1}, {0, -cy}, {W, theme::kPrimaryButton}, {0.5f, 1});
    withPhoto.onClick.AddListener([&m] { m.CreateInstPostCustom(1); });
    cy += theme::kPrimaryButton + theme::kSpace3;
    ui::Button& withoutPhoto = kit::SecondaryButton(compose, "WithoutPhoto", "SocialPostWithoutPhoto", "Post without a photo  <sprite=0>20");
    withoutPhoto.node().Place({0.5f, 1}, {0, -cy}, {W, theme::kSecondaryButton}, {0.5f, 1});
    withoutPhoto.onClick.AddListener([&m] { m.CreateInstPostCustom(0); });
    for (ui::Button* b : {&withPhoto, &withoutPhoto}) {
        std::vector<ui::Text*> label;
        b->node().CollectInChildren(label);
        if (!label.empty()) label.front()->spriteSheet = "energy";  // its <sprite=0> is the energy bolt
    }

    ui::Node& following = FollowingPanel(root, m, look, W, top, false, [&m] { m.OnOffScenes(-2); });
    // OnOffScenes relies on this order: 0 main, 1 new post, 2 following.
    m.Scenes = {&main, &compose, &following};
    return m;
}
