// The tours screen's layout: the cards, the planner's four steps and the preview.
#include <array>

#include "career/ToursManager.h"
#include "core/Kit.h"
#include "core/Theme.h"
#include "core/TitleRule.h"
#include "platform/ui/Ui.h"

namespace {

// Every full-width card and button row is 984 units wide. With kInner as the margin on both sides,
// the content of a card is 984 - 2 * 32 = 920 wide.
constexpr float kWidth = 984;
constexpr float kHeader = 120;
constexpr float kInner = 32;

// The top is measured down from the parent's upper edge, so it goes in negated, and the block is
// centred with its pivot on its own top edge. With card false the node has no background, for a
// block that only groups children. The background is no raycast target, so it does not take
// presses meant for what lies around or on it.
ui::Node& Block(ui::Node& parent, const std::string& name, float top, float height, bool card = true) {
    ui::Node& n = parent.AddChild(name);
    n.Place({0.5f, 1}, {0, -top}, {kWidth, height}, {0.5f, 1});
    if (card) kit::Card(n).raycastTarget = false;
    return n;
}

// Adds a text with no words yet, placed like a Block: centred, top measured down from the parent's
// edge. The default width is the 920 units inside a card's margins. A left-aligned caption and a
// right-aligned Line at the same top therefore share one row, as on the planned card.
ui::Text& Line(ui::Node& parent, const std::string& name, float top, float height, float size, ui::Color color,
               ui::TextAnchor align = ui::TextAnchor::MiddleLeft, float width = kWidth - 2 * kInner) {
    ui::Text& t = kit::Label(parent, name, "", size, color, align);
    t.node().Place({0.5f, 1}, {0, -top}, {width, height}, {0.5f, 1});
    return t;
}

// Prev, label, next across a card; returns the label and the two arrows.
struct Carousel {
    // These pointers do not own anything: the widgets belong to the node tree under the card.
    // Build copies them into the manager's members at its end.
    ui::Text* text;
    ui::Button* previous;
    ui::Button* next;
};
// The arrows get no listeners here; Build attaches them once it holds the returned pointers. The
// caption hangs from the top of the 220-high card, while the arrows and the value stand on its
// bottom margin.
Carousel MakeCarousel(ui::Node& parent, const std::string& name, float top, const char* key, const char* english) {
    ui::Node& card = Block(parent, name, top, 220);
    kit::LocalLabel(card, "Caption", key, english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0.5f, 1}, {0, -kInner}, {kWidth - 2 * kInner, 44}, {0.5f, 1});
    ui::Button& prev = kit::IconButton(card, "Previous", "fa:chevron-left");
    prev.node().Place({0, 0}, {kInner, kInner}, {theme::kTouch, theme::kTouch}, {0, 0});
    ui::Button& next = kit::IconButton(card, "Next", "fa:chevron-right");
    next.node().Place({1, 0}, {-kInner, kInner}, {theme::kTouch, theme::kTouch}, {1, 0});
    ui::Text& value = kit::Label(card, "Value", "", theme::kHeading, theme::kText);
    value.bold = true;
    // The value shares its row with two arrows and comes in several languages, so a long one
    // shrinks to fit, down to the caption size.
    value.autoSize = true;
    value.minFontSize = theme::kCaption;
    // The width leaves out, on each side, the margin, one arrow and a gap, so a centred value
    // cannot run under the arrows.
    value.node().Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * (kInner + theme::kTouch + theme::kSpace2), theme::kTouch}, {0.5f, 0});
    return {&value, &prev, &next};
}

// A step's two buttons at the bottom: back and next.
std::pair<ui::Button*, ui::Button*> StepButtons(ui::Node& step, const char* nextKey, const char* nextEnglish) {
    // Two halves and one kSpace3 gap make up kWidth. Each button is centred (half + kSpace3) / 2
    // from the middle, so its inner edge is kSpace3 / 2 from the middle and its outer edge is at
    // 984 / 2 = 492, flush with the cards above.
    const float half = (kWidth - theme::kSpace3) / 2;
    ui::Button& back = kit::SecondaryButton(step, "Back", "TourStepBack", "Back");
    back.node().Place({0.5f, 0}, {-(half + theme::kSpace3) / 2, theme::kSpace5}, {half, theme::kPrimaryButton}, {0.5f, 0});
    ui::Button& next = kit::PrimaryButton(step, "Next", nextKey, nextEnglish);
    next.node().Place({0.5f, 0}, {(half + theme::kSpace3) / 2, theme::kSpace5}, {half, theme::kPrimaryButton}, {0.5f, 0});
    return {&back, &next};
}

// The steps all fill the same area below the header, so no two should be active together. Each
// starts hidden, and Build then activates Main alone.
ui::Node& Step(ui::Node& root, const std::string& name) {
    ui::Node& n = kit::Fill(root, name, 0, 0, 0, kHeader);
    n.SetActive(false);
    return n;
}

// Each entry is a localization key, which also names the country's node, and its English text. The
// order here is the order in the grid and in AnimationsCountry. 25 entries fill eight rows of
// three and one cell of a ninth; the list's height has room for 27. A change in the count also
// touches the array size and the last reach hint.
constexpr std::array<std::pair<const char*, const char*>, 25> kCountryNames{{
    {"CountryUSA", "USA"},
    {"CountryCanada", "Canada"},
    {"CountryMexico", "Mexico"},
    {"CountryBrazil", "Brazil"},
    {"CountryArgentina", "Argentina"},
    {"CountryUK", "United Kingdom"},
    {"CountryIreland", "Ireland"},
    {"CountryFrance", "France"},
    {"CountrySpain", "Spain"},
    {"CountryPortugal", "Portugal"},
    {"CountryItaly", "Italy"},
    {"CountryGermany", "Germany"},
    {"CountryNetherlands", "Netherlands"},
    {"CountryBelgium", "Belgium"},
    {"CountrySwitzerland", "Switzerland"},
    {"CountryAustria", "Austria"},
    {"CountryPoland", "Poland"},
    {"CountrySweden", "Sweden"},
    {"CountryNorway", "Norway"},
    {"CountryDenmark", "Denmark"},
    {"CountryFinland", "Finland"},
    {"CountryJapan", "Japan"},
    {"CountryKorea", "South Korea"},
    {"CountryAustralia", "Australia"},
    {"CountryNewZealand", "New Zealand"},
}};

}  // namespace

// Adds the manager to its root node first, so the listeners can refer to it, then makes the header
// and the steps from Main to Summary, and at the end hands the widgets to the manager's members.
// Listeners capture m by reference; it names the component in the tree and not a local, so it
// stays valid after Build returns, as long as the node lives.
ToursManager& ToursManager::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "Tours");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    // Held until Build returns, so it spans both adding the manager, whose widget pointers are
    // still null then, and the assignments at the end that fill them.
    auto scope = panel.ui().Building();
    auto& m = root.Add<ToursManager>();
    ui::Node* panelNode = &panel;
    // Captures the panel's pointer by value, since it runs long after Build has returned. It hides
    // the whole panel and not just the root, and serves both the back action and the header's
    // arrow.
    const auto close = [panelNode] { panelNode->SetActive(false); };
    root.Add<kit::ClosesOnBack>(close);

    // Header.
    ui::Node& header = Block(root, "Header", 0, kHeader, false);
    ui::Button& back = kit::IconButton(header, "Close", "fa:chevron-left");
    back.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    back.onClick.AddListener(close);
    ui::Text& title = kit::LocalLabel(header, "Title", "ToursTitle", "Tours", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 0.5f}, {theme::kTouch + theme::kSpace3, 0}, {kWidth - 2 * theme::kTouch, 80}, {0, 0.5f});

    // Main: the card container (entry, entry, planned, on tour, break).
    ui::Node& main = Step(root, "Main");
    main.SetActive(true);
    // The manager gets this container and no pointer to the single cards, so their names and order
    // under it are what identifies them. Keep both when adding a card.
    ui::Node& cards = kit::Fill(main, "Cards");
    ui::Node& intro = Block(cards, "Intro", theme::kSpace3, 260);
    kit::LocalLabel(intro, "Text", "ToursIntro", "Plan a tour: pick the venues, the countries, the shows and a date. Tickets go on sale at once.",
                    theme::kBody, theme::kTextSecondary)
        .node()
        .SetStretch(kInner, kInner, kInner, kInner);
    ui::Node& planBox = Block(cards, "PlanBox", theme::kSpace3 + 260 + theme::kSpace3, theme::kPrimaryButton, false);
    ui::Button& plan = kit::PrimaryButton(planBox, "Plan", "PlanTour", "Plan a tour");
    plan.node().SetStretch();
    plan.onClick.AddListener([&m] { m.OnOffScale(); });

    // The planned, on-tour and break cards start at the same height as the intro and would cover
    // it, so they are alternatives to the intro and the plan button and not additions below them.
    ui::Node& planned = Block(cards, "Planned", theme::kSpace3, 520);
    ui::Text& pName = Line(planned, "Name", kInner, 64, theme::kHeading, theme::kText);
    pName.bold = true;
    // The name is typed by the player, so markup in it is shown as plain characters. A long one
    // stays on a single line and ends in an ellipsis instead of running into the row below.
    pName.SetRichText(false);
    pName.ellipsis = true;
    pName.wrap = false;
    kit::LocalLabel(planned, "TicketsCaption", "TourTickets", "Tickets sold", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0.5f, 1}, {0, -(kInner + 80)}, {kWidth - 2 * kInner, 44}, {0.5f, 1});
    ui::Text& pTickets = Line(planned, "Tickets", kInner + 80, 44, theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
    ui::Node& bar = planned.AddChild("TicketBar");
    bar.Place({0.5f, 1}, {0, -(kInner + 140)}, {kWidth - 2 * kInner, 24}, {0.5f, 1});
    kit::Card(bar, theme::kLine, 12).raycastTarget = false;
    ui::Node& fill = bar.AddChild("Fill");
    fill.SetStretch();
    fill.Add<ui::Image>().SetColor(theme::kAccent);
    auto& ticketBar = bar.Add<ui::Slider>();
    // The slider serves as a progress bar: it moves the fill with the share of tickets sold and
    // does not take input from the player.
    ticketBar.SetInteractable(false);
    ticketBar.fillRect = &fill;
    kit::LocalLabel(planned, "ProfitCaption", "TourProfit", "Profit so far", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0.5f, 1}, {0, -(kInner + 190)}, {kWidth - 2 * kInner, 44}, {0.5f, 1});
    ui::Text& pProfit = Line(planned, "Profit", kInner + 190, 44, theme::kBody, theme::kMoney, ui::TextAnchor::MiddleRight);
    kit::LocalLabel(planned, "StartsCaption", "TourStartsIn", "Starts in", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0.5f, 1}, {0, -(kInner + 250)}, {kWidth - 2 * kInner, 44}, {0.5f, 1});
    ui::Text& pDays = Line(planned, "StartsIn", kInner + 250, 44, theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
    ui::Button& del = kit::SecondaryButton(planned, "Delete", "DeleteTour", "Cancel this tour");
    del.node().Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * kInner, theme::kSecondaryButton}, {0.5f, 0});
    // A planned tour goes on the second press, as every destructive button of the game.
    auto& confirm = del.node().Add<kit::ConfirmPresses>(del.node().At("Label").Require<ui::Text>(), 2, [&m] { m.ClearTour(0); });
    // A click only counts a press. ClearTour(0) runs from the confirmation after the second one,
    // so it must not be attached to the click directly.
    del.onClick.AddListener([&confirm] { confirm.Press(); });

    ui::Node& onTour = Block(cards, "OnTour", theme::kSpace3, 320);
    ui::Text& tName = Line(onTour, "Name", kInner, 64, theme::kHeading, theme::kText);
    tName.bold = true;
    tName.SetRichText(false);
    tName.ellipsis = true;
    tName.wrap = false;
    ui::Text& tProgress = Line(onTour, "Progress", kInner + 90, 160, theme::kHeading, theme::kAccent);
    ui::Node& rest = Block(cards, "Break", theme::kSpace3, 240);
    ui::Text& bText = Line(rest, "Text", kInner, 176, theme::kHeading, theme::kCaution);
    // An inactive text that holds a string and is not shown. It becomes TourText[7], the name
    // ClearTour(1) goes by, so it has to exist even though the layout gives it no visible place.
    ui::Text& matched = Line(cards, "DeleteName", 0, 1, theme::kTiny, theme::kTextSecondary);
    matched.node().SetActive(false);
    for (ui::Node* n : {&planned, &onTour, &rest}) n->SetActive(false);

    // Settings: the venues, the frequency and the reach.
    ui::Node& settings = Step(root, "Settings");
    // The offsets 244 and 488 are one and two carousel heights of 220, each with a gap of 24.
    // Changing the height in MakeCarousel means changing them too, here and on the shows step.
    Carousel scale = MakeCarousel(settings, "Scale", theme::kSpace3, "TourVenues", "Venues");
    Carousel freq = MakeCarousel(settings, "Frequency", theme::kSpace3 + 244, "TourFrequency", "How often");
    ui::Node& reach = Block(settings, "Reach", theme::kSpace3 + 488, 300);
    kit::LocalLabel(reach, "Caption", "TourReach", "Reach: choose how far the tour goes", theme::kCaption, theme::kTextSecondary,
                    ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0.5f, 1}, {0, -kInner}, {kWidth - 2 * kInner, 44}, {0.5f, 1});
    // Display text only: the number of countries each reach level allows, level 1 first. The
    // button passes just the level, so these must be kept in step with the rule that sets the
    // limit.
    constexpr std::array<const char*, 5> kReachHints{"1", "4", "8", "16", "25"};
    // Five cells and four gaps fill the 920 units inside the margins. Level 1 starts at x = 32,
    // and level 5 ends at 32 + 5 * cell + 4 * kSpace2 = 952, which leaves the same 32 on the
    // right.
    const float cell = (kWidth - 2 * kInner - 4 * theme::kSpace2) / 5;
    for (int r = 1; r <= 5; ++r) {
        ui::Node& b = reach.AddChild("Reach" + std::to_string(r));
        b.Place({0, 0}, {kInner + static_cast<float>(r - 1) * (cell + theme::kSpace2), kInner}, {cell, 180}, {0, 0});
        kit::Card(b, theme::kRaised, theme::kChipRadius);
        auto& button = b.Add<ui::Button>();
        // The level is captured by value because r changes with the loop; by reference, the
        // listener would read a variable that no longer exists.
        button.onClick.AddListener([&m, r] { m.OnOffCountries(r); });
        ui::Text& n = kit::Label(b, "Level", std::to_string(r), theme::kTitle, theme::kText);
        n.bold = true;
        n.node().Place({0.5f, 1}, {0, -theme::kSpace2}, {cell, 90}, {0.5f, 1});
        kit::Label(b, "Countries", std::string("≤ ") + kReachHints[static_cast<std::size_t>(r - 1)], theme::kCaption, theme::kTextSecondary)
            .node()
            .Place({0.5f, 0}, {0, theme::kSpace2}, {cell, 50}, {0.5f, 0});
    }
    ui::Button& settingsBack = kit::SecondaryButton(settings, "Back", "TourStepBack", "Back");
    settingsBack.node().Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, theme::kPrimaryButton}, {0.5f, 0});
    // The same handler as the Plan button's. It takes no argument, so it has to tell from the
    // screen's state whether to open or leave this step.
    settingsBack.onClick.AddListener([&m] { m.OnOffScale(); });

    // Countries.
    ui::Node& countries = Step(root, "Countries");
    ui::Text& counter = Line(countries, "Counter", theme::kSpace2, 64, theme::kHeading, {1, 1, 1, 1}, ui::TextAnchor::MiddleCenter);
    counter.bold = true;
    // The height is nine rows of 104 with eight gaps of 12, 1032 units in all. The three columns
    // are (984 - 24) / 3 = 320 wide.
    ui::Node& grid = Block(countries, "List", theme::kSpace2 + 80, 9 * 104 + 8 * 12, false);
    auto& layout = grid.Add<ui::GridLayout>();
    layout.cellSize = {(kWidth - 2 * 12) / 3, 104};
    layout.spacing = {12, 12};
    layout.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    for (const auto& [key, english] : kCountryNames) {
        ui::Node& c = grid.AddChild(key);
        ui::Node& plus = c.AddChild("Plus");  // the first child: shown while unselected
        kit::Icon(plus, "Icon", "fa:plus", 30, theme::kTextSecondary).node().Place({0, 0.5f}, {theme::kSpace3 + 15, 0}, {30, 30});
        plus.SetStretch();
        ui::Node& gradient = c.AddChild("Gradient");
        gradient.SetStretch(0, 0, 0, 0);
        auto& shade = kit::Card(gradient, theme::kAccent, theme::kChipRadius);
        shade.raycastTarget = false;
        // This node's active flag is the selection itself, as AnimationCountry::Selected reads it,
        // so every country starts deselected. Showing or hiding the gradient for any other reason
        // would change the selection.
        gradient.SetActive(false);
        // Added after the gradient, so the name is drawn over the selected look and not hidden by
        // it. The left inset of kSpace3 + 40 keeps it clear of the plus icon.
        ui::Text& name = kit::LocalLabel(c, "Name", key, english, theme::kCaption, theme::kText, ui::TextAnchor::MiddleLeft);
        name.autoSize = true;
        name.minFontSize = theme::kTiny;
        name.node().SetStretch(theme::kSpace3 + 40, 0, theme::kSpace2, 0);
        // The cell's own background, in the grey of a deselected country to match the hidden
        // gradient. Unlike the gradient's card, it keeps the raycast setting kit::Card gives it,
        // so the cell's button has a surface to press.
        auto& image = kit::Card(c, {0.14117648f, 0.14117648f, 0.14117648f, 1}, theme::kChipRadius);
        auto& toggle = c.Add<AnimationCountry>();
        toggle.toursManager = &m;
        toggle.image = &image;
        toggle.gradient = &gradient;
        toggle.label = &name;
        c.Add<ui::Button>().onClick.AddListener([&toggle] { toggle.CountryClick(); });
        m.AnimationsCountry.push_back(&toggle);
    }
    auto [countriesBack, countriesNext] = StepButtons(countries, "TourStepNext", "Next");
    countriesBack->onClick.AddListener([&m] { m.BackCountScroll(); });
    // The argument gives the direction: 0 goes on from the countries, and 1, on the next step's
    // Back button, returns to them.
    countriesNext->onClick.AddListener([&m] { m.OnOffSetting(0); });

    // Shows, start date and name.
    ui::Node& shows = Step(root, "ShowsDate");
    ui::Node& showsCard = Block(shows, "Shows", theme::kSpace3, 220);
    ui::Text& concerts = Line(showsCard, "Count", kInner, 60, theme::kHeading, theme::kText, ui::TextAnchor::MiddleCenter);
    concerts.bold = true;
    ui::Node& sliderNode = showsCard.AddChild("Slider");
    sliderNode.Place({0.5f, 0}, {0, kInner + 20}, {kWidth - 2 * kInner - 40, 56}, {0.5f, 0});
    ui::Node& track = sliderNode.AddChild("Track");
    track.Place({0, 0.5f}, {0, 0}, {kWidth - 2 * kInner - 40, 16}, {0, 0.5f});
    // The track now stretches with the slider, and a size delta of 0 means exactly the parent's
    // width. Without the reset on the next line, the 880 units set by Place would be added to that
    // width.
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    track.SetSizeDelta({0, 16});
    kit::Card(track, theme::kLine, 8).raycastTarget = false;
    ui::Node& trackFill = track.AddChild("Fill");
    trackFill.SetStretch();
    kit::Card(trackFill, theme::kAccent, 8).raycastTarget = false;
    ui::Node& handle = sliderNode.AddChild("Handle");
    handle.SetSizeDelta({56, 56});
    kit::Card(handle, theme::kText, 28).raycastTarget = false;
    // Fully transparent, but the one graphic of the slider left to catch presses, since the track,
    // the fill and the handle are no raycast targets. It makes the whole 56-high strip draggable,
    // not just the thin 16-high track.
    sliderNode.Add<ui::Image>().SetColor({0, 0, 0, 0});
    auto& slider = sliderNode.Add<ui::Slider>();
    slider.fillRect = &trackFill;
    slider.handleRect = &handle;
    slider.minValue = 1;
    slider.maxValue = 12;
    // Set after the range and without a notification, so laying out the screen does not count as
    // the player choosing a number of shows. It matches the initial value of Concerts.
    slider.SetValueWithoutNotify(1);
    Carousel date = MakeCarousel(shows, "Date", theme::kSpace3 + 244, "TourStartDate", "Start date");
    ui::Node& nameCard = Block(shows, "NameCard", theme::kSpace3 + 488, 232);
    kit::LocalLabel(nameCard, "Caption", "TourName", "Tour name", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0.5f, 1}, {0, -kInner}, {kWidth - 2 * kInner, 44}, {0.5f, 1});
    ui::Node& field = nameCard.AddChild("NameInput");
    field.Place({0.5f, 0}, {0, kInner}, {kWidth - 2 * kInner, theme::kPrimaryButton}, {0.5f, 0});
    auto& input = kit::InputBox(field, "TourNameHint", "Name your tour", theme::kHeading, {0.588f, 0.588f, 0.588f, 1});
    // The field stops at the length limit of the title rule, so typing alone cannot make a name
    // too long for it. Forbidden characters can still be entered; the notice below is for those.
    input.characterLimit = static_cast<int>(titles::kLimit);
    // Sits 12 units under the name card, which ends at 488 + 232 = 720 while this starts at 732,
    // both counted from kSpace3. It is hidden until a name is refused and reuses the message for
    // song titles.
    ui::Node& invalid = Block(shows, "NameInvalid", theme::kSpace3 + 488 + 244, 100);
    kit::LocalLabel(invalid, "Text", "SongTitleInvalid", "A title cannot contain < or > or control characters", theme::kCaption,
                    theme::kWarning)
        .node()
        .SetStretch(kInner, 0, kInner, 0);
    invalid.SetActive(false);
    auto [showsBack, showsNext] = StepButtons(shows, "TourStepNext", "Next");
    showsBack->onClick.AddListener([&m] { m.OnOffSetting(1); });
    showsNext->onClick.AddListener([&m] { m.NextSceneTotal(); });

    // The preview.
    ui::Node& summary = Step(root, "Summary");
    ui::Node& head = Block(summary, "Head", theme::kSpace3, 180);
    // The slots are fixed by index: 0 the name, 1 the dates, 2 to 5 the four facts, 6 to 8 costs,
    // income and profit. They become FinalText as they are, so a reordered row would show another
    // row's value.
    std::array<ui::Text*, 9> finals{};
    finals[0] = &Line(head, "Name", kInner, 64, theme::kHeading, theme::kText);
    finals[0]->bold = true;
    finals[0]->SetRichText(false);
    finals[0]->ellipsis = true;
    finals[0]->wrap = false;
    finals[1] = &Line(head, "Dates", kInner + 76, 48, theme::kBody, theme::kTextSecondary);
    ui::Node& facts = Block(summary, "Facts", theme::kSpace3 + 204, 2 * 200 + theme::kSpace3, false);
    auto& factsGrid = facts.Add<ui::GridLayout>();
    factsGrid.cellSize = {(kWidth - theme::kSpace3) / 2, 200};
    factsGrid.spacing = {theme::kSpace3, theme::kSpace3};
    factsGrid.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    factsGrid.constraintCount = 2;
    const std::array<const char*, 4> factNames{"Shows", "Capacity", "Energy", "Duration"};
    for (std::size_t k = 0; k < 4; ++k) {
        ui::Node& f = facts.AddChild(factNames[k]);
        kit::Card(f).raycastTarget = false;
        ui::Text& t = kit::Label(f, "Value", "", theme::kTitle, theme::kText);
        t.bold = true;
        t.lineSpacing = 1.0f;
        // Only the energy fact, which lands in finals[4], gets a sprite sheet, so that its text
        // can contain the energy icon.
        if (k == 2) t.spriteSheet = "energy";
        t.node().SetStretch(theme::kSpace2, theme::kSpace2, theme::kSpace2, theme::kSpace2);
        finals[k + 2] = &t;
    }
    // The 204 and 424 are heights with a gap of 24 already added: 180 for the head, and two rows
    // of 200 for the facts. A change to either block must be carried over here by hand.
    ui::Node& money = Block(summary, "Money", theme::kSpace3 + 204 + 424 + theme::kSpace3, 3 * 72 + 2 * kInner);
    const std::array<std::pair<const char*, const char*>, 3> moneyRows{{{"TourCosts", "Costs"}, {"TourIncome", "Income"}, {"TourProfitTotal", "Profit"}}};
    for (std::size_t k = 0; k < 3; ++k) {
        const float top = kInner + static_cast<float>(k) * 72;
        kit::LocalLabel(money, std::string(moneyRows[k].first) + "Caption", moneyRows[k].first, moneyRows[k].second, theme::kBody,
                        theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
            .node()
            .Place({0.5f, 1}, {0, -top}, {kWidth - 2 * kInner, 72}, {0.5f, 1});
        ui::Color c = k == 0 ? theme::kLoss : k == 1 ? theme::kText : ui::Color{0, 0.6431373f, 0.02745098f, 1};
        ui::Text& v = Line(money, std::string(moneyRows[k].first), top, 72, theme::kHeading, c, ui::TextAnchor::MiddleRight);
        v.bold = true;
        finals[6 + k] = &v;
    }
    auto [summaryBack, start] = StepButtons(summary, "StartTour", "Start the tour");
    summaryBack->onClick.AddListener([&m] { m.NextSceneTotal(); });
    // The result is dropped, so when StartTour refuses, any sign of it to the player has to come
    // from StartTour itself; the button does nothing more.
    start->onClick.AddListener([&m] { m.StartTour(); });

    m.CountriesText = &counter;
    m.ConcertsText = &concerts;
    m.DateText = date.text;
    m.FreqText = freq.text;
    m.ScaleText = scale.text;
    m.Placeholder = input.placeholder;
    // The same text as FinalText[8], so a value or colour set through one shows through the other.
    m.ProfitText = finals[8];
    m.FinalText = finals;
    // The order is a contract with the code that fills the cards: 0 to 3 are the planned card's
    // name, tickets, profit and days, 4 and 5 the name and progress on tour, 6 the break, 7 the
    // hidden name.
    m.TourText = {&pName, &pTickets, &pProfit, &pDays, &tName, &tProgress, &bText, &matched};
    m.NameTour = &input;
    m.NameInvalid = &invalid;
    m.GameObj = {&main, &settings, &countries, &shows, &summary, &cards};
    m.ConcertSlider = &slider;
    m.TicketSlider = &ticketBar;
    // In pairs with next before previous: 0 and 1 for the date, 2 and 3 for the frequency, 4 and 5
    // for the venue scale. An index passed to Pulse depends on this order.
    m.Buttons = {&date.next->node(), &date.previous->node(), &freq.next->node(), &freq.previous->node(), &scale.next->node(),
                 &scale.previous->node()};
    date.next->onClick.AddListener([&m] { m.NextDate(); });
    date.previous->onClick.AddListener([&m] { m.PreviousDate(); });
    freq.next->onClick.AddListener([&m] { m.NextFreq(); });
    freq.previous->onClick.AddListener([&m] { m.PreviousFreq(); });
    scale.next->onClick.AddListener([&m] { m.NextScale(); });
    scale.previous->onClick.AddListener([&m] { m.PreviousScale(); });
    (void)intro;
    return m;
}
