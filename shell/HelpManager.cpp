// HelpManager: questions, answers and the detail page.
#include "shell/HelpManager.h"

#include "core/Kit.h"
#include "core/Localization.h"
#include "platform/Game.h"
#include "shell/MenuKit.h"

namespace {

// Holds the help topics and builds two pages for them, a scrolling list of question buttons and
// one shared detail page. A topic's index is the link: the same number picks its English pair, its
// key, its title and answer strings, its row label and what a press on the row opens. The strings
// start in English, LoadLocalize replaces them once a language table is loaded, and OnDescScene
// reads them at the moment of the press.
struct Topic {
    const char* question;
    const char* answer;
};

// The English texts, in topic order.
constexpr std::array<Topic, HelpManager::kTopics> kEnglish{{
    {"Money & Energy",
     "From the very beginning of your career, you can earn money by working (Career tab -> Work). Your energy is restored each time "
     "you press the \"Next day\" button on the Home tab."},
    {"Creation of projects",
     "On the Studio tab, you can create songs, albums, videos and beats. After releasing anything, press the \"Next day\" button on the "
     "Home tab to wait for the release. Then you will be able to track its performance."},
    {"Skills & Quality",
     "To improve the quality of your work, such as songs, albums and videos, you can develop your skills (Studio tab), pay for services "
     "when creating something, or upgrade your home studio (Studio tab)."},
    {"What is hype?",
     "Hype is the level of interest and buzz around you and your music. The more hype, the more streams, views, and popularity you’ll "
     "gain."},
    {"What is reputation?",
     "Reputation is shaped by your actions. A good reputation attracts more new fans and provides resilience against decline, helping "
     "maintain your popularity."},
    {"How to change my look?", "Tap on the character on the Home tab to open the look editor and its wardrobe."},
    {"What is the sandbox?",
     "You can change your money and energy at any time: tap the gear at the top of the screen, next to your stage name, to open "
     "Options, then choose \"Money and energy\" and enter the new values. When you create a new save, you can also set your starting "
     "money, fans, hype, reputation and skills."},
    {"What is pre-promo?",
     "Actions to promote your singles/albums before a release. Better pre-promo is more buzz in the release day."},
    {"What LP/EP means", "EP Album - 3-8 tracks.\nLP Album - 9+ tracks."},
    {"What is a distributor?",
     "A distributor is a service that helps independent artists place their music on streaming services like Soundtide, Melodia, and "
     "others."},
    {"Do I need a label?",
     "There's no need for it. You can make a big career as an independent artist. Each way has pluses and minuses. Choose what's best "
     "for you."},
    {"Beat sales",
     "You can view the statistics of your beat, change its price, or delete it by tapping one of the beats in the list on the main page "
     "of the beat marketplace."},
    {"What is a custom pack?",
     "A custom pack is your own pack of artists. Go to Main Menu -> Settings -> Custom pack to see its artists, rename them, change "
     "their fees, add new ones or delete them. During a career, the Relations screen can bring in the pack's artists the career does "
     "not have yet. The custom pack can be applied when creating a new save."},
}};

}  // namespace

// The order must match the English texts above, because Build pairs a key with the English
// question of the same index. Swapping two entries here would put one topic's translation on
// another's row.
const std::array<const char*, HelpManager::kTopics> HelpManager::kKeys = {
    "MoneyAndEnergy", "CreationProjects", "SkillsAndQuality", "WhatHype",  "WhatRep",   "ChangePerson",   "WhatSandbox",
    "WhatPrePromo",   "WhatLPEP",         "WhatDistributor",  "NeedLabel", "BeatSales", "WhatCustomPack",
};

HelpManager::HelpManager() {
    for (std::size_t i = 0; i < kTopics; ++i) {
        TitleString[i] = kEnglish[i].question;
        DescString[i] = kEnglish[i].answer;
    }
}

// Start and OnEnable both call this, so it may run more than once and overwrites the strings from
// the current table. The detail label is not touched: an open answer keeps its wording until a
// topic is opened again.
void HelpManager::LoadLocalize() {
    Game& g = game();
    if (!g.Get<LocalizationLoader::State>().localizedText) return;
    for (std::size_t i = 0; i < kTopics; ++i) {
        const std::string key = kKeys[i];
        // A key missing from the table shows as the key.
        TitleString[i] = LocalizationCont::UpdateTextStatic(g, key, key).ToString();
        // For index 3 the question is looked up as "WhatHype" and the answer as "WhatHypeD".
        DescString[i] = LocalizationCont::UpdateTextStatic(g, key + "D", key + "D").ToString();
    }
    // A label pointer is null until Build has made its row, so the check lets this run before the
    // rows exist.
    for (std::size_t i = 0; i < kTopics; ++i)
        if (TextsButton[i]) TextsButton[i]->SetText(TitleString[i]);
}

// The result is one rich-text string for a single label. The line break sits inside its own
// line-height tag, so the 130% applies to that break alone, and the size, colour and font tags
// begin after it and leave the question in the label's own style.
std::string HelpManager::DetailText(const std::string& question, const std::string& answer) {
    return question + "<line-height=130%>\n</line-height><size=45><color=#D9D9D9><font=\"Montserrat-Bold SDF2\">" + answer +
           "</color></font>";
}

void HelpManager::OnDescScene(int topic) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index; 12 is the
    // last topic that passes and 13 is refused.
    if (topic < 0 || topic >= static_cast<int>(kTopics)) {
        game().Logger().Error("There is no help topic " + std::to_string(topic));
        return;
    }
    if (SceneDesc) SceneDesc->SetActive(true);
    const std::size_t i = static_cast<std::size_t>(topic);
    if (TextDesc) TextDesc->SetText(DetailText(TitleString[i], DescString[i]));
}

void HelpManager::OffDescScene() {
    if (SceneDesc) SceneDesc->SetActive(false);
}

// Returns the component on the list page, with the detail page and its label already bound to it.
// The listeners hold references to it and to the page, so both must outlive the buttons.
HelpManager& HelpManager::Build(ui::Node& canvas) {
    using scenes::menu_kit::kHeader;
    ui::Node& page = kit::Panel(canvas, "Help");
    auto& help = page.Add<HelpManager>();
    scenes::menu_kit::PageHeader(page, "Help", "Help", nullptr, nullptr).onClick.AddListener([&page] { page.SetActive(false); });
    page.Add<kit::ClosesOnBack>();
    ui::Node& view = kit::Fill(page, "Topics", 0, 0, 0, kHeader);
    ui::Node& column = kit::ScrollColumn(view, theme::kSpace2, {theme::kMargin, theme::kMargin, 0, theme::kSpace5});
    for (std::size_t i = 0; i < kTopics; ++i) {
        ui::Node& row = column.AddChild("Topic" + std::to_string(i));
        row.Add<ui::LayoutElement>().preferredHeight = theme::kSecondaryButton + theme::kSpace2;
        kit::Card(row);
        ui::Text& label = kit::LocalLabel(row, "Label", kKeys[i], kEnglish[i].question, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        label.wrap = false;
        label.autoSize = true;
        label.minFontSize = theme::kCaption;
        // The right inset of kTouch keeps the question clear of the chevron, whose centre lies
        // half of kTouch from the right edge.
        label.node().SetStretch(theme::kSpace4, 0, theme::kTouch, 0);
        kit::Icon(row, "Icon", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-theme::kTouch / 2, 0}, {40, 40});
        help.TextsButton[i] = &label;
        // i is captured by value so that each row keeps its own topic; a reference would dangle
        // after the loop.
        row.Add<ui::Button>().onClick.AddListener([&help, i] { help.OnDescScene(static_cast<int>(i)); });
    }

    ui::Node& detail = kit::Panel(canvas, "HelpDetail");
    help.SceneDesc = &detail;
    scenes::menu_kit::PageHeader(detail, "Help", "Help", nullptr, nullptr).onClick.AddListener([&help] { help.OffDescScene(); });
    // Back and the header button share OffDescScene, so either way just the detail page is hidden
    // and the list page stays as it was.
    detail.Add<kit::ClosesOnBack>([&help] { help.OffDescScene(); });
    ui::Node& textView = kit::Fill(detail, "Answer", 0, 0, 0, kHeader);
    ui::Text& text = kit::Label(kit::ScrollColumn(textView, 0, {theme::kMargin, theme::kMargin, 0, theme::kSpace5}), "Text", "", theme::kTitle,
                                theme::kText, ui::TextAnchor::UpperLeft);
    text.bold = true;  // the question as a title; the answer's own tags set its size and colour
    text.lineSpacing = 1.25f;
    // As tall as the answer, growing down from the top.
    text.node().SetPivot({0.5f, 1});
    text.node().Add<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    help.TextDesc = &text;
    return help;
}
