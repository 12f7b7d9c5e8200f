// SettingsManager: the settings page's cycles, links and sub-pages.
//
// Sections: start - the cycles - links - sub-pages - localised texts - the page.
#include "shell/SettingsManager.h"

#include "core/Kit.h"
#include "core/Localization.h"
#include "core/ScreenRatio.h"
#include "industry/ArtistPackManager.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/BackgroundMusic.h"
#include "shell/Links.h"
#include "shell/MenuKit.h"
#include "shell/MenuManager.h"
#include "shell/NewGameRules.h"

namespace {

// Runs the settings page: four cycled options, links and sub-pages. A press changes an entry of
// IndexsStatus, Show writes the matching word, and the choice is then stored or applied.
// UpdateDiplayTexts goes the other way, from the preferences to the indexes and texts. The word
// lists must be filled by LoadLocalize before anything is shown, and LanguageString must keep the
// order of these codes, as one index serves both. A language change also rewrites the localised
// components gathered when the manager awoke. Build creates the pages and connects their buttons.
constexpr const char* kLanguageCodes[4] = {"en", "ru", "pt", "es"};

Text L(Game& game, std::string_view key, std::string_view english) { return LocalizationCont::UpdateTextStatic(game, key, english); }

// Lets LoadLocalize fall back to plain English words while no language table is loaded.
bool TableLoaded(Game& game) { return game.Get<LocalizationLoader::State>().localizedText.has_value(); }

// One step of a cycle: 1 forward, anything else back, round the `count` entries.
int Cycle(int index, int step, int count) { return newgame::Wrap(index + (step == 1 ? 1 : -1), count); }

}  // namespace

// ---------------------------------------------------------------- start

void SettingsManager::Awake() {
    Language = game().Prefs().GetString("Language", "en");
    // A source that is already set is kept; NextMusic asks again if there is still none.
    if (!Audio) Audio = BackgroundMusic::Source(game());
    // The menu's start: every localised text of the scene, for a language change to rewrite.
    StartSequence(LoadAllLocalize());
}

void SettingsManager::Start() {
    // Has to come first: Show reads the word lists with at(), which throws on a list that is still
    // empty.
    LoadLocalize();
    UpdateDiplayTexts();
}

// ---------------------------------------------------------------- the cycles

void SettingsManager::Show(int entry) {
    // An entry without a text widget is left out before its index is used, so the page's rows need
    // not all exist.
    ui::Text* text = TextDisplay[static_cast<std::size_t>(entry)];
    if (!text) return;
    const std::size_t i = static_cast<std::size_t>(IndexsStatus[static_cast<std::size_t>(entry)]);
    switch (entry) {
        case kLanguage: text->SetText(LanguageString.at(i)); break;
        case kMusic: text->SetText(MusicStatus.at(i)); break;
        case kLayout: text->SetText(ResolutionStatus.at(i)); break;
        // Whatever is not language, music or layout is taken as the faster lists entry.
        default: text->SetText(FasterStatus.at(i)); break;
    }
}

void SettingsManager::UpdateDiplayTexts() {
    auto& prefs = game().Prefs();
    Language = prefs.GetString("Language", "en");
    // A stored code outside the four matches nothing and leaves the language index as it was.
    for (int i = 0; i < 4; ++i)
        if (Language == kLanguageCodes[i]) IndexsStatus[kLanguage] = i;
    // The player plays only at 1, so anything else is shown off.
    IndexsStatus[kMusic] = prefs.GetInt("Music", 1) == 1 ? 0 : 1;
    // A stored layout outside the three keeps the entry shown (it would name no entry).
    const int layout = prefs.GetInt("Resolution", 0);
    if (layout >= 0 && layout < static_cast<int>(ResolutionStatus.size())) IndexsStatus[kLayout] = layout;
    // Any stored value but 0 counts as on, while NextFaster itself writes only 0 or 1.
    IndexsStatus[kFaster] = prefs.GetInt("FasterMode", 0) != 0 ? 1 : 0;
    for (int e = 0; e < 4; ++e) Show(e);
}

void SettingsManager::NextLanguage(int step) {
    // Stepping back from English, index 0, goes round to index 3 and so stores "es".
    IndexsStatus[kLanguage] = Cycle(IndexsStatus[kLanguage], step, 4);
    Show(kLanguage);
    Game& g = game();
    // Stored before the loading calls, which are given only the game and no language, and before
    // UpdateDiplayTexts, which sets the index from this preference again.
    g.Prefs().SetString("Language", kLanguageCodes[IndexsStatus[kLanguage]]);
    LocalizationLoader::LoadLocalization(g);
    LocalizationLoader::LoadGeneralLocalized(g);
    // The word lists still hold the former language here. They are rebuilt from the new table
    // first, so that UpdateDiplayTexts shows the new words.
    LoadLocalize();
    UpdateDiplayTexts();
    if (menuManager) menuManager->UpdateLocalizationTxt();
    StartSequence(UpdateAllTexts());
    Show(kLanguage);
}

void SettingsManager::NextMusic(int step) {
    // Index 0 is on and 1 is off, the reverse of the faster lists entry; MusicStatus is ordered to
    // match.
    IndexsStatus[kMusic] = Cycle(IndexsStatus[kMusic], step, 2);
    Show(kMusic);
    if (!Audio) Audio = BackgroundMusic::Source(game());
    // Unlike the other cycles, this one writes no preference itself and leaves the switch to
    // BackgroundMusic.
    if (IndexsStatus[kMusic] == 1) BackgroundMusic::SwitchOff(game(), Audio);
    else BackgroundMusic::SwitchOn(game(), Audio);
}

void SettingsManager::NextResolution(int step) {
    IndexsStatus[kLayout] = Cycle(IndexsStatus[kLayout], step, 3);
    Show(kLayout);
    ApplyNewResolution();
}

void SettingsManager::ApplyNewResolution() {
    // The layout is stored before the redraw because neither call below is handed the new value.
    game().Prefs().SetInt("Resolution", IndexsStatus[kLayout]);
    // The scene's own script is preferred. It is null when Build found none under "Screen", and
    // the static call then fits the canvas.
    if (resolutionScript) resolutionScript->ForceScreenRedraw();
    else ResolutionScript::SetCameraAspectRatio(ui());
}

void SettingsManager::NextFaster(int step) {
    IndexsStatus[kFaster] = Cycle(IndexsStatus[kFaster], step, 2);
    Show(kFaster);
    // Here index 1 means on, so the index and the stored value agree.
    game().Prefs().SetInt("FasterMode", IndexsStatus[kFaster] == 1 ? 1 : 0);
}

// ---------------------------------------------------------------- links

void SettingsManager::OpenEmailClient() {
    const links::Contact contact = links::ReadContact(game());
    // Without an address the press does nothing, rather than opening an empty "mailto:".
    if (contact.mail.empty()) return;
    links::Open(game(), "mailto:" + contact.mail);
}

void SettingsManager::OpenPrivacyPolicy() {
    const links::Contact contact = links::ReadContact(game());
    if (contact.privacy.empty()) return;
    links::Open(game(), contact.privacy);
}

void SettingsManager::OpenLink(const std::string& link) { links::Open(game(), link); }

// ---------------------------------------------------------------- sub-pages

void SettingsManager::SubPageSwitch(int page, int code) {
    ui::Node* settings = ScenesSettings[kSettingsPage];
    ui::Node* sub = ScenesSettings[static_cast<std::size_t>(page)];
    // The two pages take turns: code 1 hides the settings and shows the sub-page, and any other
    // code does the reverse. Either page may be null and is then skipped.
    if (settings) settings->SetActive(code != 1);
    if (sub) sub->SetActive(code == 1);
}

void SettingsManager::OnOffThanks(int code) { SubPageSwitch(kThanksPage, code); }

void SettingsManager::OnOffCustomPack(int code) { SubPageSwitch(kCustomPackPage, code); }

void SettingsManager::OnOffWarning(int code) {
    ui::Node* warning = ScenesSettings[kWarningPage];
    if (!warning) return;
    // The warning lies over the settings page, which therefore stays active. Codes other than 1
    // and -1 change nothing here, unlike in SubPageSwitch.
    if (code == 1) warning->SetActive(true);
    else if (code == -1) warning->SetActive(false);
}

// ---------------------------------------------------------------- localised texts

void SettingsManager::LoadLocalize() {
    Game& g = game();
    // These words stand when no table is loaded, so the lists below are filled in either case.
    std::string on = "On", off = "Off";
    if (TableLoaded(g)) {
        // The order is that of kLanguageCodes; moving a name without its code would show one
        // language and store another.
        LanguageString = {L(g, "English", "English").ToString(), L(g, "Russian", "Russian").ToString(),
                          L(g, "Portuguese", "Portuguese").ToString(), L(g, "Spanish", "Spanish").ToString()};
        on = L(g, "On", "On").ToString();
        off = L(g, "Off", "Off").ToString();
    } else {
        LanguageString = {"English", "Russian", "Portuguese", "Spanish"};
    }
    // The two lists run in opposite orders because music counts on as 0 and faster lists count on
    // as 1.
    MusicStatus = {on, off};
    FasterStatus = {off, on};
}

ui::Sequence SettingsManager::LoadAllLocalize() {
    // Emptied first, so that a second run does not list a component twice.
    localizationComponents.clear();
    std::vector<LocalizationCont*> found;
    ui().SceneRoot().CollectInChildren(found);
    ui().Persistent().CollectInChildren(found);
    // Each component is kept with a reference to its node, which lets UpdateAllTexts see whether
    // the node has gone. Components created after this pass are not in the list.
    for (LocalizationCont* c : found) localizationComponents.emplace_back(c->node().Ref(), c);
    co_await ui::NextFrame();
}

ui::Sequence SettingsManager::UpdateAllTexts() {
    for (auto& [ref, component] : localizationComponents)
        if (ui::Node* n = ref.Get(); n && !n->IsDestroyed()) component->UpdateText();
    // The wait also makes this function a coroutine, which is how it can return a Sequence without
    // a return statement.
    co_await ui::NextFrame();
}

// ---------------------------------------------------------------- the page

namespace {

using scenes::menu_kit::kHeader;
using scenes::menu_kit::kInner;
using scenes::menu_kit::kWidth;

// The height of the stepper rows and the link rows alike; the card heights and the position of the
// links card are worked out from it.
constexpr float kRow = 128;

// A pressable row of a card: its label at the left, its icon at the right.
ui::Button& LinkRow(ui::Node& card, const char* name, const char* key, const char* english, const char* icon, std::size_t index) {
    ui::Node& row = card.AddChild(name);
    // Rows are placed by index from the card's top: the row at index 2 starts 256 below the inner
    // margin.
    row.Place({0.5f, 1}, {0, -kInner - static_cast<float>(index) * kRow}, {kWidth - 2 * kInner, kRow}, {0.5f, 1});
    row.Add<ui::Image>().SetColor({1, 1, 1, 0});  // takes the press across the row
    // The line lies on a row's top edge and parts it from the row above, so the first row has
    // none.
    if (index > 0) {
        ui::Node& rule = row.AddChild("Rule");
        // Anchored to both top corners, so the line takes the row's width and only its height of 2
        // is set.
        rule.SetAnchors({0, 1}, {1, 1});
        rule.SetPivot({0.5f, 1});
        rule.SetSizeDelta({0, 2});
        rule.Add<ui::Image>().SetColor(theme::kLine);
    }
    ui::Text& label = kit::LocalLabel(row, "Label", key, english, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    // A long translation stays on one line and shrinks, down to the caption size, instead of
    // running over its row.
    label.wrap = false;
    label.autoSize = true;
    label.minFontSize = theme::kCaption;
    label.node().Place({0, 0.5f}, {0, 0}, {760, 60}, {0, 0.5f});
    kit::Icon(row, "Icon", icon, 48, theme::kTextSecondary).node().Place({1, 0.5f}, {-theme::kTouch / 2, 0}, {48, 48});
    return row.Add<ui::Button>();
}

ui::Node& Card(ui::Node& page, const char* name, float top, std::size_t rows) {
    ui::Node& card = page.AddChild(name);
    // The height follows from the row count, so it must match the rows the caller adds: five rows
    // need 640 plus the two inner margins.
    card.Place({0.5f, 1}, {0, -top}, {kWidth, static_cast<float>(rows) * kRow + 2 * kInner}, {0.5f, 1});
    kit::Card(card);
    return card;
}

// A sub-page over the settings page: its header, back to the settings.
ui::Node& PageOver(ui::Node& canvas, const char* name, const char* key, const char* english, std::function<void()> back) {
    ui::Node& page = kit::Panel(canvas, name);
    // The function is passed on here before it is moved from below; in the other order the header
    // button could be left with an empty one.
    scenes::menu_kit::PageHeader(page, key, english, nullptr, nullptr).onClick.AddListener(back);
    page.Add<kit::ClosesOnBack>(std::move(back));
    return page;
}

}  // namespace

SettingsManager& SettingsManager::Build(ui::Node& canvas, ui::Node& root, MenuManager& menu) {
    // The manager sits on the canvas and not on the settings page, so hiding that page for a
    // sub-page does not deactivate the manager's own node.
    auto& s = canvas.Add<SettingsManager>();
    s.menuManager = &menu;
    if (ui::Node* screen = root.Find("Screen")) s.resolutionScript = screen->Get<ResolutionScript>();

    ui::Node& page = kit::Panel(canvas, "Settings");
    s.ScenesSettings[kSettingsPage] = &page;
    scenes::menu_kit::PageHeader(page, "Settings", "Settings", nullptr, nullptr).onClick.AddListener([&page] { page.SetActive(false); });
    page.Add<kit::ClosesOnBack>();

    ui::Node& options = Card(page, "Options", kHeader, 4);
    struct Row {
        const char* name;
        const char* key;
        const char* english;
        void (SettingsManager::*step)(int);
    };
    // The order must match the entry numbers used by Show, since TextDisplay is filled by position
    // in this table.
    const Row rows[4] = {
        {"Language", "Language", "Language", &SettingsManager::NextLanguage},
        {"Music", "Music", "Music", &SettingsManager::NextMusic},
        {"Layout", "Layout", "Layout", &SettingsManager::NextResolution},
        {"Faster", "FasterMode", "Faster lists", &SettingsManager::NextFaster},
    };
    for (std::size_t r = 0; r < 4; ++r) {
        const Row& row = rows[r];
        const auto st = scenes::menu_kit::StepperRow(options, row.name, row.key, row.english, r, kRow);
        s.TextDisplay[r] = st.value;
        // The method pointer is copied into the listener because the table is local and gone once
        // Build returns; the manager itself is held by reference.
        st.next->onClick.AddListener([&s, step = row.step] { (s.*step)(1); });
        st.prev->onClick.AddListener([&s, step = row.step] { (s.*step)(-1); });
    }

    // Header, the options card with its four rows and two margins, then one gap: a fifth option
    // would need the 4 changed here and in the card above.
    const float linksTop = kHeader + 4 * kRow + 2 * kInner + theme::kCardGap;
    ui::Node& linksCard = Card(page, "Links", linksTop, 5);
    LinkRow(linksCard, "Mail", "ContactUs", "Contact us", "fa:envelope", 0).onClick.AddListener([&s] { s.OpenEmailClient(); });
    LinkRow(linksCard, "Privacy", "PrivacyPolicy", "Privacy policy", "fa:lock", 1).onClick.AddListener([&s] {
        s.OpenPrivacyPolicy();
    });
    LinkRow(linksCard, "OpenCustomPack", "CustomPack", "Custom pack", "fa:chevron-right", 2).onClick.AddListener([&s] { s.OnOffCustomPack(1); });
    LinkRow(linksCard, "OpenThanks", "Thanks", "Thanks", "fa:chevron-right", 3).onClick.AddListener([&s] { s.OnOffThanks(1); });
    LinkRow(linksCard, "OpenWarning", "AboutLayouts", "About layouts", "fa:triangle-exclamation", 4).onClick.AddListener([&s] {
        s.OnOffWarning(1);
    });

    // Thanks.
    ui::Node& thanks = PageOver(canvas, "Thanks", "Thanks", "Thanks", [&s] { s.OnOffThanks(-1); });
    // Entered in ScenesSettings so that SubPageSwitch can find it; the same holds for the custom
    // pack page.
    s.ScenesSettings[kThanksPage] = &thanks;
    ui::Text& body = kit::LocalLabel(thanks, "Body", "ThanksBody",
                                     "Thank you for playing! Every song you write, every chart you climb and every note you send "
                                     "us helps this game grow.",
                                     theme::kBody, theme::kTextSecondary, ui::TextAnchor::UpperCenter);
    body.node().Place({0.5f, 1}, {0, -kHeader - theme::kSpace5}, {kWidth, 600}, {0.5f, 1});

    // The custom pack: the artists a new game can start with, and their editor.
    ui::Node& pack = PageOver(canvas, "CustomPack", "CustomPack", "Custom pack", [&s] { s.OnOffCustomPack(-1); });
    s.ScenesSettings[kCustomPackPage] = &pack;
    ArtistPackManager::BuildEditor(pack, kHeader);

    // The warning over the whole scene.
    ui::Node& layer = kit::Overlay(root, "LayoutWarning", 80);
    // This layer hangs from the scene root and not from the canvas, so it can cover more than the
    // settings. OnOffWarning shows and hides it through this entry.
    s.ScenesSettings[kWarningPage] = &layer;
    ui::Node& card = layer.AddChild("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {900, 720});
    kit::Card(card, theme::kRaised);
    kit::Icon(card, "Icon", "fa:triangle-exclamation", 96, theme::kCaution).node().Place({0.5f, 1}, {0, -110}, {96, 96});
    kit::LocalLabel(card, "Title", "AboutLayouts", "About layouts", theme::kTitle, theme::kText).node().Place({0.5f, 1}, {0, -220}, {800, 80});
    kit::LocalLabel(card, "Body", "LayoutWarning",
                    "Choose the layout that matches your screen. Another one leaves bars at its edges or cuts off the foot of some "
                    "screens.",
                    theme::kBody, theme::kTextSecondary)
        .node()
        .Place({0.5f, 1}, {0, -360}, {780, 220});
    ui::Button& close = kit::PrimaryButton(card, "Close", "Close", "Close");
    close.node().Place({0.5f, 0}, {0, 90}, {780, theme::kPrimaryButton});
    // Passes -1, the one code that hides the warning.
    close.onClick.AddListener([&s] { s.OnOffWarning(-1); });
    return s;
}
