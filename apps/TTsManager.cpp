// TTsManager: the short-video app's header, clips and panels.
#include "apps/TTsManager.h"

#include "core/AudienceTables.h"
#include "core/CompactCount.h"
#include "core/Kit.h"
#include "core/RemixTitle.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

// Runs at each opening and reads the clips afresh. The entries of order point into SavedPosts, so
// it must be rebuilt as soon as that table is replaced. MakeList comes last because PostCount and
// BindPost both read order.
void TTsManager::OnEnable() {
    SocialApp::OnEnable();
    Game& g = game();
    SavedPosts = g.Get<TTsDatabase>().LoadVideos();
    order = social_app::NewestFirst(SavedPosts);
    if (FollowersText && AllViewsText) {
        // Cleared first, since the member outlives a showing: without it, clips with 1000 views in
        // all would read 2000 at the second opening.
        Allviews = 0;
        for (const TTsReleased* p : order) Allviews += p->TotalViews;
        auto& fans = g.Get<FansDatabase>();
        fans.LoadData();
        const std::string sep = compact::DeviceSeparator(g);
        FollowersText->SetText(compact::Social(fans.FansTT, 3, sep));
        AllViewsText->SetText(compact::Social(Allviews, 3, sep));
        WriteName(fans.FansTT);
    }
    MakeList();
}

// The index counts through order, newest first, and not through the stored table; at() throws when
// it is out of range.
void TTsManager::BindPost(ui::Node& tile, std::size_t index) {
    const TTsReleased& clip = *order.at(index);
    texts_.clear();
    tile.CollectInChildren(texts_);
    // Texts are told apart by their place in the tile: caption first, views second. A tile with
    // fewer texts is filled as far as it goes.
    if (!texts_.empty()) texts_[0]->SetText(social_app::ClipCaption(remix::Shown(clip.ttName.View()), clip.num));
    if (texts_.size() > 1) texts_[1]->SetText(compact::Social(clip.TotalViews, 4, compact::DeviceSeparator(game())));
}

void TTsManager::OnOffScene(int i) {
    if (i == 1) {
        if (Scenes[0]) Scenes[0]->SetActive(false);
        if (Scenes[1]) Scenes[1]->SetActive(true);
        // The list is filled on opening, after its panel is shown; closing leaves it as it is.
        PopulateFollowing();
    } else if (i == -1) {
        if (Scenes[0]) Scenes[0]->SetActive(true);
        if (Scenes[1]) Scenes[1]->SetActive(false);
    }
}

void TTsManager::ClearAllTTs() { game().Get<TTsDatabase>().ClearAllVideos(); }

// ---------------------------------------------------------------- building

TTsManager& TTsManager::Build(ui::Node& screen, float W, float top, std::function<void()> back) {
    using namespace social_build;
    auto scope = screen.ui().Building();
    const Look& look = kShortsLook;
    ui::Node& root = AppRoot(screen, look);
    auto& m = root.Add<TTsManager>();
    ui::Node& main = MainPanel(root, look, W, top, std::move(back));

    // y runs down the panel: each block is placed at it, then its height and a gap are added.
    float y = top + kit::kAppHeaderHeight + theme::kSpace4;
    Profile(main, m, look, W, y, kProfileAvatar, true);
    y += kProfileAvatar + theme::kSpace3;
    ui::Node& figures = main.AddChild("Figures");
    figures.Place({0.5f, 1}, {0, -y}, {W, 112}, {0.5f, 1});
    const auto numbers = Figures(figures, W, 0, {{{"SocialFollowing", "Following"}, {"SocialFollowers", "Followers"}, {"SocialViews", "Views"}}});
    m.followingCount = numbers[0];
    m.FollowersText = numbers[1];
    m.AllViewsText = numbers[2];
    auto& open = figures.At("Following").Add<ui::Button>();
    // A fully clear image gives the figure an area to press without drawing anything.
    figures.At("Following").Add<ui::Image>().SetColor({1, 1, 1, 0});
    open.onClick.AddListener([&m] { m.OnOffScene(1); });
    y += 112 + theme::kSpace3;

    constexpr float kTile = 400;
    const ui::Color accent = look.accent;
    PostList(main, m, W, y, kTile, "NoClipsYet", "No clips yet: promote a release to post its snippets.", "fa:film");
    // Width and accent are captured by value, as rows are made after Build has returned.
    m.postRow = [W, accent](ui::Node& parent, const std::string& name) -> ui::Node& {
        return TileRow(parent, name, W, kTile, [accent](ui::Node& tile, float w) {
            kit::Card(tile, theme::kRaised, theme::kChipRadius).raycastTarget = false;
            // Caption before views: BindPost relies on this order.
            ui::Text& caption = kit::Label(tile, "Caption", "", theme::kCaption, theme::kText, ui::TextAnchor::UpperLeft);
            caption.bold = true;
            caption.node().Place({0.5f, 1}, {0, -theme::kSpace2}, {w - 2 * theme::kSpace2, 160}, {0.5f, 1});
            ui::Text& views = kit::Label(tile, "Views", "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleLeft);
            views.tabularFigures = true;
            views.wrap = false;
            // The 40 leaves room for the 28-wide play icon and a gap of 12. The icon is raised by
            // 8, half of 44 less 28, to centre it on this line.
            views.node().Place({0, 0}, {theme::kSpace2 + 40, theme::kSpace2}, {w - 2 * theme::kSpace2 - 40, 44}, {0, 0});
            kit::Icon(tile, "Play", "fa:play", 28, accent).node().Place({0, 0}, {theme::kSpace2, theme::kSpace2 + 8}, {28, 28}, {0, 0});
        });
    };

    ui::Node& following = FollowingPanel(root, m, look, W, top, false, [&m] { m.OnOffScene(-1); });
    // OnOffScene counts on this order: main panel at 0, following list at 1.
    m.Scenes = {&main, &following};
    return m;
}
