// JobManager: the job screen.
#include "career/JobManager.h"

#include <exception>

#include "career/JobDB.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

// Shows the five jobs as cards and lets the player take or quit one. Build lays out the screen and
// hands its widgets to the component; OnEnable then fills in pay and captions and copies the held
// job's index from JobDB. A press goes through ButtonClick, which changes JobDB, saves it, copies
// the index back and redraws through MarkButtons. JobDB holds the job itself, while the screen's
// own index only records what was last drawn.
constexpr float kWidth = 984;
constexpr float kHeaderHeight = 160;
constexpr float kRowHeight = 176;
constexpr float kRowGap = theme::kRowGap;
constexpr float kButtonWidth = 240;
constexpr float kBadge = 112;
// Texts start right of the badge: its left inset, its width, then a gap.
constexpr float kTextLeft = theme::kSpace4 + kBadge + theme::kSpace3;

struct JobSlot {
    const char* name;
    const char* key;
    const char* english;
    const char* icon;
};
// The position in this table is the job index that JobDB stores and that sets pay and energy.
// Reordering the rows would give a saved job another name and icon while its stored pay stayed the
// same.
constexpr std::array<JobSlot, JobDB::kJobs> kJobSlots{{
    {"Job1", "JobFlyers", "Flyer handout", "fa:bag-shopping"},
    {"Job2", "JobDishes", "Dishwasher", "fa:house"},
    {"Job3", "JobBarista", "Barista", "fa:store"},
    {"Job4", "JobCourier", "Courier", "fa:location-dot"},
    {"Job5", "JobWarehouse", "Warehouse shifts", "fa:cart-shopping"},
}};

}  // namespace

// The unit is argument 1 and serves both halves of the line, so energy is argument 2. The sprite
// tag needs a text whose sprite sheet is set, as Build does for the pay labels.
std::string JobManager::PayLine(std::int32_t pay, std::int32_t energy, const std::string& unit) {
    return Fmt("${0}/{1}   <color=#5B8EED><sprite=0> {2}/{1}</color>", std::to_string(pay), unit, std::to_string(energy));
}

// Reads the job from JobDB's memory without loading it. The range check covers both -1 and a
// stored index beyond the table, so the lookup below stays in bounds.
std::string JobManager::CardLine(Game& g) {
    const auto& job = g.Get<JobDB>();
    if (job.IndexButton < 0 || job.IndexButton >= JobDB::kJobs) return LocalizationCont::UpdateTextStatic(g, "JobNone", "No job").ToString();
    const JobSlot& s = kJobSlots[static_cast<std::size_t>(job.IndexButton)];
    // Shows the stored pay, not one worked out again from the current difficulty.
    return Fmt("{0}: ${1}/{2}", LocalizationCont::UpdateTextStatic(g, s.key, s.english).ToString(), std::to_string(job.Income),
               LocalizationCont::UpdateTextStatic(g, "Day", "day").ToString());
}

void JobManager::OnEnable() {
    Game& g = game();
    auto& profile = g.Get<PlayerProfileDB>();
    // A failed read is only logged. The screen still opens, with pay worked out from whatever
    // level the profile object holds.
    try {
        profile.Load();
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("The profile cannot be read: ") + e.what());
    }
    // The captions are kept because MarkButtons needs them again after each press. They must be
    // set before the call at the end of this method, and reading them here picks up the current
    // language on each showing.
    start_ = LocalizationCont::UpdateTextStatic(g, "Start", "Start").ToString();
    stop_ = LocalizationCont::UpdateTextStatic(g, "Stop", "Stop").ToString();
    unit_ = LocalizationCont::UpdateTextStatic(g, "Day", "day").ToString();
    for (int k = 0; k < JobDB::kJobs; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The pay is kept as well as shown, so that taking the job stores the figure the player
        // saw.
        IncomeWork[i] = JobDB::JobIncome(k, profile.LevelComplexity);
        if (MoneyEnergyTexts[i]) MoneyEnergyTexts[i]->SetText(PayLine(IncomeWork[i], JobDB::JobEnergy(k), unit_));
    }
    // ButtonClick compares this copy with JobDB to notice that the job changed while the screen
    // was open.
    IndexButton = g.Get<JobDB>().IndexButton;
    MarkButtons();
}


// Draws from the screen's copy of the index alone, so callers update that first. With job 2 held,
// only button 2 can be pressed and reads Stop; with an index outside 0 to 4, all five can be
// pressed and read Start.
void JobManager::MarkButtons() {
    const bool held = IndexButton >= 0 && IndexButton < JobDB::kJobs;
    for (std::size_t i = 0; i < ButtonWork.size(); ++i) {
        const bool mine = held && static_cast<std::int32_t>(i) == IndexButton;
        if (ButtonWork[i]) ButtonWork[i]->SetInteractable(!held || mine);
        if (TextButton[i]) TextButton[i]->SetText(mine ? stop_ : start_);
        if (Cards[i]) {
            // The zero matters: it removes the outline from a card whose job was just quit.
            Cards[i]->outline = mine ? theme::kOutline * 2 : 0;
            Cards[i]->outlineColor = theme::kAccent;
        }
    }
}

void JobManager::ButtonClick(int index) {
    if (index < 0 || index >= JobDB::kJobs) return;
    auto& job = game().Get<JobDB>();
    // Suppose the screen shows job 3 as held but the store already has -1. Button 3 still reads
    // Stop, yet going on would take job 3 again. The press therefore only redraws, and the player
    // presses once more.
    if (job.IndexButton != IndexButton) {
        // The press answered a screen the day has moved past: show what is stored first.
        IndexButton = job.IndexButton;
        MarkButtons();
        return;
    }
    // Copied before anything changes, so a failed save can put back all four fields together.
    const JobData before(job.Income, job.EnergyCost, job.IndexButton, job.WorkDays);
    // The held job decides, not what a caption reads.
    if (job.IndexButton == index) {
        job.ResetJob();
    } else if (job.IndexButton < 0 || job.IndexButton >= JobDB::kJobs) {
        // Pay comes from the figures worked out when the screen was shown, energy straight from
        // the index. Job 2 on a level other than -1 stores 25 and 30.
        job.Income = IncomeWork[static_cast<std::size_t>(index)];
        job.EnergyCost = JobDB::JobEnergy(index);
        job.IndexButton = index;
        job.WorkDays = 0;
    } else {
        return;  // another job is held: only its own button quits it
    }
    // Save writes the fields as they are in memory, so they have to change first. If it throws,
    // the old values return and the press has no effect on the job in memory.
    try {
        job.Save();
    } catch (const std::exception& e) {
        game().Logger().Error(std::string("The job could not be saved: ") + e.what());
        job.Income = before.Income;
        job.EnergyCost = before.EnergyCost;
        job.IndexButton = before.IndexButton;
        job.WorkDays = before.WorkDays;
    }
    // Runs after a success and after a rollback alike, so the screen matches the store and the
    // next press passes the comparison above.
    IndexButton = job.IndexButton;
    MarkButtons();
}

// The pointer is null until the end of Build, and calls before that do nothing.
void JobManager::OnOffJobHelp(int i) {
    if (!HelpObj) return;
    if (i == 1) HelpObj->SetActive(true);
    else if (i == -1) HelpObj->SetActive(false);
}

// The listeners capture the component by reference, so it has to live as long as the buttons built
// here. The widget pointers it receives are what OnEnable and MarkButtons write to.
JobManager& JobManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "Jobs");
    auto& m = root.Add<JobManager>();

    ui::Text& title = kit::ScreenHeader(root, panel, "Jobs", "Jobs", kHeaderHeight);
    title.node().SetSizeDelta({640, 80});  // room for the help button
    ui::Button& help = kit::IconButton(root, "Help", "fa:circle-question", 96);
    help.node().Place({1, 1}, {-theme::kMargin - 48, -kHeaderHeight / 2}, {96, 96});
    help.onClick.AddListener([&m] { m.OnOffJobHelp(1); });

    kit::LocalLabel(root, "Intro", "JobsIntro", "A side job pays every day and takes energy every day.", theme::kCaption,
                    theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
        .node().Place({0.5f, 1}, {0, -kHeaderHeight}, {kWidth, 80}, {0.5f, 1});

    // The top inset clears the header and the 80-unit intro, plus a gap.
    ui::Node& list = kit::Fill(root, "List", 0, 0, 0, kHeaderHeight + 80 + theme::kSpace3);
    for (std::size_t k = 0; k < kJobSlots.size(); ++k) {
        const JobSlot& s = kJobSlots[k];
        ui::Node& row = list.AddChild(s.name);
        // Rows hang from the top edge, so y falls as k grows: row 2 starts two row heights and two
        // gaps down.
        row.Place({0.5f, 1}, {0, -static_cast<float>(k) * (kRowHeight + kRowGap)}, {kWidth, kRowHeight}, {0.5f, 1});
        // The card's image is kept so that MarkButtons can outline it.
        m.Cards[k] = &kit::Card(row);
        ui::Node& badge = row.AddChild("Badge");
        // The badge is placed by its centre, hence half its width on top of the inset.
        badge.Place({0, 0.5f}, {theme::kSpace4 + kBadge / 2, 0}, {kBadge, kBadge});
        // A radius of half the side makes the square a circle.
        kit::Card(badge, theme::kRaised, kBadge / 2).raycastTarget = false;
        kit::Icon(badge, "Icon", s.icon, 52, theme::kAccent).node().SetAnchor({0.5f, 0.5f});
        // What is left of the row after the text's start, the button, the button's right margin
        // and an equal gap before it.
        const float textWidth = kWidth - kTextLeft - kButtonWidth - 2 * theme::kSpace4;
        ui::Text& name = kit::LocalLabel(row, "Name", s.key, s.english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        name.bold = true;
        // Without wrapping, a long translation shrinks, down to the caption size, instead of
        // breaking into a second line.
        name.wrap = false;
        name.autoSize = true;
        name.minFontSize = theme::kCaption;
        name.node().Place({0, 0.5f}, {kTextLeft, 32}, {textWidth, 60}, {0, 0.5f});
        // Empty here; OnEnable writes the pay line for the slot's difficulty.
        ui::Text& pay = kit::Label(row, "Pay", "", theme::kBody, theme::kMoney, ui::TextAnchor::MiddleLeft);
        pay.spriteSheet = "energy";  // its <sprite=0> is the energy bolt
        pay.tabularFigures = true;
        pay.wrap = false;
        pay.autoSize = true;
        pay.minFontSize = theme::kCaption;
        pay.node().Place({0, 0.5f}, {kTextLeft, -32}, {textWidth, 56}, {0, 0.5f});
        m.MoneyEnergyTexts[k] = &pay;

        ui::Node& button = row.AddChild("Button");
        button.Place({1, 0.5f}, {-theme::kSpace4, 0}, {kButtonWidth, theme::kTouch}, {1, 0.5f});
        kit::Card(button, theme::kAccent, theme::kChipRadius);
        // A starting text only, since MarkButtons replaces it with the localized caption.
        ui::Text& caption = kit::Label(button, "Caption", "Start", theme::kBody, theme::kText);
        caption.bold = true;
        caption.wrap = false;
        caption.autoSize = true;
        caption.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);
        auto& press = button.Add<ui::Button>();
        // The row number is captured by value: the loop variable changes and is gone by the time
        // of a press.
        press.onClick.AddListener([&m, k] { m.ButtonClick(static_cast<int>(k)); });
        m.ButtonWork[k] = &press;
        m.TextButton[k] = &caption;
    }

    // The help: over the screen until closed.
    ui::Node& helpPanel = kit::Fill(root, "HelpPanel");
    helpPanel.Add<ui::Image>().SetColor(theme::kDim);
    // The dimmed area is itself a button, so a press outside the card closes the help.
    helpPanel.Add<ui::Button>().onClick.AddListener([&m] { m.OnOffJobHelp(-1); });
    ui::Node& card = helpPanel.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {kWidth, 600});
    kit::Card(card, theme::kRaised);
    card.Add<ui::Button>();  // a press on the card keeps it open
    ui::Text& heading = kit::LocalLabel(card, "Heading", "JobsHelpTitle", "How jobs work", theme::kHeading, theme::kText,
                                        ui::TextAnchor::MiddleLeft);
    heading.bold = true;
    // The 112 units taken off the width leave room for the close button at the right.
    heading.node().Place({0, 1}, {theme::kSpace5, -theme::kSpace5}, {kWidth - 2 * theme::kSpace5 - 112, 72}, {0, 1});
    ui::Button& close = kit::IconButton(card, "Close", "fa:xmark", theme::kTouch);
    close.node().Place({1, 1}, {-theme::kSpace3, -theme::kSpace3}, {theme::kTouch, theme::kTouch}, {1, 1});
    close.onClick.AddListener([&m] { m.OnOffJobHelp(-1); });
    ui::Text& body = kit::LocalLabel(card, "Body", "JobsHelpText",
                                     "Take one job at a time. From the next day on it pays its wage into your money every day and "
                                     "takes its energy; on a day your energy is short, the wage is paid all the same. While you "
                                     "hold a job only its own button can be pressed: press Stop to quit.",
                                     theme::kBody, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    // Starts below the heading: the top inset, its height of 72, then a gap.
    body.node().Place({0.5f, 1}, {0, -theme::kSpace5 - 72 - theme::kSpace3}, {kWidth - 2 * theme::kSpace5, 400}, {0.5f, 1});
    helpPanel.AddChild("Esc").Add<kit::ClosesOnBack>([&m] { m.OnOffJobHelp(-1); });
    helpPanel.SetActive(false);
    m.HelpObj = &helpPanel;
    return m;
}
