// PrePromoManager: building the promotion panel — the wallet, the channel screen with its four
// channel headers and tab pairs, and the eight step screens with their prompt and teaser panel.
#include <array>

#include "core/Kit.h"
#include "core/Services.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ScenesController.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "promotion/PrePromoManager.h"
#include "promotion/PrePromoSteps.h"
#include "promotion/VideoCreator.h"
#include "releases/AlbumLayout.h"

using album_layout::kWidth;

namespace {

// The channels' apps (their names, marks and accents) and the step screens' names.
struct ChannelLook {
    // The service is held by reference, so it has to outlive this table.
    const services::Service& app;
    const char* screen;
};
// Indexed by channel number, the same number that goes to services::PromoChannel, so the rows must
// keep that order. The screen name becomes the step screen's node name, with "Album" added for the
// album variant.
const std::array<ChannelLook, 4> kLooks{{
    {services::PromoChannel(0), "PromoPhoto"},
    {services::PromoChannel(1), "PromoVideo"},
    {services::PromoChannel(2), "PromoShort"},
    {services::PromoChannel(3), "PromoMicro"},
}};

// The {0} in a title is filled with the step's number by StepCard. Titles without it ignore the
// number, so one formatting path serves every step.
struct StepLook {
    const char* key;
    const char* english;
    const char* lineKey;
    const char* lineEnglish;
};
constexpr StepLook kAnnounce{"PromoAnnouncement", "Announcement", "PromoPhotoLine", "A photo post"};
constexpr StepLook kSnippet1{"PromoSnippet1", "First snippet", "PromoPhotoLine", "A photo post"};
constexpr StepLook kSnippet2{"PromoSnippet2", "Second snippet", "PromoPhotoLine", "A photo post"};
constexpr StepLook kSnippet3{"PromoSnippet3", "Third snippet", "PromoPhotoLine", "A photo post"};
constexpr StepLook kDate{"PromoReleaseDate", "Release date", "PromoPhotoLine", "A photo post"};
constexpr StepLook kHint{"PromoHint", "Hint at it", "PromoVideoLine", "A word to your viewers"};
constexpr StepLook kStory{"PromoStudioStory", "Studio story", "PromoVideoLine", "A word to your viewers"};
constexpr StepLook kTracks{"PromoTrackList", "Track list", "PromoVideoLine", "A word to your viewers"};
constexpr StepLook kTeaser{"PromoTeaser", "Teaser video", "PromoTeaserLine", "A short video, out at once"};
constexpr StepLook kClip{"PromoClip", "Clip {0}", "PromoClipLine", "A short video that may go viral"};
constexpr StepLook kPost{"PromoPost", "Post {0}", "PromoPostLine", "In your own words"};

// The height of one step card. Build moves down by this plus a gap for each step, so the card and
// the spacing change together.
constexpr float kStepHeight = 168;
constexpr float kInner = 32;

// A step's card: the done mark, the cost and the arrow first (the button's look shows the first
// or the other two), then its title and line.
ui::Button& StepCard(ui::Node& parent, int k, float top, const StepLook& look, std::int32_t cost) {
    Game& g = parent.ui().game();
    // Node names count from zero, as the step index does, while the title shows the index plus
    // one.
    ui::Node& card = parent.AddChild("Step" + std::to_string(k));
    card.Place({0.5f, 1}, {0, -top}, {kWidth, kStepHeight}, {0.5f, 1});
    kit::Card(card);
    ui::Node& done = card.AddChild("Done");
    done.Place({1, 0.5f}, {-kInner, 0}, {220, 60}, {1, 0.5f});
    kit::Icon(done, "Icon", "fa:circle-check", 48, theme::kMoney).node().Place({1, 0.5f}, {-24, 0}, {48, 48});
    kit::LocalLabel(done, "Label", "PromoDone", "Done", theme::kCaption, theme::kMoney, ui::TextAnchor::MiddleRight)
        .node()
        .SetStretch(0, 0, 64, 0);
    ui::Text& price = kit::Label(card, "Cost", Fmt("<sprite=0> {0}", std::to_string(cost)), theme::kBody, theme::kText,
                                 ui::TextAnchor::MiddleRight);
    price.spriteSheet = "energy";  // its <sprite=0> is the energy bolt
    // The cost ends 64 units inside the padding, which leaves room for the arrow, 40 wide, at its
    // right. The done mark uses the same right edge, so it can't be shown together with these two.
    price.node().Place({1, 0.5f}, {-kInner - 64, 0}, {200, 60}, {1, 0.5f});
    kit::Icon(card, "Go", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-kInner - 20, 0}, {40, 40});
    kit::Icon(card, "Number", "fa:circle", 20, theme::kAccent).node().Place({0, 0.5f}, {kInner + 10, 0}, {20, 20});
    const std::string number = std::to_string(k + 1);
    // The translation is fetched before the number is put in, so each language can place {0} where
    // it likes. For k = 0 the clip title reads "Clip 1".
    ui::Text& title = kit::Label(card, "Title", Fmt(LocalizationCont::UpdateTextStatic(g, look.key, look.english).ToString(), number),
                                 theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    // The 400 units taken off the width keep the title, which doesn't wrap, clear of the dot on
    // the left and the cost on the right.
    title.node().Place({0, 0.5f}, {kInner + 56, 26}, {kWidth - 400, 60}, {0, 0.5f});
    kit::LocalLabel(card, "Line", look.lineKey, look.lineEnglish, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0, 0.5f}, {kInner + 56, -30}, {kWidth - 400, 50}, {0, 0.5f});
    return card.Add<ui::Button>();
}

// A dimmed layer over the screen with a card at its bottom, hidden until shown.
ui::Node& Sheet(ui::Node& root, const std::string& name, float height, std::function<void()> close) {
    // The sheet node holds the dimmed layer and the card, so hiding or showing it moves both at
    // once.
    ui::Node& sheet = root.AddChild(name);
    sheet.SetStretch();
    ui::Node& blocker = sheet.AddChild("Blocker");
    blocker.SetStretch();
    blocker.Add<ui::Image>().SetColor(theme::kDim);
    // The listener takes a copy of close, because the next step moves the original away. Swapping
    // the two would leave this press with an emptied function.
    blocker.Add<ui::Button>().onClick.AddListener(close);
    sheet.Add<kit::ClosesOnBack>(std::move(close));
    ui::Node& card = sheet.AddChild("Card");
    card.Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, height}, {0.5f, 0});
    kit::Card(card, theme::kRaised);
    sheet.SetActive(false);
    // The card is returned for the caller to fill. The part that is shown and hidden is its
    // parent, so callers store card.Parent() and not the card.
    return card;
}

ui::Text& SheetTitle(ui::Node& card, const char* key, const char* english) {
    ui::Text& title = kit::LocalLabel(card, "Title", key, english, theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {kInner, -48}, {kWidth - 2 * kInner, 80}, {0, 1});
    return title;
}

// A list row: the name, and how far its promotion on the channel has come.
ui::Node& PromoRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = album_layout::Row(parent, name);
    // The second inset reserves the 40 units of the chevron and a gap on each side, so a long name
    // ends before it.
    album_layout::RowTexts(row, theme::kSpace4, theme::kSpace4 + 40 + theme::kSpace3);
    kit::Icon(row, "Chevron", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-theme::kSpace4 - 20, 0}, {40, 40});
    return row;
}

// One step screen: the wallet's place is kept free above it; the header, the name, the ladder.
struct StepScreen {
    // The pointers refer to parts of the node tree and own nothing. top is the offset of the first
    // step card, below everything BuildStepScreen has placed.
    ui::Node* root;
    PrePromoManager* m;
    float top;
};

// The template index packs two facts: half of it is the channel, and an odd one means albums.
// Index 5 is channel 2 for albums, which names the screen "PromoShortAlbum".
StepScreen BuildStepScreen(ui::Node& parent, int templateIndex, std::function<void()> back) {
    const int channel = templateIndex / 2;
    const bool album = templateIndex % 2 == 1;
    const ChannelLook& look = kLooks[static_cast<std::size_t>(channel)];
    ui::Node& root = kit::Fill(parent, std::string(look.screen) + (album ? "Album" : ""), 0, 0, 0, theme::kStatusBarHeight);
    // back is copied here and moved into the header afterwards, so the back action and the
    // header's button do the same thing. The move has to stay the last use.
    root.Add<kit::ClosesOnBack>(back);
    float top = theme::kSpace3;
    kit::AppHeader(root, kWidth, top, look.app.mark, look.app.accent, "", look.app.name, std::move(back));
    top += kit::kAppHeaderHeight + theme::kSpace3;

    auto& m = root.Add<PrePromoManager>();
    // A step screen sets both flags, the channel screen sets only ActiveStart, and Build sets
    // neither on the managers of list rows. One class serves all three, so a change to
    // PrePromoManager has to hold for each of them.
    m.ActiveStart = 1;
    m.ActiveLoad = 1;
    ui::Node& release = root.AddChild("Release");
    release.Place({0.5f, 1}, {0, -top}, {kWidth, 176}, {0.5f, 1});
    kit::Card(release, theme::kSurface);
    kit::Icon(release, "Icon", album ? "fa:compact-disc" : "fa:music", 64, look.app.accent).node().Place({0, 0.5f}, {80, 0}, {64, 64});
    kit::LocalLabel(release, "Kind", album ? "Album" : "Single", album ? "Album" : "Single", theme::kCaption, theme::kTextSecondary,
                    ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0, 0.5f}, {152, 34}, {kWidth - 200, 44}, {0, 0.5f});
    // The name is empty at build time and reached later through textName. It stays on one line and
    // is cut with an ellipsis, since a release name can be of any length.
    ui::Text& name = kit::Label(release, "Name", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    name.ellipsis = true;
    name.node().Place({0, 0.5f}, {152, -22}, {kWidth - 200, 72}, {0, 0.5f});
    m.textName = &name;
    top += 176 + theme::kSpace3;
    if (album) {
        m.TitleExists = &album_layout::Notice(root, "TitleExists", top, "PromoNoTracks", "This album has no tracks yet");
        // The notice's height is set aside for good at build time, so the step cards keep their
        // place whether it is shown or not.
        top += album_layout::kNoticeHeight + theme::kSpace2;
    }
    return {&root, &m, top};
}

}  // namespace

PrePromoManager& PrePromoManager::Build(ui::Node& panel) {
    // The scope is a named local so that it lasts until Build returns; as a temporary it would end
    // on this line.
    auto scope = panel.ui().Building();
    // The callbacks below run long after Build has returned, so they capture this pointer by value
    // and not a local.
    Game* game = &panel.ui().game();
    ui::Node& root = kit::Fill(panel, "Promotion");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    // Canvas 2 covers the phone's status bar: the energy spent here shows on a wallet of its own.
    // Named apart from the phone's own status bar and wallet.
    ui::Node& bar = kit::StatusBar(root);
    bar.Rename("PromoStatusBar");
    kit::WalletChips(bar).Rename("PromoWallet");

    // ---------------------------------------------------------------- the channel screen
    ui::Node& channels = kit::Fill(root, "PromoChannels", 0, 0, 0, theme::kStatusBarHeight);
    // This manager is made before the step screens because their back buttons capture it. It is
    // also the one Build returns.
    auto& m = channels.Add<PrePromoManager>();
    m.ActiveStart = 1;
    PrePromoManager* list = &m;
    // The buttons are switched off before the panel is left. The back action and all the channel
    // headers share this one function, so there is a single way out to maintain.
    const auto close = [game, list] {
        list->OffButtons();
        NextSceneManager::BackSceneD2(*game, panels::kPromotion);
    };
    channels.Add<kit::ClosesOnBack>(close);
    float top = theme::kSpace3;
    // All channels place their header and their tabs at the same offsets, one set over another, so
    // no more than one channel's pair may be active. The list starts below both.
    const float tabsTop = top + kit::kAppHeaderHeight + theme::kSpace3;
    const float listTop = tabsTop + theme::kTouch + theme::kSpace3;
    for (int s = 0; s < pre_promo::kChannels; ++s) {
        const ChannelLook& look = kLooks[static_cast<std::size_t>(s)];
        ui::Node& head = kit::Fill(channels, "Channel" + std::to_string(s));
        kit::AppHeader(head, kWidth, top, look.app.mark, look.app.accent, "", look.app.name, close);
        // The tabs hang on the channel screen and not on the header, so hiding a header leaves
        // them visible. That is why both nodes are hidden and recorded separately.
        ui::Node& tabs = channels.AddChild("Tabs" + std::to_string(s));
        tabs.Place({0.5f, 1}, {0, -tabsTop}, {kWidth, theme::kTouch}, {0.5f, 1});
        const auto chip = [&](const char* name, float x, const char* key, const char* english, std::function<void()> press) -> ui::Button& {
            ui::Node& c = tabs.AddChild(name);
            // x serves as anchor and pivot alike, so 0 holds a chip to the left edge and 1 to the
            // right. Each is kSpace1 narrower than half the width, which leaves a gap of twice
            // that between them.
            c.Place({x, 0.5f}, {0, 0}, {kWidth / 2 - theme::kSpace1, theme::kTouch}, {x, 0.5f});
            kit::Card(c, look.app.accent, theme::kChipRadius);
            ui::Text& t = kit::LocalLabel(c, "Label", key, english, theme::kBody, theme::kBackground);
            t.bold = true;
            t.wrap = false;
            t.node().SetStretch();
            ui::Button& b = c.Add<ui::Button>();
            b.onClick.AddListener(std::move(press));
            return b;
        };
        // The channel number is captured by value because s changes with each pass; the button has
        // to remember the channel it was made for.
        ui::Button& singles = chip("Singles", 0, "Singles", "Singles", [list, s] { list->Tab(s, false); });
        ui::Button& albums = chip("Albums", 1, "Albums", "Albums", [list, s] { list->Tab(s, true); });
        head.SetActive(false);
        tabs.SetActive(false);
        // The order of these appends is an index rule: channel s has its header at 2s and its tabs
        // at 2s + 1, and likewise its singles and albums buttons in ButtonsPromo. Channel 2
        // therefore uses 4 and 5. The last two lists hold one button per channel, at s itself.
        m.ObjPromo.push_back(&head);
        m.ObjPromo.push_back(&tabs);
        m.ButtonsPromo.push_back(&singles);
        m.ButtonsPromo.push_back(&albums);
        m.buttonSingles.push_back(&singles);
        m.buttonAlbums.push_back(&albums);
    }
    ui::Node& view = kit::Fill(channels, "List", theme::kMargin, 0, theme::kMargin, listTop);
    m.contentContainer = &kit::ScrollColumn(view, theme::kRowGap);
    ui::Node& empty = channels.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -(listTop + 160)}, {kWidth, 300}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:bolt", 112, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {112, 112}, {0.5f, 1});
    kit::LocalLabel(empty, "Line", "PromoNothing", "Nothing to promote here: songs in production and albums not out yet show up here.",
                    theme::kBody, theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -136}, {kWidth, 140}, {0.5f, 1});
    // The note lies over the list's area, so it starts hidden and is left to the manager through
    // emptyNote.
    empty.SetActive(false);
    m.emptyNote = &empty;
    // The channel screen has to go in first. It is screen 1, and the step screens that follow
    // become 2 to 9, the numbers the scene codes below are built from.
    m.Scenes.push_back(&channels);

    // ---------------------------------------------------------------- the step screens
    for (int t = 0; t < 8; ++t) {
        // The row of template t shows screen t + 2 (code 1, t + 2); its back button the list (t + 2, 1).
        const int back = (t + 2) * 10 + 1;
        // The tens digit names the screen being left and the units digit the one to show. Template
        // 3 is screen 5, so its back code is 51.
        StepScreen screen = BuildStepScreen(root, t, [list, back] { list->OnOffScene(back); });
        screen.root->SetActive(false);
        m.Scenes.push_back(screen.root);
        // The row code is the reverse trip, from screen 1 to screen t + 2: 12 for the first
        // template and 19 for the last. Eight templates are all that this form holds, as a ninth
        // would need a two-digit screen and give 20.
        const int code = 10 + t + 2;
        // A row maker is stored for each template and called later with a parent and a name, so it
        // captures its code by value. The code ties a row to the step screen of the same template.
        m.rowTemplates[static_cast<std::size_t>(t)] = [code](ui::Node& parent, const std::string& name) -> ui::Node& {
            ui::Node& row = PromoRow(parent, name);
            auto& rowManager = row.Add<PrePromoManager>();
            // Each row carries a manager of its own whose textName is that row's title, so a press
            // on the row works with the name it shows. PromoRow has to come first, since the title
            // is looked up among its children.
            rowManager.textName = &row.At("Title").Require<ui::Text>();
            PrePromoManager* r = &rowManager;
            row.Add<ui::Button>().onClick.AddListener([r, code] { r->SaveName(code); });
            return row;
        };

        // From here on s is the manager of this step screen, not the list's m. Its buttons, sheets
        // and inputs must be stored on s, because the step presses are called on it.
        PrePromoManager& s = *screen.m;
        const int channel = t / 2;
        const bool album = t % 2 == 1;
        // The ladder decides how many cards are made and what each costs. The looks and presses
        // built below are indexed by the same step without a bounds check, so both need at least
        // ladder.steps entries.
        const pre_promo::Ladder& ladder = album ? pre_promo::AlbumLadder(channel) : pre_promo::SingleLadder(channel);
        std::vector<StepLook> looks;
        std::vector<std::function<void()>> presses;
        switch (channel) {
            case pre_promo::kPhotoFeed:
                // The album's third snippet goes in before the date, so the same index can mean
                // different steps: step 3 is the release date for a single but the third snippet
                // for an album.
                looks = album ? std::vector<StepLook>{kAnnounce, kSnippet1, kSnippet2, kSnippet3, kDate}
                              : std::vector<StepLook>{kAnnounce, kSnippet1, kSnippet2, kDate};
                // k is captured by value because the loop changes it; s refers to the manager on
                // the screen, which stays the same for every step.
                for (int k = 0; k < ladder.steps; ++k)
                    presses.push_back(album ? std::function<void()>([&s, k] { s.UpPrePromoInstaALB(k); })
                                            : std::function<void()>([&s, k] { s.UpPrePromoInsta(k); }));
                break;
            case pre_promo::kVideoSite:
                looks = album ? std::vector<StepLook>{kHint, kStory, kTracks, kTeaser} : std::vector<StepLook>{kHint, kStory, kTeaser};
                // The loop stops one step short because the last one, the teaser, has its own
                // method. With a ladder of four steps, k runs from 0 to 2 and the teaser's press
                // lands at index 3, matching its look.
                for (int k = 0; k + 1 < ladder.steps; ++k)
                    presses.push_back(album ? std::function<void()>([&s, k] { s.UpPrePromoYtALB(k); })
                                            : std::function<void()>([&s, k] { s.UpPrePromoYt(k); }));
                // The step card passes -1, a value apart from the choices 1, 0 and -2 that the
                // teaser sheet passes to the same method.
                presses.push_back(album ? std::function<void()>([&s] { s.UPPrePromoYtALB4(-1); })
                                        : std::function<void()>([&s] { s.UPPrePromoYt3(-1); }));
                break;
            case pre_promo::kShortVideos:
                // Every step shares one look, and only the number in the title tells the cards
                // apart, so the ladder can change length without a new look.
                looks.assign(static_cast<std::size_t>(ladder.steps), kClip);
                for (int k = 0; k < ladder.steps; ++k)
                    presses.push_back(album ? std::function<void()>([&s, k] { s.UpPrePromoTTALB(k); })
                                            : std::function<void()>([&s, k] { s.UpPrePromoTT(k); }));
                break;
            default:
                looks.assign(static_cast<std::size_t>(ladder.steps), kPost);
                // The prompt's Post button calls these same methods with 10, so the step indexes
                // have to stay below 10 to be told apart from it.
                for (int k = 0; k < ladder.steps; ++k)
                    presses.push_back(album ? std::function<void()>([&s, k] { s.UPPrePromoTwitALB1(k); })
                                            : std::function<void()>([&s, k] { s.UPPrePromoTwit1(k); }));
                break;
        }
        // One button list per template, in template order: for each channel the single's list and
        // then the album's. Template 5 is buttonTTALB. An entry out of order would file a screen's
        // buttons under another channel or kind.
        static constexpr std::vector<ui::Button*> PrePromoManager::*kArrays[8] = {
            &PrePromoManager::buttonInst, &PrePromoManager::buttonInstALB, &PrePromoManager::buttonYt, &PrePromoManager::buttonYtALB,
            &PrePromoManager::buttonTT,   &PrePromoManager::buttonTTALB,   &PrePromoManager::buttonTwit, &PrePromoManager::buttonTwitALB};
        std::vector<ui::Button*>& buttons = s.*kArrays[t];
        float y = screen.top;
        for (int k = 0; k < ladder.steps; ++k) {
            // Cost, look and press are all taken at index k, and the button is appended in the
            // same pass, so buttons[k] is the button of step k.
            ui::Button& b = StepCard(*screen.root, k, y, looks[static_cast<std::size_t>(k)], ladder.costs[static_cast<std::size_t>(k)]);
            b.onClick.AddListener(presses[static_cast<std::size_t>(k)]);
            buttons.push_back(&b);
            y += kStepHeight + theme::kSpace2;
        }

        if (channel == pre_promo::kVideoSite) {
            // The teaser: a cover of one's own, or the default one.
            const auto teaser = [&s, album](int choice) {
                // The album flag is fixed when the screen is built, so the sheet's buttons pass
                // only a choice: 1 for a cover of one's own, 0 for the default one, -2 for closing
                // without either.
                if (album) s.UPPrePromoYtALB4(choice);
                else s.UPPrePromoYt3(choice);
            };
            // The dimmed layer and the back action both send -2, as the cross in the corner does,
            // so every way of closing takes the same path through the manager.
            ui::Node& card = Sheet(*screen.root, "Teaser", 560, [teaser] { teaser(-2); });
            SheetTitle(card, "PromoTeaser", "Teaser video");
            kit::LocalLabel(card, "Line", "PromoTeaserQuestion", "It comes out at once. Give it a cover of your own?", theme::kBody,
                            theme::kTextSecondary, ui::TextAnchor::UpperLeft)
                .node()
                .Place({0, 1}, {kInner, -144}, {kWidth - 2 * kInner, 110}, {0, 1});
            ui::Button& withCover = kit::PrimaryButton(card, "WithCover", "PromoWithCover", "Pick a cover");
            // The buttons are stacked from the bottom edge: the default one rests on the padding,
            // and this one sits above its full height and a gap. Half its own height is added
            // because the offset is to its middle.
            withCover.node().Place({0.5f, 0}, {0, kInner + theme::kSecondaryButton + theme::kSpace3 + theme::kPrimaryButton / 2},
                                   {kWidth - 2 * kInner, theme::kPrimaryButton});
            withCover.onClick.AddListener([teaser] { teaser(1); });
            ui::Button& plain = kit::SecondaryButton(card, "DefaultCover", "PromoDefaultCover", "Default cover");
            plain.node().Place({0.5f, 0}, {0, kInner + theme::kSecondaryButton / 2}, {kWidth - 2 * kInner, theme::kSecondaryButton});
            plain.onClick.AddListener([teaser] { teaser(0); });
            ui::Button& x = kit::IconButton(card, "Close", "fa:xmark", theme::kTouch);
            x.node().Place({1, 1}, {-kInner - theme::kTouch / 2, -32 - theme::kTouch / 2}, {theme::kTouch, theme::kTouch});
            x.onClick.AddListener([teaser] { teaser(-2); });
            // On a step screen's manager, Scenes holds this sheet and not a screen, so its indexes
            // mean something else than those of the channel screen's list.
            s.Scenes.push_back(card.Parent());
            // The studio's teaser operations read the promoted name from this screen.
            auto& studio = screen.root->Add<VideoCreator>();
            // Both components share one text node, so the name can't differ between them.
            // BuildStepScreen has already set textName; copied any earlier, the pointer would not
            // yet lead to it.
            studio.TextName = s.textName;
            s.videoCreator = &studio;
        }

        if (channel == pre_promo::kMicroblog) {
            PrePromoManager* sp = &s;
            // The dimmed layer, the back action and the Cancel button all end in OffTexttwit, so
            // whatever has to be tidied up when the prompt closes belongs there.
            ui::Node& card = Sheet(*screen.root, "Prompt", 640, [sp] { sp->OffTexttwit(); });
            SheetTitle(card, "PromoPostTitle", "Your post");
            ui::Node& field = card.AddChild("Input");
            field.Place({0.5f, 1}, {0, -150}, {kWidth - 2 * kInner, 220}, {0.5f, 1});
            auto& fieldCard = kit::Card(field, theme::kSurface, theme::kChipRadius);
            fieldCard.outline = theme::kOutline;
            fieldCard.outlineColor = theme::kLine;
            auto& input = field.Add<ui::InputField>();
            // The field itself holds the post to 280 characters, so the limit applies while typing
            // and not when Post is pressed.
            input.characterLimit = 280;
            ui::Text& typed = kit::Label(field, "Text", "", theme::kBody, theme::kText, ui::TextAnchor::UpperLeft);
            typed.node().SetStretch(theme::kSpace3, theme::kSpace3, theme::kSpace3, theme::kSpace3);
            ui::Text& hint = kit::LocalLabel(field, "Placeholder", "PromoPostHint", "What do you want to say?", theme::kBody,
                                             PrePromoManager::kPlaceholderGrey, ui::TextAnchor::UpperLeft);
            // The hint has the same insets as the typed text, so the first letter appears where
            // the hint began.
            hint.node().SetStretch(theme::kSpace3, theme::kSpace3, theme::kSpace3, theme::kSpace3);
            // What the player types is shown as typed, never read as markup.
            input.textComponent = &typed;
            input.placeholder = &hint;
            typed.SetRichText(false);
            s.InputTwit = &input;
            // The cost is left empty here because the prompt is shared by all the steps of this
            // screen; TwitEnergy gives the manager access to it. The sprite sheet is set now so
            // that an energy sprite tag in the text can be drawn.
            ui::Text& cost = kit::Label(card, "Energy", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
            cost.spriteSheet = "energy";
            cost.node().Place({0, 0}, {kInner, kInner + theme::kPrimaryButton / 2}, {240, 80}, {0, 0.5f});
            s.TwitEnergy = &cost;
            ui::Button& post = kit::PrimaryButton(card, "Post", "PromoPostSend", "Post");
            post.node().Place({1, 0}, {-kInner, kInner + theme::kPrimaryButton / 2}, {360, theme::kPrimaryButton}, {1, 0.5f});
            // 10 marks a call from the prompt, where the step cards pass their own index. The step
            // itself isn't passed, so the manager has to know it from the earlier press.
            post.onClick.AddListener([sp, album] {
                if (album) sp->UPPrePromoTwitALB1(10);
                else sp->UPPrePromoTwit1(10);
            });
            ui::Button& cancel = kit::SecondaryButton(card, "Cancel", "Cancel", "Cancel");
            // The offset is the padding plus the 360 units of the Post button and a gap, so a
            // change to that button's width has to be repeated here.
            cancel.node().Place({1, 0}, {-kInner - 360 - theme::kSpace2, kInner + theme::kPrimaryButton / 2}, {300, theme::kSecondaryButton},
                                {1, 0.5f});
            cancel.onClick.AddListener([sp] { sp->OffTexttwit(); });
            // The whole sheet is stored, dimmed layer included, so that showing or hiding the
            // prompt never leaves the layer behind.
            s.InputTextTwit = card.Parent();
        }
    }
    // The caller gets the manager of the channel screen; the step screens are reached through its
    // Scenes.
    return m;
}
