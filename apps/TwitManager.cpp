// TwitManager: the microblog's header, rows, panels and the player's own post.
#include "apps/TwitManager.h"

#include "core/Animations.h"
#include "core/AudienceTables.h"
#include "core/CompactCount.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/ui/Ui.h"
#include "promotion/TwitPostsCreator.h"

namespace {

// Runs the microblog screen from building its nodes to publishing a post. Build creates the
// header, feed and panels and stores pointers to the parts that change; enabling the screen then
// writes the header and loads the posts. ReloadPosts refills the tables that BindPost reads for
// each row, so it has to run before MakeList. Publishing checks the text and the energy, charges,
// stores the post and then goes through the same reload, while one numbered switch opens and
// closes the panels.
struct Word {
    const char* key;
    const char* english;
};
// The position is the meaning: WriteHeader prints words 0 and 1, and the publish button takes word
// 2. LocalizeTexts has three slots, so a word added here needs a slot there too.
constexpr std::array<Word, 3> kWords = {{{"FollowingTwit", "following"}, {"FollowersTwit", "followers"}, {"Publish", "Publish"}}};

// The input field enforces this limit as the player types; CreateCustomPost does not measure the
// text again.
constexpr std::size_t kPostLimit = 280;

}  // namespace

// ---------------------------------------------------------------- showing

void TwitManager::Awake() {
    for (std::size_t k = 0; k < kWords.size(); ++k)
        LocalizeTexts[k] = LocalizationCont::UpdateTextStatic(game(), kWords[k].key, kWords[k].english).ToString();
    // The 20 here, and again in Build, is only text. The amount checked and charged is
    // kPostEnergy, so the three have to change together.
    if (publishText) publishText->SetText(LocalizeTexts[2] + "  <sprite=0>20");
    // Kept as the resting colour that the warning flash in CreateCustomPost fades back to. Reading
    // it at flash time could pick up a colour halfway through an earlier fade.
    if (inputField && inputField->placeholder) placeholderColor_ = inputField->placeholder->GetColor();
    SocialApp::Awake();
}

void TwitManager::OnEnable() {
    SocialApp::OnEnable();
    // Counted before WriteHeader, which prints it as the first figure.
    AmountFollowing = static_cast<int>(artistsSorted.size());
    WriteHeader();
    // Without a container or a row template there is nowhere to put posts, so the tables are not
    // read; the bio is loaded either way.
    if (contentContainer && postRow) {
        ReloadPosts();
        MakeList();
    }
    LoadBio();
}

void TwitManager::ReloadPosts() {
    Game& g = game();
    TwitPosts = g.Get<TwitPostDatabase>().LoadVideos();
    // The order holds pointers into TwitPosts, so it is rebuilt straight after the table is
    // replaced. No row may be bound between the two lines, or it would follow pointers into the
    // former table.
    order = social_app::NewestFirst(TwitPosts);
    SavedSongs = g.Get<ReleasesDatabase>().LoadSongs();
    auto& songs = g.Get<SongDataManager>();
    // The manager's list is refreshed from the file before it is taken as the drafts, which
    // BindPost searches for a post's song.
    songs.LoadSongsFromFile();
    drafts = songs.songsList;
}

void TwitManager::WriteHeader() {
    // Leaving here also skips WriteName, so the name is written only on screens that have this
    // line.
    if (!FollowersText) return;
    Game& g = game();
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    // Figures and our own words only: the line may carry markup.
    FollowersText->SetText(FormatText("<size=+5>{0}</size><color=#CDCDCDCD> {1}</color>  <size=+5>{2}</size> <color=#CDCDCDCD>{3}</color>",
                                      {std::to_string(AmountFollowing), LocalizeTexts[0],
                                           compact::Social(fans.FansTwit, 1, compact::DeviceSeparator(g)), LocalizeTexts[1]}));
    WriteName(fans.FansTwit);
}

// ---------------------------------------------------------------- a row

void TwitManager::BindPost(ui::Node& row, std::size_t index) {
    // The index is a place in the newest-first order, not in the stored table. The checked access
    // throws on a bad index instead of reading past the end.
    const TwitPostReleased& post = *order.at(index);
    // Comments and likes are worked out at each binding from the views and the song's rating and
    // are not stored, so they follow the views on the next bind.
    const social_app::Activity activity =
        social_app::CalculateActive(post.TotalViews, social_app::PostRating(post.TwitPostName.View(), SavedSongs, drafts));
    const std::string sep = compact::DeviceSeparator(game());
    texts_.clear();
    row.CollectInChildren(texts_);
    // The values must keep the order in which the row template creates its texts, since they are
    // matched by position alone.
    const std::array<std::string, 6> values{post.TextPost.ToString(),
                                            compact::Social(activity.comments, 2, sep),
                                            compact::Social(activity.likes, 2, sep),
                                            compact::Social(post.TotalViews, 1, sep),
                                            NameArtist,
                                            post.ReleaseDate.ToString("dd.MM.yyyy")};
    // Stops at the shorter of the two lists: a row with four texts gets the post, comments, likes
    // and views, and the name and date are dropped.
    for (std::size_t k = 0; k < values.size() && k < texts_.size(); ++k) texts_[k]->SetText(values[k]);
}

void TwitManager::PageRowAdded(std::size_t index) {
    game().Logger().Info("TwitPosts[currentIndex].TextPost = " + order.at(index)->TextPost.ToString());
}

// ---------------------------------------------------------------- panels

void TwitManager::OnOffNewPost(int i) {
    // Positive numbers open a panel and the same number negated closes it; other values do
    // nothing.
    switch (i) {
        case 1:
            if (NewPostScene) NewPostScene->SetActive(true);
            break;
        case 2:
            if (FollowingScene) FollowingScene->SetActive(true);
            // The list is filled at each opening, so it shows the followed artists as they are
            // then.
            PopulateFollowing();
            break;
        case -2:
            if (FollowingScene) FollowingScene->SetActive(false);
            break;
        case -1:
            // The draft is emptied on closing, so the next opening starts blank. A published post
            // is cleared the same way, because CreateCustomPost ends with -1.
            if (inputField) inputField->SetText("");
            if (NewPostScene) NewPostScene->SetActive(false);
            break;
        default: break;
    }
}

void TwitManager::ClearAllPostsTwit() { game().Get<TwitPostDatabase>().ClearAllVideos(); }

void TwitManager::ClearContentContainer() {
    // Only the rows go. The order is untouched, so PostCount still reports the loaded posts.
    if (contentContainer) contentContainer->Require<ui::VirtualList>().SetCount(0);
}

// ---------------------------------------------------------------- the player's own post

void TwitManager::CreateCustomPost() {
    if (!inputField) return;
    Game& g = game();
    if (inputField->GetText().empty()) {
        if (inputField->placeholder) StartSequence(Animations::ColorFade(*inputField->placeholder, MoneyManager::kWarningFlash, placeholderColor_, 0.5f));
        return;
    }
    auto& wallet = g.Get<Wallet>();
    // Having exactly the cost is enough: at a cost of 20, a player with 20 may post and ends with
    // 0, while one with 19 sees the flash and keeps the text.
    if (wallet.energy() < social_app::kPostEnergy) {
        wallet.FlashEnergy(0.5f);
        return;
    }
    // Both refusals return above this line, so a rejected post costs nothing.
    wallet.SubtractEnergy(social_app::kPostEnergy);
    TwitPostsCreator::CreateTwPostCustom(g, Text(inputField->GetText()), Today(g));
    ReloadPosts();
    MakeList();
    // Closing comes last because it empties the field whose text was just stored.
    OnOffNewPost(-1);
}

// ---------------------------------------------------------------- building

TwitManager& TwitManager::Build(ui::Node& screen, float W, float top, std::function<void()> back) {
    using namespace social_build;
    auto scope = screen.ui().Building();
    const Look& look = kMicroblogLook;
    ui::Node& root = AppRoot(screen, look);
    auto& m = root.Add<TwitManager>();
    ui::Node& main = MainPanel(root, look, W, top, std::move(back));
    ui::Button& compose = kit::IconButton(main.At("Header"), "NewPost", "fa:pen", theme::kTouch);
    compose.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    compose.onClick.AddListener([&m] { m.OnOffNewPost(1); });

    float y = top + kit::kAppHeaderHeight + theme::kSpace4;
    ui::Node& profile = Profile(main, m, look, W, y, kProfileAvatar, true);
    const float left = kProfileAvatar + theme::kSpace4;
    ui::Node& follows = profile.AddChild("Follows");
    follows.Place({0, 0}, {left, theme::kSpace1}, {W - left, 56}, {0, 0});
    // With alpha 0 the box paints nothing; it lies behind the line, and the button added below
    // makes the whole area open the following list.
    follows.Add<ui::Image>().SetColor({1, 1, 1, 0});
    ui::Text& line = kit::Label(follows, "Line", "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleLeft);
    line.wrap = false;
    line.node().SetStretch();
    m.FollowersText = &line;
    follows.Add<ui::Button>().onClick.AddListener([&m] { m.OnOffNewPost(2); });
    y += kProfileAvatar + theme::kSpace3;
    constexpr float kBio = 120;
    m.bioField = &BioField(main, "Bio", W, y, kBio, look.accent);
    y += kBio + theme::kSpace3;

    constexpr float kRow = 300;
    const ui::Color accent = look.accent;
    PostList(main, m, W, y, kRow, "NoMurmursYet", "Nothing posted yet: press the pen to write your first post.", "fa:comment");
    // The builder is stored and runs after Build has returned, so width and colour are captured by
    // value. The row height is a compile-time constant and needs no capture.
    m.postRow = [W, accent](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = parent.AddChild(name);
        row.SetSizeDelta({W, kRow});
        row.Add<ui::LayoutElement>().preferredHeight = kRow;
        kit::Card(row, theme::kSurface, theme::kChipRadius);
        const float inner = W - 2 * theme::kSpace3;
        // Texts in the order the row is filled: post, comments, likes, views, author, date.
        ui::Text& text = kit::Label(row, "Text", "", theme::kCaption + 4, theme::kText, ui::TextAnchor::UpperLeft);
        text.SetRichText(false);  // the player's own words
        text.ellipsis = true;
        // Starts 52 below the top padding to clear the name and date, and also leaves 56 for the
        // counts: of 300, 192 remain less two paddings.
        text.node().Place({0.5f, 1}, {0, -(theme::kSpace3 + 52)}, {inner, kRow - 52 - 2 * theme::kSpace3 - 56}, {0.5f, 1});
        const std::array<std::pair<const char*, const char*>, 3> counts{{{"Comments", "fa:comment"}, {"Likes", "fa:heart"}, {"Views", "fa:eye"}}};
        for (std::size_t k = 0; k < counts.size(); ++k) {
            // Three equal columns across the inner width. In each, the figure starts 44 from the
            // column's edge, past the 30-wide icon.
            const float x = theme::kSpace3 + static_cast<float>(k) * inner / 3;
            ui::Text& count = kit::Label(row, counts[k].first, "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
            count.wrap = false;
            count.tabularFigures = true;
            count.node().Place({0, 0}, {x + 44, theme::kSpace2}, {inner / 3 - 44, 56}, {0, 0});
            // The 13 centres the icon on its count: (56 - 30) / 2.
            kit::Icon(row, std::string(counts[k].first) + "Icon", counts[k].second, 30, k == 1 ? accent : theme::kTextSecondary)
                .node()
                .Place({0, 0}, {x, theme::kSpace2 + 13}, {30, 30}, {0, 0});
        }
        ui::Text& author = kit::Label(row, "Author", "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleLeft);
        author.bold = true;
        author.wrap = false;
        author.ellipsis = true;
        author.SetRichText(false);  // the stage name as the player wrote it
        // The 220 taken off the width is what the date fills on the right, so a long name ends in
        // an ellipsis before reaching it.
        author.node().Place({0, 1}, {theme::kSpace3, -theme::kSpace3}, {inner - 220, 48}, {0, 1});
        ui::Text& date = kit::Label(row, "Date", "", theme::kTiny, theme::kTextSecondary, ui::TextAnchor::MiddleRight);
        date.wrap = false;
        date.tabularFigures = true;
        date.node().Place({1, 1}, {-theme::kSpace3, -theme::kSpace3}, {220, 48}, {1, 1});
        return row;
    };

    // The new post, over the feed: the field, publish and drop.
    ui::Node& newPost = kit::Fill(root, "NewPost");
    newPost.Add<ui::Image>().SetColor(theme::kBackground);
    newPost.SetActive(false);
    kit::AppHeader(newPost, W, top, look.mark, look.accent, "SocialNewPost", "New post", [&m] { m.OnOffNewPost(-1); });
    const float fieldTop = top + kit::kAppHeaderHeight + theme::kSpace4;
    constexpr float kField = 420;
    ui::Node& field = newPost.AddChild("Input");
    field.Place({0.5f, 1}, {0, -fieldTop}, {W, kField}, {0.5f, 1});
    auto& card = kit::Card(field, theme::kSurface, theme::kChipRadius);
    card.outline = theme::kOutline;
    card.outlineColor = look.accent;
    ui::Text& typed = kit::Label(field, "Text", "", theme::kBody, theme::kText, ui::TextAnchor::UpperLeft);
    // Tags typed by the player show as plain characters instead of changing the text's look.
    typed.SetRichText(false);
    typed.node().SetStretch(theme::kSpace3, theme::kSpace3, theme::kSpace3, theme::kSpace3);
    ui::Text& hint = kit::LocalLabel(field, "Placeholder", "SocialPostHint", "What's happening in your music?", theme::kBody,
                                     theme::kTextDisabled, ui::TextAnchor::UpperLeft);
    hint.node().SetStretch(theme::kSpace3, theme::kSpace3, theme::kSpace3, theme::kSpace3);
    auto& input = field.Add<ui::InputField>();
    input.textComponent = &typed;
    input.placeholder = &hint;
    input.characterLimit = static_cast<int>(kPostLimit);
    input.multiLine = true;  // a post wraps over the box's lines
    m.inputField = &input;
    ui::Button& publish = kit::PrimaryButton(newPost, "Publish", "Publish", "Publish");
    publish.node().Place({0.5f, 1}, {0, -(fieldTop + kField + theme::kSpace4)}, {W, theme::kPrimaryButton}, {0.5f, 1});
    publish.onClick.AddListener([&m] { m.CreateCustomPost(); });
    std::vector<ui::Text*> label;
    publish.node().CollectInChildren(label);
    // The button's first text is its label; if there is none the pointer stays null, which Awake
    // tests for.
    m.publishText = label.empty() ? nullptr : label.front();
    if (m.publishText) m.publishText->spriteSheet = "energy";  // its <sprite=0> is the energy bolt
    // The label's own localisation keeps the cost after the word.
    if (m.publishText)
        if (auto* local = m.publishText->node().Get<LocalizationCont>()) local->AddText = Text("  <sprite=0>20");

    m.FollowingScene = &FollowingPanel(root, m, look, W, top, true, [&m] { m.OnOffNewPost(-2); });
    m.NewPostScene = &newPost;
    return m;
}
