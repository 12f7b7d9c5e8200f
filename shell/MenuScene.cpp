// The menu scene (scene 0): the home page, the nine save slots, the two pages of the new-game
// form, the settings and help pages and the loading overlay, driven by the MenuManager and the
// SettingsManager on the canvas.
//
// Sections: shared services - the kit of the form - home - slot list - the form's first
// page - its second page - the scene.
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/ScreenRatio.h"
#include "core/TitleRule.h"
#include "platform/ui/Ui.h"
#include "shell/Ads.h"
#include "shell/BackgroundMusic.h"
#include "shell/CheckBlock.h"
#include "shell/CloudConnectionChecker.h"
#include "shell/HelpManager.h"
#include "shell/MenuKit.h"
#include "shell/MenuManager.h"
#include "shell/Scenes.h"
#include "shell/SettingsManager.h"

namespace scenes {

// Builds the bar at the top of a page and returns its back button with no listener, so each caller
// must attach its own way back. A null `stepKey` leaves the step line out, and `step` is then not
// read; the slot list uses it this way.
ui::Button& menu_kit::PageHeader(ui::Node& page, const char* titleKey, const char* title, const char* stepKey, const char* step) {
    ui::Node& header = page.AddChild("Header");
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    // Both anchors lie on the page's top edge, so the zero width means the full width of the page
    // and only kHeader sets the height. Pages start their content at -kHeader to clear it.
    header.SetSizeDelta({0, kHeader});
    ui::Button& back = kit::IconButton(header, "Back", "fa:arrow-left");
    back.node().Place({0, 1}, {theme::kMargin, -theme::kMargin}, {theme::kTouch, theme::kTouch}, {0, 1});
    ui::Text& t = kit::LocalLabel(header, "Title", titleKey, title, theme::kTitle, theme::kText);
    t.bold = true;
    t.node().Place({0.5f, 1}, {0, -theme::kMargin - 4}, {760, 104}, {0.5f, 1});
    if (stepKey) {
        ui::Text& s = kit::LocalLabel(header, "Step", stepKey, step, theme::kCaption, theme::kTextSecondary);
        s.node().Place({0.5f, 1}, {0, -theme::kMargin - 112}, {760, 50}, {0.5f, 1});
    }
    return back;
}

// Adds one selector row to a card and hands back its parts unwired: the value text is empty and
// neither arrow has a listener until the caller fills them in. The card is not resized, so it must
// already have room for kInner at both ends plus one `height` per row.
menu_kit::Stepper menu_kit::StepperRow(ui::Node& card, const char* name, const char* key, const char* english, std::size_t index,
                                       float height) {
    constexpr float kValue = 330;
    ui::Node& n = card.AddChild(name);
    // Rows stack downwards from the card's top padding. With a height of 128, row 0 starts at
    // kInner, row 2 at kInner + 256.
    n.Place({0.5f, 1}, {0, -kInner - static_cast<float>(index) * height}, {kWidth - 2 * kInner, height}, {0.5f, 1});
    // The thin line belongs to the top of a row and parts it from the one above, so the first row
    // has none.
    if (index > 0) {
        ui::Node& rule = n.AddChild("Rule");
        rule.SetAnchors({0, 1}, {1, 1});
        rule.SetPivot({0.5f, 1});
        rule.SetSizeDelta({0, 2});
        rule.Add<ui::Image>().SetColor(theme::kLine);
    }
    ui::Text& label = kit::LocalLabel(n, "Label", key, english, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    label.wrap = false;
    // With wrapping off, a long translation shrinks towards the caption size instead of breaking
    // into a second line or running into the value.
    label.autoSize = true;
    label.minFontSize = theme::kCaption;
    label.node().Place({0, 0.5f}, {0, 0}, {300, 60}, {0, 0.5f});
    // Right to left: the next arrow, the value, the previous arrow.
    ui::Button& next = kit::IconButton(n, "Next", "fa:chevron-right");
    next.node().Require<ui::Image>().SetColor(theme::kRaised);
    // The x offsets are centres measured from the row's right edge. The arrow fills the last
    // kTouch, the value the 330 before it, the other arrow the kTouch before that; a change to
    // kValue moves the last two together.
    next.node().Place({1, 0.5f}, {-theme::kTouch / 2, 0}, {theme::kTouch, theme::kTouch});
    ui::Text& value = kit::Label(n, "Value", "", theme::kHeading, theme::kText);
    value.bold = true;
    // Figures of equal width keep a number from shifting as it is stepped.
    value.tabularFigures = true;
    value.wrap = false;
    value.autoSize = true;
    value.minFontSize = theme::kCaption;
    value.node().Place({1, 0.5f}, {-theme::kTouch - kValue / 2, 0}, {kValue, 70});
    ui::Button& prev = kit::IconButton(n, "Prev", "fa:chevron-left");
    prev.node().Require<ui::Image>().SetColor(theme::kRaised);
    prev.node().Place({1, 0.5f}, {-theme::kTouch - kValue - theme::kTouch / 2, 0}, {theme::kTouch, theme::kTouch});
    // `prev` goes before `next` here although it is made after it. Both are buttons, so swapping
    // them would still compile and would turn every selector round.
    return {&n, &label, &prev, &value, &next};
}

namespace {

// ---------------------------------------------------------------- shared services

void SharedServices(ui::Node& root) {
    root.AddChild("Localization").Add<LocalizationLoader>();
    ui::Node& screen = root.AddChild("Screen");
    screen.Add<LetterboxDrawer>();
    screen.Add<ResolutionScript>();
    // Every scene has one; the first is kept for the run and plays on across scene loads.
    root.AddChild("BackgroundMusic").Add<BackgroundMusic>();
}

// ---------------------------------------------------------------- the kit of the form

using menu_kit::kHeader;
using menu_kit::kInner;
using menu_kit::kWidth;
using menu_kit::PageHeader;
// The strip that FootButton takes up: the button with a margin below and above it. The second form
// page ends its scrolling view this far above the bottom, so the last card never lies under the
// button.
constexpr float kFoot = theme::kPrimaryButton + 2 * theme::kMargin;

// A primary button across the foot of a page.
ui::Button& FootButton(ui::Node& page, const char* name, const char* key, const char* english) {
    ui::Button& b = kit::PrimaryButton(page, name, key, english);
    // Anchor and pivot are both at the bottom centre, so the offset is the gap between the page's
    // edge and the button's lower edge.
    b.node().Place({0.5f, 0}, {0, theme::kMargin}, {kWidth, theme::kPrimaryButton}, {0.5f, 0});
    return b;
}

// A text input on a raised chip whose placeholder rests in the grey a refused entry's flash ends on.
ui::InputField& InputBox(ui::Node& node, const char* hintKey, const char* hint, float textSize) {
    return kit::InputBox(node, hintKey, hint, textSize, MenuManager::kPlaceholderRest);
}

// A card of the second page's column, of a fixed height.
ui::Node& FormCard(ui::Node& column, const char* name, float height) {
    ui::Node& card = column.AddChild(name);
    kit::Card(card);
    card.SetSizeDelta({0, height});
    // The column's layout reads the preferred height, so it is given the same value as the node.
    // Cards do not grow with their content: each builder adds up its parts beforehand, and a new
    // row needs its height added to that sum.
    card.Add<ui::LayoutElement>().preferredHeight = height;
    return card;
}

// A card's heading at its top.
void CardHeading(ui::Node& card, const char* key, const char* english, const char* hintKey = nullptr, const char* hint = nullptr) {
    ui::Text& h = kit::LocalLabel(card, "Heading", key, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    h.bold = true;
    h.wrap = false;
    h.node().Place({0, 1}, {kInner, -kInner}, {kWidth - 2 * kInner, 60}, {0, 1});
    // The heading takes 60 from kInner down and the hint 44 from kInner + 64. The cards with a
    // hint count the same 64 + 44 in their heights and in where their content starts, so these
    // numbers must change together.
    if (hintKey) {
        ui::Text& l = kit::LocalLabel(card, "Hint", hintKey, hint, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        l.autoSize = true;
        l.minFontSize = theme::kTiny;
        l.node().Place({0, 1}, {kInner, -kInner - 64}, {kWidth - 2 * kInner, 44}, {0, 1});
    }
}

// ---------------------------------------------------------------- home

void BuildHome(ui::Node& canvas, MenuManager& menu) {
    ui::Node& home = kit::Panel(canvas, "Home", true);
    menu.scene[MenuManager::kHome] = &home;
    ui::Image& logo = kit::Icon(home, "Logo", "app-icon", 280);
    logo.node().Place({0.5f, 0.5f}, {0, 400}, {280, 280});
    // A plain label without a language key, so the title stays the same in every language, unlike
    // the tagline below it.
    ui::Text& title = kit::Label(home, "Title", "Chartbound", theme::kDisplay, theme::kText);
    title.bold = true;
    title.node().Place({0.5f, 0.5f}, {0, 170}, {kWidth, 100});
    ui::Text& tagline = kit::LocalLabel(home, "Tagline", "MenuTagline", "From the first song to the top of the charts", theme::kBody,
                                        theme::kTextSecondary);
    tagline.node().Place({0.5f, 0.5f}, {0, 80}, {kWidth, 60});

    // The page index goes to OnOffScene as a code of one digit, 3, which shows the slot list and
    // hides nothing. A code with a tens digit would hide a page as well.
    ui::Button& play = kit::PrimaryButton(home, "Play", "Play", "Play");
    play.node().Place({0.5f, 0}, {0, 420}, {720, theme::kPrimaryButton}, {0.5f, 0});
    // The slot list comes over the home page, which stays behind it.
    play.onClick.AddListener([&menu] { menu.OnOffScene(MenuManager::kSlotList); });
    ui::Button& quit = kit::SecondaryButton(home, "Quit", "Quit", "Quit");
    // Play's lower edge is at 420. Taking off this button's own height and one space puts its
    // upper edge exactly that space below Play.
    quit.node().Place({0.5f, 0}, {0, 420 - theme::kSecondaryButton - theme::kSpace3}, {720, theme::kSecondaryButton}, {0.5f, 0});
    quit.onClick.AddListener([&menu] { menu.QuitGame(); });

    ui::Button& help = kit::IconButton(home, "OpenHelp", "fa:circle-question");
    help.node().Place({0, 1}, {theme::kMargin + theme::kTouch / 2, -theme::kMargin - theme::kTouch / 2}, {theme::kTouch, theme::kTouch});
    ui::Button& settings = kit::IconButton(home, "OpenSettings", "fa:gear");
    settings.node().Place({1, 1}, {-theme::kMargin - theme::kTouch / 2, -theme::kMargin - theme::kTouch / 2}, {theme::kTouch, theme::kTouch});
    // The two pages are made after the home page, which opens them by name.
    help.onClick.AddListener([&home] {
        // The lookup runs at the tap, not while the page is built, so the later page is found by
        // then. It must be a direct child of the canvas under exactly this name; if there is none,
        // the tap does nothing.
        if (ui::Node* page = home.Parent()->Child("Help")) page->SetActive(true);
    });
    settings.onClick.AddListener([&home] {
        if (ui::Node* page = home.Parent()->Child("Settings")) page->SetActive(true);
    });
}

// ---------------------------------------------------------------- slot list

void BuildSlotList(ui::Node& canvas, MenuManager& menu) {
    ui::Node& page = kit::Panel(canvas, "SlotList");
    menu.scene[MenuManager::kSlotList] = &page;
    // This 2 is OnOffNewGame's own code for leaving to the home page. The two methods number
    // things differently: OnOffScene(2) would show the second form page.
    PageHeader(page, "ChooseSlot", "Choose a save slot", nullptr, nullptr).onClick.AddListener([&menu] { menu.OnOffNewGame(2); });

    ui::Node& grid = page.AddChild("Slots");
    // Nine cards in three columns make three rows, so the height has to cover 3 x 360 = 1080 and
    // two gaps.
    grid.Place({0.5f, 1}, {0, -kHeader}, {kWidth, 1150}, {0.5f, 1});
    auto& layout = grid.Add<ui::GridLayout>();
    layout.cellSize = {312, 360};
    layout.spacing = {theme::kCardGap, theme::kCardGap};
    layout.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.childAlignment = ui::TextAnchor::UpperCenter;

    // Slots count from 1 and arrays from 0, so slot 9 is stored at index 8. MenuManager::LookOf
    // makes the same shift.
    for (int slot = 1; slot <= MenuManager::kSlots; ++slot) {
        ui::Node& card = grid.AddChild("Slot" + std::to_string(slot));
        kit::Card(card);
        ui::Text& number = kit::Label(card, "Number", "Slot " + std::to_string(slot), theme::kCaption, theme::kTextSecondary);
        // The number is kept apart from the translated word, as " 4" for slot 4, so one language
        // key serves all nine cards.
        number.node().Add<LocalizationCont>("SlotNumber", "Slot " + std::to_string(slot)).AddText = Text(" " + std::to_string(slot));
        number.node().Place({0.5f, 1}, {0, -56}, {280, 50});
        ui::Image& icon = kit::Icon(card, "Icon", "fa:user", 84, theme::kTextSecondary);
        icon.node().Place({0.5f, 0.5f}, {0, 30}, {84, 84});
        // An empty slot as designed (its words come with the language, when the menu starts);
        // the probe gives the others their own look.
        ui::Text& name = kit::Label(card, "Name", "Empty", theme::kHeading, theme::kTextSecondary);
        name.bold = true;
        // Stage names of any length land here: the text first shrinks to fit its 280 units on one
        // line, and an ellipsis covers what still does not fit.
        name.autoSize = true;
        name.wrap = false;
        name.ellipsis = true;
        name.node().Place({0.5f, 0}, {0, 110}, {280, 60});
        // The menu finds this text and the one above by their node names, "Line" and "Name", so
        // renaming a node here cuts the slot's look off from it.
        ui::Text& line = kit::Label(card, "Line", "New game", theme::kCaption, theme::kAccent);
        line.node().Place({0.5f, 0}, {0, 56}, {280, 44});
        menu.SavesButton[static_cast<std::size_t>(slot - 1)] = &card;
        // The slot number is captured by value because the loop variable is gone by the time of a
        // tap. The whole card is the button, and the call is the same for an empty, held or
        // damaged slot; telling them apart is left to the menu.
        card.Add<ui::Button>().onClick.AddListener([&menu, slot] { menu.StartGameLoad(slot); });
    }
}

// ---------------------------------------------------------------- the form's first page

void BuildIdentity(ui::Node& canvas, MenuManager& menu) {
    ui::Node& page = kit::Panel(canvas, "Identity");
    menu.scene[MenuManager::kIdentity] = &page;
    PageHeader(page, "NewArtist", "New artist", "NewGameStep1", "Step 1 of 2").onClick.AddListener([&menu] { menu.OnOffNewGame(-1); });

    struct Entry {
        const char* name;
        const char* key;
        const char* english;
        const char* hintKey;
        const char* hint;
    };
    // The order is fixed by MenuManager::input, which is read by index: stage name, full name,
    // country. Moving an entry would store its text under another meaning.
    const Entry entries[] = {
        {"StageName", "StageName", "Stage name", "StageNameHint", "The name your fans will know"},
        {"FullName", "FullName", "Full name", "FullNameHint", "First and last name"},
        {"Country", "Country", "Country", "CountryHint", "Where you come from"},
    };
    // The caption hangs from the top of a block and the field stands on its bottom, so the kSpace2
    // in this sum is what remains between them.
    const float block = 44 + theme::kSpace2 + theme::kPrimaryButton;
    for (std::size_t i = 0; i < 3; ++i) {
        const Entry& e = entries[i];
        ui::Node& box = page.AddChild(e.name);
        box.Place({0.5f, 1}, {0, -kHeader - static_cast<float>(i) * (block + theme::kSpace5)}, {kWidth, block}, {0.5f, 1});
        ui::Text& caption = kit::LocalLabel(box, "Label", e.key, e.english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        caption.node().Place({0, 1}, {theme::kSpace2, 0}, {kWidth, 44}, {0, 1});
        ui::Node& field = box.AddChild("Input");
        field.Place({0.5f, 0}, {0, 0}, {kWidth, theme::kPrimaryButton}, {0.5f, 0});
        ui::InputField& in = InputBox(field, e.hintKey, e.hint, theme::kHeading);
        in.characterLimit = static_cast<int>(titles::kLimit);
        menu.input[i] = &in;
    }
    FootButton(page, "Next", "Next", "Next").onClick.AddListener([&menu] { menu.NextScene2(); });
}

// ---------------------------------------------------------------- the form's second page

void BuildChoices(ui::Node& column, MenuManager& menu) {
    constexpr float kRow = 128;
    // Exactly four rows of 128, 512 in all, plus the padding that StepperRow leaves above the
    // first row and the same below the last.
    ui::Node& card = FormCard(column, "Choices", 4 * kRow + 2 * kInner);
    struct Row {
        const char* name;
        const char* key;
        const char* english;
        void (MenuManager::*step)(int);
    };
    // The row's position is also its index in TextDisplay and in currentIndex, so age, year, pack
    // and difficulty must keep this order.
    const Row rows[] = {
        {"Age", "Age", "Age", &MenuManager::NextAge},
        {"Year", "StartYear", "Start year", &MenuManager::NextYear},
        {"Pack", "ArtistPack", "Artist pack", &MenuManager::NextPack},
        {"Difficulty", "Difficulty", "Difficulty", &MenuManager::NextComplexity},
    };
    for (std::size_t r = 0; r < 4; ++r) {
        const Row& row = rows[r];
        const menu_kit::Stepper st = menu_kit::StepperRow(card, row.name, row.key, row.english, r, kRow);
        menu.TextDisplay[r] = st.value;
        // Each row owns two neighbouring places, next on the even one and previous on the odd one:
        // the pack row, r = 2, fills 4 and 5. StartPos has the same eight places.
        menu.Buttons[2 * r] = &st.next->node();
        menu.Buttons[2 * r + 1] = &st.prev->node();
        // The method pointer is copied into the listener because `rows` ends with this function;
        // capturing `row` by reference would dangle at the first press. Next passes 1 and previous
        // -1 to the same method.
        st.next->onClick.AddListener([&menu, step = row.step] { (menu.*step)(1); });
        st.prev->onClick.AddListener([&menu, step = row.step] { (menu.*step)(-1); });
    }
    // Before the first press the selectors show their starting entries.
    menu.TextDisplay[0]->SetText("14");
    // These texts repeat by hand what currentIndex starts with, {0, 6, 0, 1}. The years run down
    // from 2030, so index 6 is 2030 - 6 = 2024. A new starting index needs its text changed here
    // too, or the first press seems to jump.
    menu.TextDisplay[1]->SetText("2024");
    menu.TextDisplay[2]->SetText(menu.ArtistPacks[0]);
    menu.TextDisplay[3]->SetText(menu.ComplexityString[1]);
}

// The options are built in their unselected colours, which agrees with a statusEnergy of all zeros
// and the 100 a day that holds while none is chosen.
void BuildEnergy(ui::Node& column, MenuManager& menu) {
    constexpr float kOption = 168;
    ui::Node& card = FormCard(column, "Energy", kInner + 64 + 44 + theme::kSpace3 + kOption + kInner);
    CardHeading(card, "EnergyPerDay", "Energy per day", "EnergyPerDayHint", "None chosen: 100 a day");
    // Three options and the two gaps between them share the width inside the padding.
    const float w = (kWidth - 2 * kInner - 2 * theme::kSpace3) / 3;
    for (int i = 0; i < 3; ++i) {
        ui::Node& option = card.AddChild("Option" + std::to_string(125 + 25 * i));
        // The offset is the option's centre, hence the added halves; its lower edge then stands
        // kInner above the card's bottom, which is why the height above ends in kOption + kInner.
        option.Place({0, 0}, {kInner + static_cast<float>(i) * (w + theme::kSpace3) + w / 2, kInner + kOption / 2}, {w, kOption});
        ui::Image& image = kit::Card(option, MenuManager::kOptionOff, theme::kRadius);
        ui::Text& text = kit::Label(option, "Text", "", theme::kHeading, MenuManager::kOptionTextOff);
        text.bold = true;
        text.lineSpacing = 1.0f;
        text.node().SetStretch(theme::kSpace2, theme::kSpace2, theme::kSpace2, theme::kSpace2);
        // The listener passes the option's index, not its energy: the node named Option175 sends
        // 2, from 125 + 25 x 2.
        option.Add<ui::Button>().onClick.AddListener([&menu, i] { menu.EnergySystemUpdate(i); });
        menu.objEnergy[static_cast<std::size_t>(i)] = &option;
        menu.energyImage[static_cast<std::size_t>(i)] = &image;
        menu.energyText[static_cast<std::size_t>(i)] = &text;
    }
}

// Lays four boxes out in two columns and two rows. The defaults are shown only as placeholders, so
// an untouched box really is empty and the menu's own starting value stands.
void BuildStartValues(ui::Node& column, MenuManager& menu) {
    constexpr float kBox = 44 + theme::kSpace1 + theme::kSecondaryButton;
    ui::Node& card = FormCard(column, "StartValues", kInner + 64 + 44 + theme::kSpace3 + 2 * kBox + theme::kSpace3 + kInner);
    CardHeading(card, "CustomStart", "Custom start", "CustomStartHint", "Leave a box empty for its usual start");
    struct Box {
        const char* name;
        const char* key;
        const char* english;
        const char* shown;  // the default the empty box stands for
    };
    // The order matches SBinput and the index that ValueChangedSB takes. The shown values repeat
    // the initial balanceSB, fansSB, hypeSB and repSB and have to be changed along with them.
    const Box boxes[] = {
        {"Money", "StartMoney", "Money", "750"},
        {"Fans", "StartFans", "Fans", "0"},
        {"Hype", "StartHype", "Hype (0-10)", "0"},
        {"Reputation", "StartReputation", "Reputation (0-100)", "50"},
    };
    const float w = (kWidth - 2 * kInner - theme::kSpace3) / 2;
    const float top = kInner + 64 + 44 + theme::kSpace3;
    for (std::size_t i = 0; i < 4; ++i) {
        const Box& b = boxes[i];
        ui::Node& box = card.AddChild(b.name);
        // The remainder picks the column and the whole quotient the row: i = 3 gives column 1, row
        // 1, so reputation is at the lower right.
        const float x = kInner + static_cast<float>(i % 2) * (w + theme::kSpace3);
        const float y = top + static_cast<float>(i / 2) * (kBox + theme::kSpace3);
        box.Place({0, 1}, {x, -y}, {w, kBox}, {0, 1});
        ui::Text& caption = kit::LocalLabel(box, "Label", b.key, b.english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        caption.wrap = false;
        caption.autoSize = true;
        caption.minFontSize = theme::kTiny;
        caption.node().Place({0, 1}, {theme::kSpace1, 0}, {w, 44}, {0, 1});
        ui::Node& field = box.AddChild("Input");
        field.Place({0.5f, 0}, {0, 0}, {w, theme::kSecondaryButton}, {0.5f, 0});
        // No language key is passed, since the placeholder is a bare number.
        ui::InputField& in = InputBox(field, nullptr, b.shown, theme::kBody);
        in.characterLimit = 32;
        in.textComponent->tabularFigures = true;
        menu.SBinput[i] = &in;
    }
}

void BuildSkills(ui::Node& column, MenuManager& menu) {
    constexpr float kRow = 112;
    constexpr float kBar = 24;
    constexpr float kKnob = 56;
    ui::Node& card = FormCard(column, "Skills", kInner + 64 + 44 + theme::kSpace3 + 4 * kRow + kInner);
    CardHeading(card, "StartingSkills", "Starting skills", "StartingSkillsHint", "Untouched, they are drawn for you");
    // These name the nodes only. The visible labels start empty and reach the menu through
    // SkillsTxt, in the same order as SBslider and SkillsString.
    const char* names[] = {"Lyrics", "Flow", "Voice", "Production"};
    const float top = kInner + 64 + 44 + theme::kSpace3;
    const float width = kWidth - 2 * kInner;
    for (std::size_t i = 0; i < 4; ++i) {
        ui::Node& row = card.AddChild(names[i]);
        row.Place({0.5f, 1}, {0, -top - static_cast<float>(i) * kRow}, {width, kRow}, {0.5f, 1});
        ui::Text& label = kit::Label(row, "Label", "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleLeft);
        label.bold = true;
        label.wrap = false;
        label.tabularFigures = true;
        label.node().Place({0, 1}, {0, 0}, {width, 44}, {0, 1});
        ui::Node& track = row.AddChild("Bar");
        // The knob is centred on the value's point, so at 0 and 100 half of it, 28, sticks out
        // past the track. Making the track one knob narrower keeps it inside the row.
        track.Place({0.5f, 0}, {0, theme::kSpace2}, {width - kKnob, kKnob}, {0.5f, 0});
        // The track takes the pointer across the knob's full height; the drawn bar is thinner.
        track.Add<ui::Image>().SetColor({0, 0, 0, 0});
        ui::Node& groove = track.AddChild("Groove");
        groove.SetAnchors({0, 0.5f}, {1, 0.5f});
        groove.SetSizeDelta({0, kBar});
        // The groove, fill and knob ignore the pointer so that a press anywhere lands on the
        // track, where the slider is.
        kit::Card(groove, theme::kRaised, kBar / 2).raycastTarget = false;
        ui::Node& fill = groove.AddChild("Fill");
        // Anchored to the groove's left edge with no width, the fill starts as an empty bar, in
        // step with a slider at 0.
        fill.SetAnchors({0, 0}, {0, 1});
        fill.SetPivot({0, 0.5f});
        fill.SetSizeDelta({0, 0});
        kit::Card(fill, theme::kAccent, kBar / 2).raycastTarget = false;
        ui::Node& knob = track.AddChild("Handle");
        knob.SetAnchors({0, 0.5f}, {0, 0.5f});
        knob.SetSizeDelta({kKnob, kKnob});
        kit::Card(knob, theme::kText, kKnob / 2).raycastTarget = false;
        // Added after the fill and the knob because it needs pointers to both. Its starting 0 does
        // not count as a choice: skillsSB stays unset until a slider is moved.
        auto& slider = track.Add<ui::Slider>();
        slider.minValue = 0;
        slider.maxValue = 100;
        slider.wholeNumbers = true;
        slider.fillRect = &fill;
        slider.handleRect = &knob;
        slider.target = fill.Get<ui::Image>();
        menu.SBslider[i] = &slider;
        menu.SkillsTxt[i] = &label;
    }
}

void BuildSetup(ui::Node& canvas, MenuManager& menu) {
    ui::Node& page = kit::Panel(canvas, "Setup");
    menu.scene[MenuManager::kSetup] = &page;
    // Code 21 splits into 2 and 1: hide the second form page, show the first.
    PageHeader(page, "YourStart", "Your start", "NewGameStep2", "Step 2 of 2").onClick.AddListener([&menu] { menu.OnOffScene(21); });
    // Only the space between header and foot button scrolls, so the way back and the start button
    // stay in reach at any scroll position.
    ui::Node& view = kit::Fill(page, "Form", 0, kFoot, 0, kHeader);
    ui::Node& column = kit::ScrollColumn(view, theme::kCardGap, {theme::kMargin, theme::kMargin, 0, theme::kSpace5});
    BuildChoices(column, menu);
    BuildEnergy(column, menu);
    BuildStartValues(column, menu);
    BuildSkills(column, menu);
    FootButton(page, "Start", "StartCareer", "Start career").onClick.AddListener([&menu] { menu.StartNewGameLoad(); });
}

// Offered on a tap of a slot whose save cannot be read: start it over, its files kept aside.
void BuildStartOver(ui::Node& root, MenuManager& menu) {
    // Order 80 lies between the menu canvas at 0 and the loading canvas at 100, so the offer
    // covers the pages while the loading overlay can still cover the offer.
    ui::Node& layer = kit::Overlay(root, "StartOver", 80);
    ui::Node& card = layer.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {900, 760});
    kit::Card(card, theme::kRaised);
    kit::Icon(card, "Icon", "fa:triangle-exclamation", 96, theme::kWarning).node().Place({0.5f, 1}, {0, -110}, {96, 96});
    kit::LocalLabel(card, "Title", "SlotDamaged", "Damaged save", theme::kTitle, theme::kText).node().Place({0.5f, 1}, {0, -220}, {800, 80});
    kit::LocalLabel(card, "Body", "StartOverBody",
                    "This save cannot be read. Start a new career in this slot? Its files are kept aside beside it, so nothing is lost.",
                    theme::kBody, theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -370}, {780, 200});
    ui::Button& confirm = kit::PrimaryButton(card, "Confirm", "StartOver", "Start over");
    confirm.node().Place({0.5f, 0}, {0, 230}, {780, theme::kPrimaryButton});
    // One dialog serves all nine slots and its buttons carry no number: the slot meant is the
    // menu's startOverSlot, which has to be set before the offer is shown.
    confirm.onClick.AddListener([&menu] { menu.StartSlotOver(); });
    ui::Button& cancel = kit::SecondaryButton(card, "Cancel", "Cancel", "Cancel");
    cancel.node().Place({0.5f, 0}, {0, 90}, {780, 112});
    cancel.onClick.AddListener([&menu] { menu.CloseStartOver(); });
    menu.StartOverOffer = &layer;
}

}  // namespace

// ---------------------------------------------------------------- the scene

void BuildMenu(ui::Node& root) {
    SharedServices(root);
    // The run's ads objects start here; later copies remove themselves.
    root.AddChild("AdsInitializer").Add<AdsInitializer>();
    // Made before the AdsManager, which is given a pointer to it.
    ui::Node& interstitialNode = root.AddChild("InterstitialAd");
    auto& interstitial = interstitialNode.Add<InterstitialAd>();
    root.AddChild("AdsManager").Add<AdsManager>().interstitialAd = &interstitial;

    ui::Node& canvas = kit::CanvasLayer(root, "Canvas", 0);
    canvas.Add<ui::Image>().SetColor(theme::kBackground);
    // The manager sits on the canvas itself, above the pages whose listeners hold a reference to
    // it. Its object pointers are null until the builders below have filled them, so nothing may
    // use them before this function is through.
    auto& menu = canvas.Add<MenuManager>();
    // Later pages draw over earlier ones; the home page stays behind the others.
    BuildHome(canvas, menu);
    BuildIdentity(canvas, menu);
    BuildSetup(canvas, menu);
    BuildSlotList(canvas, menu);
    // Built before the CheckBlock below, which needs a node out of the settings page; that is what
    // the returned reference is kept for.
    SettingsManager& settings = SettingsManager::Build(canvas, root, menu);
    HelpManager::Build(canvas);

    BuildStartOver(root, menu);
    // The remote switch hides the contact mail while the block is set.
    root.AddChild("CheckBlock").Add<CheckBlock>().OnBlock = &settings.ScenesSettings[SettingsManager::kSettingsPage]->At("Links/Mail");
    root.AddChild("CloudCheck").Add<CloudConnectionChecker>();

    // A canvas of its own, so the overlay hides the menu's pages and the start-over offer alike.
    ui::Node& top = kit::CanvasLayer(root, "LoadingCanvas", 100);
    ui::Node& load = kit::Panel(top, "SceneLoad");
    ui::Image& mark = kit::Icon(load, "Logo", "app-icon", 200);
    mark.node().Place({0.5f, 0.5f}, {0, 80}, {200, 200});
    kit::LocalLabel(load, "Text", "Loading", "Loading…", theme::kHeading, theme::kTextSecondary).node().Place({0.5f, 0.5f}, {0, -100}, {900, 70});
    menu.SceneLoad = &load;
}

// SharedServices is local to this source file; this gives other scenes a way to add the same set
// of nodes to their root.
void SharedSceneServices(ui::Node& root) { SharedServices(root); }

}  // namespace scenes
