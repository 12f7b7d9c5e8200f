// DailyAdsManager: the ad-campaign app's panels as the player sees them.
//
// Node names a player presses: "Campaigns" (Header/Back, Header/HelpButton, List, New),
// "Kinds" (Single, Album, Video), "Releases" (List), "NewCampaign" and "Figures" (Body/Content:
// ChoiceK/Previous, ChoiceK/Next, Budget/Input, then Start, or Save and End), "Help" (Card/Close).
#include <array>
#include <string>
#include <utility>

#include "core/Kit.h"
#include "core/Theme.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "promotion/DailyAdsManager.h"

namespace {

// The ad app's whole node tree is built once: six panels, stored in GameObj, with their buttons
// wired to the manager or to the component on their own panel. The helpers lay out what panels
// share, and Targeting serves both the new campaign and the running one by filling the
// TargetingPanel pointers it is given. Build must therefore call Targeting before it attaches a
// budget listener. Rows are not built here: the two lists get factories that make a row on
// request. Panels start hidden except the campaign list.
constexpr const char* kMark = "app-reachpad";
constexpr const char* kBrand = "Reachpad";
constexpr float kRow = 140;
constexpr float kSelector = theme::kTouch;
constexpr float kStat = 132;
constexpr float kHelpCard = 860;

// A panel of the app under its header; `key` titles it (empty: the brand).
ui::Node& AppPanel(ui::Node& app, const std::string& name, float W, float top, const char* key, const char* english,
                   std::function<void()> back) {
    ui::Node& panel = kit::Fill(app, name);
    panel.Add<ui::Image>().SetColor(theme::kBackground);
    kit::AppHeader(panel, W, top, kMark, theme::kAppAds, key, english, std::move(back));
    // Hidden from the start, so a new panel does not cover the others; Build switches the first
    // one back on.
    panel.SetActive(false);
    return panel;
}

// The one place that knows where content begins below the header, so lists, bodies and the kind
// cards start at the same height.
float BodyTop(float top) { return top + kit::kAppHeaderHeight + theme::kSpace3; }

// A list under the header, down to `bottom` above the panel's foot, with its note for an empty list.
ui::Node& ListView(ui::Node& panel, float W, float top, float bottom, const char* icon, const char* key, const char* english,
                   ui::Node** empty) {
    ui::Node& view = panel.AddChild("List");
    // Anchored to the panel's top and bottom edges, the view grows with the panel, and its size
    // delta is a negative amount: the part taken off for the header and for `bottom`. With the
    // pivot at the top, the position then moves it down below the header.
    view.SetAnchors({0.5f, 0}, {0.5f, 1});
    view.SetPivot({0.5f, 1});
    view.SetSizeDelta({W, -(BodyTop(top) + bottom)});
    view.SetAnchoredPosition({0, -BodyTop(top)});
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap, {0, 0, 0, theme::kSpace3});
    // The note is a child of the panel, not of the scrolling content, so it does not count as a
    // row and stays when the rows are replaced.
    ui::Node& note = panel.AddChild("Empty");
    note.Place({0.5f, 1}, {0, -(BodyTop(top) + theme::kSpace6)}, {W, 300}, {0.5f, 1});
    kit::Icon(note, "Icon", icon, 96, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {96, 96}, {0.5f, 1});
    kit::LocalLabel(note, "Line", key, english, theme::kBody, theme::kTextSecondary).node().Place({0.5f, 1}, {0, -120}, {W, 160}, {0.5f, 1});
    // Starts hidden and goes out through `empty`, which must not be null, so the list component
    // can show it.
    note.SetActive(false);
    *empty = &note;
    return content;
}

// A row of a list: its title, a second text at the right or below, pressable.
ui::Node& RowCard(ui::Node& parent, const std::string& name, float W) {
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({W, kRow});
    // The scrolling column takes a row's height from its layout element, so the height is given
    // here as well as in the size.
    row.Add<ui::LayoutElement>().preferredHeight = kRow;
    kit::Card(row, theme::kSurface, theme::kChipRadius);
    // The button comes without a listener, because the row does not yet know which entry it will
    // show.
    row.Add<ui::Button>();
    return row;
}

// A campaign row: the title, its efficiency once charged, and the efficiency as a meter.
std::function<ui::Node&(ui::Node&, const std::string&)> CampaignRow(float W) {
    // W is captured by value: the factory is stored in the list and called long after Build has
    // returned.
    return [W](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = RowCard(parent, name, W);
        constexpr float kPercent = 120;
        ui::Text& title = kit::Label(row, "Title", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        title.bold = true;
        title.wrap = false;
        title.ellipsis = true;
        // The width leaves out both margins and the 120 of the percentage, so a long title ends in
        // an ellipsis before it reaches the figure.
        title.node().Place({0, 1}, {theme::kSpace3, -theme::kSpace2}, {W - 2 * theme::kSpace3 - kPercent, 60}, {0, 1});
        ui::Text& percent = kit::Label(row, "Percent", "?%", theme::kBody, theme::kAppAds, ui::TextAnchor::MiddleRight);
        percent.tabularFigures = true;
        percent.node().Place({1, 1}, {-theme::kSpace3, -theme::kSpace2}, {kPercent, 60}, {1, 1});
        ui::Node& meter = row.AddChild("Efficiency");
        meter.Place({0.5f, 0}, {0, theme::kSpace4}, {W - 2 * theme::kSpace3, 16}, {0.5f, 0});
        // The meter and its fill take no raycasts, so a press on them still reaches the row's
        // button.
        kit::Card(meter, theme::kLine, 8).raycastTarget = false;
        ui::Node& fill = meter.AddChild("Fill");
        // Pinned to the left edge with no width of its own; the slider below stretches it through
        // fillRect.
        fill.SetAnchors({0, 0}, {0, 1});
        fill.SetSizeDelta({0, 0});
        kit::Card(fill, theme::kAppAds, 8).raycastTarget = false;
        // The range is 0 to 100 so an efficiency can be set as it is, with no scaling.
        auto& slider = meter.Add<ui::Slider>();
        slider.minValue = 0;
        slider.maxValue = 100;
        slider.fillRect = &fill;
        // It is a display and not a control, so the player cannot drag it.
        slider.SetInteractable(false);
        slider.SetValueWithoutNotify(0);
        return row;
    };
}

// A release row: the title over its release date.
std::function<ui::Node&(ui::Node&, const std::string&)> ReleaseRow(float W) {
    return [W](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = RowCard(parent, name, W);
        // The 56 kept free is the chevron's 40 plus a gap of 16.
        const float width = W - 2 * theme::kSpace3 - 56;
        ui::Text& title = kit::Label(row, "Title", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        title.bold = true;
        title.wrap = false;
        title.ellipsis = true;
        // Measured from the row's middle, the title reaches from 52 above to 4 below and the
        // second line from 6 to 50 below, so the two stay apart inside the row's 140.
        title.node().Place({0, 0.5f}, {theme::kSpace3, 24}, {width, 56}, {0, 0.5f});
        ui::Text& line = kit::Label(row, "Line", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        line.node().Place({0, 0.5f}, {theme::kSpace3, -28}, {width, 44}, {0, 0.5f});
        kit::Icon(row, "Chevron", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-theme::kSpace3 - 20, 0}, {40, 40});
        return row;
    };
}

// A block of a scrolling body, of a fixed height.
ui::Node& Block(ui::Node& body, const std::string& name, float W, float height) {
    ui::Node& n = body.AddChild(name);
    n.SetSizeDelta({W, height});
    // Without a preferred height the scrolling column would have nothing to size the block by, as
    // its children are placed inside it and do not push it open.
    n.Add<ui::LayoutElement>().preferredHeight = height;
    return n;
}

// The scrolling body of a set-up panel, under its header.
ui::Node& Body(ui::Node& panel, float W, float top) {
    ui::Node& view = panel.AddChild("Body");
    view.SetAnchors({0.5f, 0}, {0.5f, 1});
    view.SetPivot({0.5f, 1});
    // Unlike a list, the body runs to the panel's foot: its buttons are blocks inside it and
    // scroll along with the rest.
    view.SetSizeDelta({W, -BodyTop(top)});
    view.SetAnchoredPosition({0, -BodyTop(top)});
    return kit::ScrollColumn(view, theme::kSpace2, {0, 0, 0, theme::kSpace5});
}

// The release's name and genre at the top of a set-up panel.
ui::Text& ReleaseLine(ui::Node& body, float W) {
    ui::Text& t = kit::Label(Block(body, "Release", W, 72), "Text", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    t.bold = true;
    t.wrap = false;
    t.ellipsis = true;
    t.node().SetStretch();
    return t;
}

// The three point selectors, the remaining points, the budget entry and the screenings.
void Targeting(ui::Node& body, float W, TargetingPanel& p, std::function<void(int)> next, std::function<void(int)> previous) {
    // Besides building nodes, this sets displayText, TotalPointsTxt, budget and Screenings in `p`.
    // The panel's own code works through those pointers, so nothing may use them before this has
    // run.
    Game& g = body.ui().game();
    const auto& texts = DailyAdsManager::Selection(g).LocalizeTexts;
    static constexpr std::array<std::array<const char*, 2>, 3> kChoices{
        {{"AdsChoice1", "Loyal fans"}, {"AdsChoice2", "Genre listeners"}, {"AdsChoice3", "Wide audience"}}};
    for (int i = 0; i < 3; ++i) {
        // Node names count from 1 while the callbacks get `i` from 0, so a press in "Choice1"
        // reports selector 0.
        ui::Node& row = Block(body, "Choice" + std::to_string(i + 1), W, kSelector);
        kit::Card(row, theme::kSurface, theme::kChipRadius);
        const auto& c = kChoices[static_cast<std::size_t>(i)];
        kit::LocalLabel(row, "Caption", c[0], c[1], theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft)
            .node()
            .Place({0, 0.5f}, {theme::kSpace3, 0}, {W - 3 * kSelector - theme::kSpace3, kSelector}, {0, 0.5f});
        // Three squares of kSelector stand at the right edge: minus two squares in, the value one
        // square in, plus at the edge. The caption's width leaves those three out.
        ui::Button& minus = kit::IconButton(row, "Previous", "fa:minus", kSelector);
        minus.node().Place({1, 0.5f}, {-2 * kSelector, 0}, {kSelector, kSelector}, {1, 0.5f});
        // The callback is copied into the listener, because the parameter is gone once Targeting
        // returns.
        minus.onClick.AddListener([previous, i] { previous(i); });
        ui::Text& value = kit::Label(row, "Value", "1", theme::kHeading, theme::kAppAds);
        value.bold = true;
        value.tabularFigures = true;
        value.node().Place({1, 0.5f}, {-kSelector, 0}, {kSelector, kSelector}, {1, 0.5f});
        ui::Button& plus = kit::IconButton(row, "Next", "fa:plus", kSelector);
        plus.node().Place({1, 0.5f}, {0, 0}, {kSelector, kSelector}, {1, 0.5f});
        plus.onClick.AddListener([next, i] { next(i); });
        p.displayText[static_cast<std::size_t>(i)] = &value;
    }
    // The opening 7 agrees with the three values of 1 above: 10 points less 3 already placed. Both
    // have to change together if the selectors start elsewhere.
    ui::Text& points = kit::Label(Block(body, "Points", W, 56), "Text", texts[0] + ": 7", theme::kBody,
                                  {150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1}, ui::TextAnchor::MiddleLeft);
    points.node().SetStretch();
    p.TotalPointsTxt = &points;

    // The height is 60 for the caption, the input's own height and a gap, so the caption at the
    // top and the input at the bottom do not overlap.
    ui::Node& card = Block(body, "Budget", W, 60 + theme::kPrimaryButton + theme::kSpace2);
    kit::LocalLabel(card, "Caption", "AdsDailyBudget", "Daily budget", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0, 1}, {0, 0}, {W, 52}, {0, 1});
    ui::Node& field = card.AddChild("Input");
    field.Place({0.5f, 0}, {0, 0}, {W, theme::kPrimaryButton}, {0.5f, 0});
    auto& fieldCard = kit::Card(field, theme::kRaised, theme::kChipRadius);
    fieldCard.outline = theme::kOutline;
    fieldCard.outlineColor = theme::kLine;
    auto& input = field.Add<ui::InputField>();
    ui::Text& typed = kit::Label(field, "Text", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    typed.wrap = false;
    typed.tabularFigures = true;
    // Typed characters are shown as they are, so markup entered by the player is not interpreted.
    typed.SetRichText(false);
    typed.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    ui::Text& hint = kit::Label(field, "Placeholder", "$0", theme::kHeading, theme::kTextDisabled, ui::TextAnchor::MiddleLeft);
    hint.wrap = false;
    hint.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    // The field draws through these two labels, so both must exist before they are linked; "$0"
    // shows while the text is empty.
    input.textComponent = &typed;
    input.placeholder = &hint;
    // No listener is added here, since the two panels that share this code react to an edit with
    // different methods.
    p.budget = &input;

    ui::Text& screenings = kit::Label(Block(body, "Screenings", W, 56), "Text", texts[1] + ": 0/d", theme::kBody, {1, 1, 1, 1},
                                      ui::TextAnchor::MiddleLeft);
    screenings.tabularFigures = true;
    screenings.node().SetStretch();
    p.Screenings = &screenings;
}

// A full-width button at the foot of a body.
ui::Button& FootButton(ui::Node& body, const std::string& name, float W, bool primary, const char* key, const char* english) {
    // The block takes the name with "Place" added and the button keeps the plain one, so "Start"
    // is found inside "StartPlace".
    ui::Node& block = Block(body, name + "Place", W, primary ? theme::kPrimaryButton : theme::kSecondaryButton);
    ui::Button& b = primary ? kit::PrimaryButton(block, name, key, english) : kit::SecondaryButton(block, name, key, english);
    b.node().SetStretch();
    return b;
}

}  // namespace

DailyAdsManager& DailyAdsManager::Build(ui::Node& app, float W, float top, std::function<void()> back) {
    // Held in a named variable so the building scope lasts until Build returns; a temporary would
    // end on this line.
    auto scope = app.ui().Building();
    Game& g = app.ui().game();
    // Comes ahead of the panels, because Targeting and the figures read LocalizeTexts at positions
    // 0 to 2 while they are being built.
    BuildTexts(g);
    auto& m = app.Add<DailyAdsManager>();
    // Listeners copy this pointer. The component sits on `app`, the parent of the panels, so it
    // has to stay there for as long as they can be pressed.
    DailyAdsManager* a = &m;

    // 0: the running campaigns.
    {
        // The caller's `back` is moved into this header, so it is spent here; the other headers
        // lead to a previous panel inside the app.
        ui::Node& panel = AppPanel(app, "Campaigns", W, top, "", kBrand, std::move(back));
        panel.SetActive(true);
        ui::Button& help = kit::IconButton(panel.At("Header"), "HelpButton", "fa:circle-question", theme::kTouch);
        help.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
        help.onClick.AddListener([a] { a->OnOffHelp(1); });
        auto& list = panel.Add<CampaignList>();
        list.app = a;
        // The list stops short of the foot by the height of the "New" button and a margin on
        // either side of it, so the last row is not hidden behind the button.
        list.contentContainer2 = &ListView(panel, W, top, theme::kPrimaryButton + 2 * theme::kSpace4, "fa:fire", "AdsNoCampaigns",
                                           "No campaign runs yet. Start one for a release of the last 28 days.", &list.emptyNote);
        // The factory is handed over, not a finished row, so the list can make as many rows as
        // there are campaigns.
        list.songPrefab2 = CampaignRow(W);
        ui::Button& start = kit::PrimaryButton(panel, "New", "AdsNewCampaign", "New campaign");
        start.node().Place({0.5f, 0}, {0, theme::kSpace4}, {W, theme::kPrimaryButton}, {0.5f, 0});
        start.onClick.AddListener([a] { a->OnOffChoiceCampaign(); });
        m.GameObj[kList] = &panel;
    }
    // 1: what kind of release.
    {
        // Going back uses the same call as the "New" button that leads here, so one method has to
        // handle both directions.
        ui::Node& panel = AppPanel(app, "Kinds", W, top, "AdsWhatToAdvertise", "What to advertise", [a] { a->OnOffChoiceCampaign(); });
        static constexpr std::array<std::array<const char*, 6>, 3> kChoices{{
            {"Single", "fa:music", "Single", "Single", "AdsSingleLine", "A single out in the last 28 days"},
            {"Album", "fa:compact-disc", "Album", "Album", "AdsAlbumLine", "An album out in the last 28 days"},
            {"Video", "fa:video", "Video", "Video", "AdsVideoLine", "A video out in the last 28 days"},
        }};
        // Runs parallel to kChoices: entry k is the status passed on for card k, so the two must
        // keep the same order. These lower-case words are values for the code, while the table's
        // captions are for display.
        const char* status[3] = {"single", "album", "video"};
        float y = BodyTop(top);
        for (std::size_t k = 0; k < kChoices.size(); ++k) {
            const auto& kind = kChoices[k];
            constexpr float kH = 176;
            ui::Node& card = panel.AddChild(kind[0]);
            // `y` counts downward from the panel's top and is negated for placing. After each card
            // it grows by 176 plus the gap, so a fourth entry in the table would simply land below
            // the third.
            card.Place({0.5f, 1}, {0, -y}, {W, kH}, {0.5f, 1});
            kit::Card(card);
            kit::Icon(card, "Icon", kind[1], 64, theme::kAppAds).node().Place({0, 0.5f}, {72, 0}, {64, 64});
            ui::Text& title = kit::LocalLabel(card, "Title", kind[2], kind[3], theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
            title.bold = true;
            title.node().Place({0, 0.5f}, {140, 28}, {W - 200, 60}, {0, 0.5f});
            kit::LocalLabel(card, "Line", kind[4], kind[5], theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
                .node()
                .Place({0, 0.5f}, {140, -32}, {W - 200, 48}, {0, 0.5f});
            // Made per card and captured by value, so the listener keeps its own status after the
            // loop has moved on.
            const Text s(status[k]);
            card.Add<ui::Button>().onClick.AddListener([a, s] { a->OnOffChoiceObj(s); });
            y += kH + theme::kCardGap;
        }
        m.GameObj[kKinds] = &panel;
    }
    // 2: the releases of that kind.
    {
        // The status is read when the header is pressed, not when the panel is built, so going
        // back passes the kind that is selected at that moment.
        ui::Node& panel = AppPanel(app, "Releases", W, top, "AdsChooseRelease", "Choose a release",
                                   [a, &g] { a->OnOffChoiceObj(Selection(g).status); });
        auto& list = panel.Add<CampaignReleases>();
        list.app = a;
        list.contentContainer = &ListView(panel, W, top, theme::kSpace4, "fa:calendar", "AdsNoReleases",
                                          "Nothing of this kind came out in the last 28 days without a campaign.", &list.emptyNote);
        list.songPrefab = ReleaseRow(W);
        // The manager keeps a direct pointer to this component as well as to its panel.
        m.releases = &list;
        m.GameObj[kReleases] = &panel;
    }
    // 3: a new campaign.
    {
        ui::Node& panel = AppPanel(app, "NewCampaign", W, top, "AdsNewCampaign", "New campaign", [a] { a->OffSettingCampaign(); });
        auto& p = panel.Add<NewCampaign>();
        p.app = a;
        ui::Node& body = Body(panel, W, top);
        p.SongName = &ReleaseLine(body, W);
        // The listeners take a copy of this pointer, since the reference `p` belongs to this block
        // while the component lives on the panel.
        NewCampaign* q = &p;
        Targeting(body, W, p, [q](int i) { q->Next(i); }, [q](int i) { q->Previous(i); });
        // Has to follow Targeting, which is what sets `budget`.
        p.budget->onValueChanged.AddListener([q](const std::string& t) { q->Screening(t); });
        FootButton(body, "Start", W, true, "AdsStart", "Start campaign").onClick.AddListener([q] { q->NewSingleCampaign(); });
        m.GameObj[kNew] = &panel;
    }
    // 4: a running campaign's figures and its changes.
    {
        ui::Node& panel = AppPanel(app, "Figures", W, top, "AdsCampaign", "Campaign", [a] { a->OffStatCampaign(); });
        auto& p = panel.Add<CampaignStat>();
        p.app = a;
        ui::Node& body = Body(panel, W, top);
        p.SongName2 = &ReleaseLine(body, W);
        // Two rows of figures with one gap between them; the grid below relies on exactly this
        // height.
        ui::Node& stats = Block(body, "Stats", W, 2 * kStat + theme::kSpace2);
        // Three columns share the width left after two gaps.
        const float cell = (W - 2 * theme::kSpace2) / 3;
        // Entries 0 and 3 are blank because those cells take their caption from LocalizeTexts; the
        // blanks keep the other captions at their own index.
        const std::array<std::array<const char*, 2>, 6> captions{{{"", ""},
                                                                  {"Screenings", "Screenings"},
                                                                  {"AdsSpent", "Spent"},
                                                                  {"", ""},
                                                                  {"Screenings", "Screenings"},
                                                                  {"AdsEfficiency", "Efficiency"}}};
        for (std::size_t k = 0; k < 6; ++k) {
            ui::Node& stat = stats.AddChild("Stat" + std::to_string(k));
            // The remainder picks the column and the whole division the row: k = 4 is column 1 of
            // row 1, so it sits one cell and a gap to the right and 132 and a gap down.
            const float x = static_cast<float>(k % 3) * (cell + theme::kSpace2);
            const float y = static_cast<float>(k / 3) * (kStat + theme::kSpace2);
            stat.Place({0, 1}, {x, -y}, {cell, kStat}, {0, 1});
            kit::Card(stat, theme::kSurface, theme::kChipRadius);
            ui::Text& value = kit::Label(stat, "Value", "", theme::kHeading, k == 2 ? theme::kLoss : theme::kText);
            value.bold = true;
            value.wrap = false;
            // With wrapping off, a long figure shrinks to fit its cell, down to the smallest size
            // set on the next line.
            value.autoSize = true;
            value.minFontSize = theme::kTiny;
            value.tabularFigures = true;
            value.node().Place({0.5f, 1}, {0, -theme::kSpace2}, {cell - theme::kSpace3, 60}, {0.5f, 1});
            // The auditions' captions follow the campaign's kind, so they are set, not localised.
            const bool audit = k == 0 || k == 3;
            ui::Text& caption = audit ? kit::Label(stat, "Caption", DailyAdsManager::Selection(g).LocalizeTexts[2], theme::kTiny, theme::kTextSecondary)
                                      : kit::LocalLabel(stat, "Caption", captions[k][0], captions[k][1], theme::kTiny, theme::kTextSecondary);
            caption.wrap = false;
            caption.autoSize = true;
            caption.minFontSize = 18;
            caption.node().Place({0.5f, 0}, {0, theme::kSpace2}, {cell - theme::kSpace3, 40}, {0.5f, 0});
            // Stored by position, so code that fills the figures depends on this order: 2 is the
            // amount spent and 5 the efficiency.
            p.statText[k] = &value;
            // Cells 0 and 3 map to auditText 0 and 1, which lets the panel reword them later.
            if (audit) p.auditText[k == 0 ? 0 : 1] = &caption;
        }
        CampaignStat* q = &p;
        // The same controls as for a new campaign, but bound to this panel's own methods, so edits
        // here work on CampaignStat and leave NewCampaign's selectors alone.
        Targeting(body, W, p, [q](int i) { q->NextStat(i); }, [q](int i) { q->PreviousStat(i); });
        p.budget->onValueChanged.AddListener([q](const std::string& t) { q->Screening2(t); });
        FootButton(body, "Save", W, true, "AdsSave", "Save changes").onClick.AddListener([q] { q->UpdateSingleCampaign(); });
        FootButton(body, "End", W, false, "AdsEnd", "End campaign").onClick.AddListener([q] { q->ClearCampaign(); });
        m.GameObj[kFigures] = &panel;
    }
    // 5: the help, over the list.
    {
        // Added as the last child so that it is drawn over the panels built before it. It has no
        // app header, hence the plain fill and a dimming image.
        ui::Node& panel = kit::Fill(app, "Help");
        panel.Add<ui::Image>().SetColor(theme::kDim);
        // The back action makes the same call as the "Close" button, so both ways out leave the
        // same state; 0 closes and the list's help button passes 1.
        panel.Add<kit::ClosesOnBack>([a] { a->OnOffHelp(0); });
        ui::Node& card = panel.AddChild("Card");
        card.Place({0.5f, 0.5f}, {0, 0}, {W, kHelpCard});
        kit::Card(card, theme::kRaised);
        ui::Text& title = kit::LocalLabel(card, "Title", "Important", "Important", theme::kTitle, theme::kAppAds);
        title.bold = true;
        title.node().Place({0.5f, 1}, {0, -theme::kSpace4}, {W - 2 * theme::kSpace4, 72}, {0.5f, 1});
        // The text begins below the 72 of the title and its margins. Its height takes off 72
        // twice, three margins and the button, so it ends above "Close"; a longer help text needs
        // a larger kHelpCard.
        kit::LocalLabel(card, "Body", "DailyAdsHelp",
                        "Spread 10 points over the three audiences: the closer they come to what the release's genre wants, the "
                        "higher the efficiency and the more auditions each screening brings. Every $1 of the daily budget buys 125 "
                        "screenings, 250 for a video. The budget is charged each day while your money lasts; a campaign ends by "
                        "itself four weeks after its release.",
                        theme::kBody, theme::kText, ui::TextAnchor::UpperLeft)
            .node()
            .Place({0.5f, 1}, {0, -(theme::kSpace4 + 72 + theme::kSpace3)}, {W - 2 * theme::kSpace4, kHelpCard - 2 * 72 - 3 * theme::kSpace4 - theme::kSecondaryButton}, {0.5f, 1});
        ui::Button& close = kit::SecondaryButton(card, "Close", "Close", "Close");
        close.node().Place({0.5f, 0}, {0, theme::kSpace4}, {W - 2 * theme::kSpace4, theme::kSecondaryButton}, {0.5f, 0});
        close.onClick.AddListener([a] { a->OnOffHelp(0); });
        panel.SetActive(false);
        m.GameObj[kHelp] = &panel;
    }
    // The component belongs to the `app` node, so the caller gets a reference to use and nothing
    // to delete.
    return m;
}
