// MenuManager: the menu scene's start, its slots and pages, the new-game form and the wipe.
#include "shell/MenuManager.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "core/Animations.h"
#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/Localization.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/SaveUpgradeData.h"
#include "core/Tables.h"
#include "core/Theme.h"
#include "core/TitleRule.h"
#include "core/Wallet.h"
#include "platform/CloudDocuments.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "shell/NewGameRules.h"
#include "shell/SaveProblem.h"
#include "shell/Scenes.h"
#include "shell/StoreRegistry.h"

namespace {

constexpr float kArrowPulse = 1.35f;
constexpr float kArrowPulseSeconds = 0.08f;
constexpr float kEnergyPulse = 1.08f;
constexpr float kEnergyPulseSeconds = 0.12f;
// PlaceholderFlash starts from this colour and blends back to the colour the text normally has.
constexpr ui::Color kPlaceholderFlashRed{0.588f, 0, 0, 1};

Text L(Game& game, std::string_view key, std::string_view english) { return LocalizationCont::UpdateTextStatic(game, key, english); }

// Null comes back when the button is null, has no child of that name, or the child carries no
// text, so callers test only the result before using it.
ui::Text* Label(ui::Node* button, const char* name) {
    if (!button) return nullptr;
    ui::Node* n = button->Child(name);
    return n ? n->Get<ui::Text>() : nullptr;
}

}  // namespace

// The selectors keep positions in these lists, not the values themselves. Ages run upwards, so
// index 0 is 14 and index 36 is 50. Years run downwards, so index 0 is 2030 and index 40 is 1990,
// which is why NextYear subtracts its step where NextAge adds it.
MenuManager::MenuManager() {
    for (int a = 14; a <= 50; ++a) Age.push_back(a);
    for (int y = 2030; y >= 1990; --y) Year.push_back(y);
}

// ---------------------------------------------------------------- start-up

void MenuManager::Awake() {
    // The menu works without the cloud: a client that cannot start is only logged.
    if (CloudClient* client = CloudClientOf(game())) {
        // The answer arrives through the callback, so db is assigned there, and only for the
        // status Available. With another status the error is logged and db stays as it was.
        client->CheckAndFixDependencies(node().Ref(), [this, client](CloudStatus status) {
            if (status != CloudStatus::Available) {
                game().Logger().Error(Fmt("Could not resolve all cloud dependencies: {0}", std::string(ToString(status))));
                return;
            }
            db = &client->DefaultInstance();
        });
    }
    game().Prefs().SetInt("save", 1);
}

// StartLoad waits a frame before it probes the slots, so the texts set here come first and
// LoadSaves then changes the buttons of held and damaged slots. The arrows' positions are recorded
// here because StartAnimation hands them to each pulse as the place of rest.
void MenuManager::Start() {
    StartSequence(StartLoad());
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        if (Buttons[i]) StartPos[i] = Buttons[i]->LocalPosition();
    UpdateLocalizationTxt();
    for (ui::InputField* f : input)
        if (f) f->SetInteractable(true);
    for (ui::InputField* f : SBinput)
        if (f) f->SetInteractable(true);
    for (ui::Slider* s : SBslider)
        if (s) s->SetInteractable(true);
}

// The slots are read one frame after the start. The form's listeners are added after that, and the
// energy options' scales are recorded last, as the rest size ScaleObject returns them to.
ui::Sequence MenuManager::StartLoad() {
    co_await ui::NextFrame();
    LoadSaves();
    for (std::size_t i = 0; i < SBinput.size(); ++i)
        if (SBinput[i]) SBinput[i]->onValueChanged.AddListener([this, i](const std::string& text) { ValueChangedSB(text, static_cast<int>(i)); });
    for (std::size_t i = 0; i < SBslider.size(); ++i)
        if (SBslider[i]) SBslider[i]->onValueChanged.AddListener([this, i](float) { SkillsChangedSB(static_cast<int>(i)); });
    for (std::size_t i = 0; i < objEnergy.size(); ++i)
        if (objEnergy[i]) energyTransform[i] = objEnergy[i]->LocalScale();
}

// ---------------------------------------------------------------- slots

bool MenuManager::ProbeSlot(int slot) {
    // The number passed in is used only in the log line. The profile that is read belongs to the
    // slot named by the "save" preference, so callers must set that preference first. After true,
    // the shared profile holds that slot's values and FileStatus tells whether there is a game;
    // after false, its contents must not be relied on.
    auto& profile = game().Get<PlayerProfileDB>();
    try {
        profile.Load();
        profile.CheckFileStatus();
        return true;
    } catch (const std::exception& e) {
        // One damaged slot must not hide the others, nor be taken for an empty one.
        game().Logger().Error(Fmt("Slot {0} cannot be read: {1}", std::to_string(slot), e.what()));
        return false;
    }
}

// Probing works by switching the "save" preference to each slot in turn. Afterwards the preference
// is left on the last slot and the shared profile holds whatever was read last, so Tap has to
// select and probe again before a game is opened.
void MenuManager::LoadSaves() {
    auto& profile = game().Get<PlayerProfileDB>();
    for (int slot = 1; slot <= kSlots; ++slot) {
        game().Prefs().SetInt("save", slot);
        ui::Node* button = SavesButton[static_cast<std::size_t>(slot - 1)];
        if (!ProbeSlot(slot)) {
            if (button) OnDamaged(*button);
            slotLook_[static_cast<std::size_t>(slot - 1)] = SlotLook::Damaged;
            continue;
        }
        // A slot with no profile keeps the look it already has; only held and damaged slots are
        // restyled.
        if (profile.FileStatus == -1) continue;
        if (button) OnSave(*button, profile.Name);
        slotLook_[static_cast<std::size_t>(slot - 1)] = SlotLook::Held;
    }
}

// The words are chosen from slotLook_ alone, without reading the disk, so this can run again
// whenever the language changes. The slot must be within 1 to kSlots, as it is used as an index
// unchecked.
void MenuManager::ShowSlotTexts(int slot) {
    ui::Node* button = SavesButton[static_cast<std::size_t>(slot - 1)];
    ui::Text* name = Label(button, "Name");
    ui::Text* line = Label(button, "Line");
    switch (slotLook_[static_cast<std::size_t>(slot - 1)]) {
        case SlotLook::Empty:
            if (name) name->SetText(L(game(), "EmptySlot", "Empty").ToString());
            if (line) line->SetText(L(game(), "NewGame", "New game").ToString());
            break;
        // The name line is left alone here: it holds the player's own stage name, which is not
        // translated.
        case SlotLook::Held:
            if (line) line->SetText(L(game(), "Continue", "Continue").ToString());
            break;
        case SlotLook::Damaged:
            if (name) name->SetText(L(game(), "SlotDamaged", "Damaged save").ToString());
            if (line) line->SetText(L(game(), "SlotUnreadable", "Cannot be opened").ToString());
            break;
    }
}

void MenuManager::OnSave(ui::Node& button, const Text& stageName) {
    if (auto* image = button.Get<ui::Image>()) {
        image->SetColor({1, 1, 1, 1});
        image->SetAsset("card-gradient");
    }
    if (ui::Text* name = Label(&button, "Name")) {
        name->SetRichText(false);  // a stage name is shown as typed
        name->SetText(stageName.ToString());
        name->SetColor(theme::kText);
    }
    if (ui::Text* line = Label(&button, "Line")) {
        line->SetText(L(game(), "Continue", "Continue").ToString());
        line->SetColor(theme::kTextSecondary);
    }
    if (ui::Node* icon = button.Child("Icon"))
        if (auto* i = icon->Get<ui::Image>()) i->SetColor(theme::kText);
}

// The outline, the warning colours and the icon set here are what StartSlotOver takes back when
// the slot becomes empty, so a new mark added here needs its reset there.
void MenuManager::OnDamaged(ui::Node& button) {
    if (auto* image = button.Get<ui::Image>()) {
        image->outline = theme::kOutline;
        image->outlineColor = theme::kWarning;
    }
    if (ui::Text* name = Label(&button, "Name")) {
        name->SetText(L(game(), "SlotDamaged", "Damaged save").ToString());
        name->SetColor(theme::kWarning);
    }
    if (ui::Text* line = Label(&button, "Line")) {
        line->SetText(L(game(), "SlotUnreadable", "Cannot be opened").ToString());
        line->SetColor(theme::kTextSecondary);
    }
    if (ui::Node* icon = button.Child("Icon"))
        if (auto* i = icon->Get<ui::Image>()) {
            i->SetAsset("fa:triangle-exclamation");
            i->SetColor(theme::kWarning);
        }
}

// This differs from StartGameLoad only when the slot holds a game: here the phone scene is loaded
// at once, there the loading overlay is shown for a frame first. An empty or damaged slot is
// handled the same way by both.
void MenuManager::StartGame(int slot) { Tap(slot, false); }

void MenuManager::StartGameLoad(int slot) { Tap(slot, true); }

void MenuManager::Tap(int slot, bool behindOverlay) {
    // The preference must change before the probe, which reads the selected slot. It also stays on
    // this slot afterwards, so the new-game form later writes to the slot that was tapped.
    game().Prefs().SetInt("save", slot);
    if (!ProbeSlot(slot)) {
        // Neither continued nor written over: the player may start it over, its files kept aside.
        if (slot >= 1 && slot <= kSlots && StartOverOffer) {
            // The slot is remembered apart from the preference, so that StartSlotOver acts on the
            // one the offer was made for. CloseStartOver clears it again.
            startOverSlot = slot;
            StartOverOffer->SetActive(true);
        }
        return;
    }
    auto& profile = game().Get<PlayerProfileDB>();
    game().Logger().Info("PlayerProfileDB.FileStatus == " + std::to_string(profile.FileStatus));
    // A FileStatus of -1 means the slot has no game, so the form's first page opens instead of the
    // phone.
    if (profile.FileStatus == -1) OnOffNewGame(1);
    else if (behindOverlay) StartSequence(LoadStartGame());
    else ContinueGame();
}

ui::Sequence MenuManager::LoadStartGame() {
    if (SceneLoad) SceneLoad->SetActive(true);
    co_await ui::NextFrame();  // the overlay is drawn before the load
    ContinueGame();
}

void MenuManager::ContinueGame() { ui().LoadScene(scenes::kPhone); }

// ---------------------------------------------------------------- pages

namespace {
// Page numbers are positions in the scene array. A number outside it, or an entry that is null, is
// logged and otherwise ignored, so a wrong code from a button does not stop the menu.
void SetPage(MenuManager& m, int page, bool shown) {
    if (page < 0 || page >= static_cast<int>(m.scene.size()) || !m.scene[static_cast<std::size_t>(page)]) {
        m.game().Logger().Error("The menu has no page " + std::to_string(page));
        return;
    }
    m.scene[static_cast<std::size_t>(page)]->SetActive(shown);
}
}  // namespace

// The codes name moves, not pages: 1 goes from the slot list to the identity page, -1 goes back,
// and 2 goes from the slot list to the home page. Other codes do nothing.
void MenuManager::OnOffNewGame(int code) {
    switch (code) {
        case 1:
            SetPage(*this, kSlotList, false);
            SetPage(*this, kIdentity, true);
            break;
        case 2:
            SetPage(*this, kSlotList, false);
            SetPage(*this, kHome, true);
            break;
        case -1:
            SetPage(*this, kIdentity, false);
            SetPage(*this, kSlotList, true);
            break;
        default: break;
    }
}

// The tens digit is the page to hide and the last digit the page to show: 12 hides page 1 and
// shows page 2, and 20 hides page 2 and shows page 0. A single digit hides nothing, so 3 only
// shows page 3. Page 0 cannot be hidden this way, since it would need a leading zero.
void MenuManager::OnOffScene(int code) {
    if (code < -9 || code > 9) SetPage(*this, code / 10, false);
    SetPage(*this, code % 10, true);
}

void MenuManager::QuitGame() {
    if (!game().GetDevice().Quit()) game().Logger().Info("Quit asked for; this run has no window to close");
}

// ---------------------------------------------------------------- selectors

void MenuManager::ShowSelector(int which) {
    // Without a text to write to, the selection in currentIndex still counts; StartNewGame then
    // takes the age and year from the lists instead of from the display.
    ui::Text* t = TextDisplay[static_cast<std::size_t>(which)];
    if (!t) return;
    // The index is used unchecked, so every change to currentIndex has to keep it inside its own
    // list. The four positions stand for age, year, artist pack and difficulty, in that order.
    const int at = currentIndex[static_cast<std::size_t>(which)];
    switch (which) {
        case 0: t->SetText(std::to_string(Age[static_cast<std::size_t>(at)])); break;
        case 1: t->SetText(std::to_string(Year[static_cast<std::size_t>(at)])); break;
        case 2: t->SetText(ArtistPacks[static_cast<std::size_t>(at)]); break;
        default: t->SetText(ComplexityString[static_cast<std::size_t>(at)]); break;
    }
}

// Each selector owns two neighbouring entries in Buttons, the forward arrow first: 0 and 1 for
// age, 2 and 3 for year, 4 and 5 for the pack, 6 and 7 for difficulty. A step other than 1 or -1
// is ignored.
void MenuManager::NextAge(int step) {
    if (step != 1 && step != -1) return;
    StartAnimation(step == 1 ? 0 : 1);
    currentIndex[0] = newgame::Wrap(currentIndex[0] + step, static_cast<int>(Age.size()));
    ShowSelector(0);
}

void MenuManager::NextYear(int step) {
    if (step != 1 && step != -1) return;
    // The list runs latest first: a later year is a step back in it.
    StartAnimation(step == 1 ? 2 : 3);
    // From 2025 at index 5, a step of 1 gives index 4, which is 2026.
    currentIndex[1] = newgame::Wrap(currentIndex[1] - step, static_cast<int>(Year.size()));
    ShowSelector(1);
}

void MenuManager::NextPack(int step) {
    if (step != 1 && step != -1) return;
    StartAnimation(step == 1 ? 4 : 5);
    currentIndex[2] = newgame::Wrap(currentIndex[2] + step, static_cast<int>(ArtistPacks.size()));
    ShowSelector(2);
}

// Unlike the other selectors, a step other than 1 or -1 still redraws the text without moving the
// selection.
void MenuManager::NextComplexity(int step) {
    if (step == 1 || step == -1) {
        StartAnimation(step == 1 ? 6 : 7);
        currentIndex[3] = newgame::Wrap(currentIndex[3] + step, static_cast<int>(ComplexityString.size()));
    }
    ShowSelector(3);
}

void MenuManager::StartAnimation(int arrow) {
    if (arrow < 0 || arrow >= static_cast<int>(Buttons.size())) return;
    ui::Node* b = Buttons[static_cast<std::size_t>(arrow)];
    if (!b) return;
    StartSequence(Animations::ScaleAnimation(*b, {1, 1, 1}, StartPos[static_cast<std::size_t>(arrow)], kArrowPulse, kArrowPulseSeconds));
}

// ---------------------------------------------------------------- the first page

ui::Sequence MenuManager::PlaceholderFlash(ui::Text& text, ui::Color rest) {
    // The flash lasts over many frames, and the text's node can be destroyed in between. The
    // reference is therefore tested after each wait, before the text is touched again.
    const ui::NodeRef ref = text.node().Ref();
    ui::Ui& u = text.node().ui();
    const double started = u.Time();
    while (u.Time() - started < 1.0) {
        if (!ref) co_return;
        // Elapsed time is doubled, so the blend is finished after half a second: at 0.25 s the
        // colour is halfway, and from 0.5 s until the loop ends at 1 s it stays at the rest
        // colour.
        const float t = std::clamp(static_cast<float>(u.Time() - started) * 2, 0.0f, 1.0f);
        text.SetColor(ui::Color::Lerp(kPlaceholderFlashRed, rest, t));
        co_await ui::NextFrame();
    }
    if (ref) text.SetColor(rest);
}

// All the fields are checked before the page changes, so every refused field flashes at once and
// not just the first. A null field is skipped here, but StartNewGame reads it as an empty string
// and checks it again.
void MenuManager::NextScene2() {
    bool accepted = true;
    for (ui::InputField* f : input) {
        if (!f) continue;
        // The trimmed copy serves only the check. The field keeps the text as typed, and
        // StartNewGame trims it again before storing it.
        const std::string cleaned = titles::Trim(f->GetText());
        if (titles::CheckText(cleaned) == titles::Check::Ok) continue;
        accepted = false;
        if (cleaned.empty()) {
            // Blanks only: the field empties so its placeholder shows, and flashes.
            f->SetText("");
            if (f->placeholder) StartSequence(PlaceholderFlash(*f->placeholder, kPlaceholderRest));
        } else if (f->textComponent) {
            // Text that is there but refused is kept for the player to correct, so the typed text
            // itself flashes instead of the placeholder.
            StartSequence(PlaceholderFlash(*f->textComponent, theme::kText));
        }
    }
    if (accepted) OnOffScene(12);
}

// ---------------------------------------------------------------- start values and skills

void MenuManager::ValueChangedSB(const std::string& text, int index) {
    // The index selects both the cleaning rule and the field that receives the result, so SBinput
    // must keep the order of the newgame constants. The money value keeps its full width, while
    // the other three are narrowed to 32 bits.
    if (index < 0 || index > 3) return;
    const newgame::Cleaned c = newgame::CleanStartValue(text, index);
    switch (index) {
        case newgame::kMoney: balanceSB = c.value; break;
        case newgame::kFans: fansSB = static_cast<std::int32_t>(c.value); break;
        case newgame::kHype: hypeSB = static_cast<std::int32_t>(c.value); break;
        default: repSB = static_cast<std::int32_t>(c.value); break;
    }
    // Shown as kept; the replacement comes back here with the same value and stops.
    if (ui::InputField* f = SBinput[static_cast<std::size_t>(index)]) f->SetText(c.shown);
}

void MenuManager::SkillsChangedSB(int slider) {
    if (slider < 0 || slider > 3) return;
    const std::size_t i = static_cast<std::size_t>(slider);
    const ui::Slider* s = SBslider[i];
    if (!s) return;
    // Fractions are dropped, so a slider at 7.9 shows and stores 7.
    const auto value = static_cast<std::int32_t>(std::floor(s->Value()));
    // The skills stay unset until a slider first moves, and StartNewGame writes skill data only
    // when they are set. The first move fills all four: moving only the second slider to 5 gives
    // 0, 5, 0, 0.
    if (!skillsSB) skillsSB = std::array<std::int32_t, 4>{0, 0, 0, 0};
    if (SkillsTxt[i]) SkillsTxt[i]->SetText(Fmt("{0}: {1}", SkillsString[i], std::to_string(value)));
    (*skillsSB)[i] = value;
}

// ---------------------------------------------------------------- energy per day

void MenuManager::ShowEnergyOption(int option, bool selected) {
    // There is no range check here; the callers have already limited the option to 0 to 2.
    const std::size_t i = static_cast<std::size_t>(option);
    if (ui::Image* image = energyImage[i]) {
        // The gradient is the selected option's fill.
        if (selected) image->SetAsset("accent-gradient");
        else image->SetPlain();
        image->SetColor(selected ? ui::Color{1, 1, 1, 1} : kOptionOff);
    }
    if (ui::Text* text = energyText[i]) text->SetColor(selected ? ui::Color{1, 1, 1, 1} : kOptionTextOff);
}

// The options work as a group in which at most one is on, and tapping the selected one turns it
// off again. With none selected the energy is 100; the options give 125, 150 and 175.
void MenuManager::EnergySystemUpdate(int option) {
    if (option < 0 || option > 2) return;
    const std::size_t i = static_cast<std::size_t>(option);
    if (statusEnergy[i] == 1) {
        ShowEnergyOption(option, false);
        statusEnergy[i] = 0;
        energyDaySB = 100;
    } else {
        ShowEnergyOption(option, true);
        statusEnergy[i] = 1;
        energyDaySB = 125 + 25 * option;
    }
    ScaleObject(option);
    // The others are switched off after the new amount is set. That works because OffEnergyButton
    // does not touch energyDaySB; if it reset the amount, the choice just made would be lost.
    for (int j = 0; j < 3; ++j)
        if (j != option && statusEnergy[static_cast<std::size_t>(j)] == 1) OffEnergyButton(j);
}

void MenuManager::ScaleObject(int option) {
    if (option < 0 || option > 2) return;
    // Only one pulse runs at a time. The old one is stopped first, since it would otherwise keep
    // changing a scale and a fade that the loop below has just restored. A handle of 0 means no
    // pulse is remembered.
    if (energyPulse_) ui().Sequences().Stop(energyPulse_);
    energyPulse_ = 0;
    for (std::size_t j = 0; j < objEnergy.size(); ++j) {
        // Every option is put back to its recorded scale, not just the tapped one, because the
        // stopped pulse may have belonged to another option and left it enlarged.
        if (objEnergy[j]) objEnergy[j]->SetLocalScale(energyTransform[j]);
        // A pulse stopped half way leaves its fade behind; every option is opaque again.
        if (ui::Image* image = energyImage[j]) {
            ui::Color c = image->GetColor();
            c.a = 1;
            image->SetColor(c);
        }
    }
    const std::size_t i = static_cast<std::size_t>(option);
    if (objEnergy[i])
        energyPulse_ = StartSequence(AnimationAwards::ScaleAnimation(*objEnergy[i], energyTransform[i], energyImage[i], kEnergyPulse,
                                                                     kEnergyPulseSeconds));
}

// This changes the look and the state only, leaving energyDaySB to EnergySystemUpdate.
void MenuManager::OffEnergyButton(int option) {
    if (option < 0 || option > 2) return;
    ShowEnergyOption(option, false);
    statusEnergy[static_cast<std::size_t>(option)] = 0;
}

// ---------------------------------------------------------------- localised texts

void MenuManager::UpdateLocalizationTxt() {
    Game& g = game();
    // The translated names are kept because SkillsChangedSB builds its labels from them each time
    // a slider moves.
    SkillsString = {L(g, "Lyrics", "Lyrics").ToString(), L(g, "Flow", "Flow").ToString(), L(g, "Voice", "Voice").ToString(),
                    L(g, "Prod", "Prod").ToString()};
    for (std::size_t i = 0; i < SkillsTxt.size(); ++i)
        if (SkillsTxt[i]) SkillsTxt[i]->SetText(SkillsString[i] + ": 0");
    const std::string day = L(g, "Day", "day").ToString();
    // The amounts come from the same formula as in EnergySystemUpdate, so 125, 150 and 175 are
    // shown; a change to one formula must be made in both.
    for (std::size_t i = 0; i < energyText.size(); ++i)
        if (energyText[i])
            energyText[i]->SetText("<color=#FFFF>" + std::to_string(125 + 25 * static_cast<int>(i)) + "</color>\n<size=75%>/" + day +
                                   "</color>");
    ComplexityString = {L(g, "Easy", "Easy").ToString(), L(g, "Standard", "Standard").ToString(), L(g, "Hard", "Hard").ToString()};
    // The difficulty is redrawn only after its list is rebuilt, because ShowSelector copies the
    // word from that list.
    ShowSelector(3);
    // The slot buttons' own words follow the language too.
    for (int slot = 1; slot <= kSlots; ++slot) ShowSlotTexts(slot);
}

// ---------------------------------------------------------------- the new game

ui::Sequence MenuManager::LoadStartNewGame() {
    // The overlay gets one frame on screen before the writing starts. If StartNewGame refuses the
    // form, it hides the overlay again.
    if (SceneLoad) SceneLoad->SetActive(true);
    co_await ui::NextFrame();
    StartNewGame();
}

void MenuManager::StartNewGameLoad() { StartSequence(LoadStartNewGame()); }

// The slot's player data is zeroed, and the profile is then read back from disk, dated to 1
// January of the chosen year and saved. The read replaces the held values, so a caller with
// unsaved changes in the profile must save them first.
void MenuManager::ClearPlayerData(Game& game, int year) {
    game.Get<SaveLoadManager>().Save(PlayerData{0, 0, 0});
    auto& profile = game.Get<PlayerProfileDB>();
    profile.Load();
    profile.Date = DateTime(year, 1, 1);
    profile.Save();
}

// These stores are shared by all slots, and probing leaves the values of another slot in them. The
// slot must already be without a profile file when this runs, or the load would bring the old
// values back.
void MenuManager::ForgetHeldValues() {
    Game& g = game();
    // The profile: the slot has no file, so this gives the defaults.
    g.Get<PlayerProfileDB>().Load();
    auto& fans = g.Get<FansDatabase>();
    // Assigning through the base type resets the saved fan data in one step and leaves the
    // database object itself in place. The amount on the next line is reset separately.
    static_cast<FansData&>(fans) = FansData{};
    fans.ReruVeriAmount = 0;
    auto& hype = g.Get<HypeRepDatabase>();
    hype.HypeAmount = 0;
    hype.RepAmount = 50;
    // The held wallet may be another slot's: the next use reads the new one.
    g.Get<Wallet>().Forget();
}

void MenuManager::StartNewGame() {
    Game& g = game();
    auto& log = g.Logger();
    auto& profile = g.Get<PlayerProfileDB>();
    // A refusal leaves the player on the form, so the overlay raised by LoadStartNewGame has to
    // go; otherwise it would stay over the menu.
    auto refuse = [&](const std::string& why) {
        log.Error(why);
        if (SceneLoad) SceneLoad->SetActive(false);
    };
    // A new game is written only into a slot without a profile: never over a game, nor over
    // a file that could not be read.
    if (profile.FileExists()) {
        refuse(Fmt("Slot {0} already has a profile; no new game is written over it", std::to_string(g.Slot())));
        return;
    }
    std::array<std::string, 3> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The identity page checks the same three names, but they are checked again here, before
        // anything is reset or written, so a refusal leaves the held values and the slot's files
        // unchanged.
        names[i] = input[i] ? titles::Trim(input[i]->GetText()) : std::string();
        if (titles::CheckText(names[i]) != titles::Check::Ok) {
            refuse("A new game needs a stage name, a full name and a country");
            return;
        }
    }
    // This comes after the checks and before the first assignment. Later it would wipe the form's
    // values; without it, fields the form leaves alone would keep what another slot had.
    ForgetHeldValues();

    // 1. Difficulty.
    if (currentIndex[3] == 2) {
        // Hard is stored as 1 and easy as -1. Standard, index 1, assigns nothing and so keeps the
        // default that ForgetHeldValues loaded.
        profile.LevelComplexity = 1;
        log.Info("Hard");
    } else if (currentIndex[3] == 0) {
        profile.LevelComplexity = -1;
        log.Info("Easy");
    }
    // 2. Who and when.
    profile.Name = Text(names[0]);
    profile.FullName = Text(names[1]);
    profile.Country = Text(names[2]);
    // The number on display is what gets stored. The entry from the list is used only if the text
    // is absent or does not parse as a whole number.
    auto shown = [&](int which, int fallback) {
        const ui::Text* t = TextDisplay[static_cast<std::size_t>(which)];
        return t ? NumberFormat::TryParseInt32(t->GetText()).value_or(fallback) : fallback;
    };
    profile.Age = shown(0, Age[static_cast<std::size_t>(currentIndex[0])]);
    profile.Year = shown(1, Year[static_cast<std::size_t>(currentIndex[1])]);
    // Age 20 in year 2025 gives a birth year of 2005.
    profile.YearOfBirth = profile.Year - profile.Age;
    // 3. Energy per day; 100 is the profile's own.
    if (energyDaySB != 100) profile.EnergySystem = energyDaySB;
    // 4.
    log.Info(Fmt("New game: {0}, {1}, {2}, age {3}, year {4}, born {5}", profile.Name.ToString(), profile.FullName.ToString(),
                 profile.Country.ToString(), std::to_string(profile.Age), std::to_string(profile.Year),
                 std::to_string(profile.YearOfBirth)));
    log.Info(Fmt("New game: energy {0} a day, difficulty {1}", std::to_string(profile.EnergySystem),
                 std::to_string(profile.LevelComplexity)));
    // 5.
    const std::int64_t money = newgame::StartMoney(balanceSB, profile.LevelComplexity);
    // 6, 7.
    profile.Save();
    // The profile has to be saved just before this call, because ClearPlayerData loads it again
    // from disk. The call also writes zeroed player data, so the real money and energy are saved
    // after it.
    ClearPlayerData(g, profile.Year);
    // 8.
    g.Get<SaveLoadManager>().Save(PlayerData{money, energyDaySB, 0});
    // 9.
    auto& hype = g.Get<HypeRepDatabase>();
    hype.HypeAmount = 0;
    hype.RepAmount = 50;
    // The fan count was zeroed by ForgetHeldValues, so adding gives exactly the number from the
    // form.
    if (fansSB != 0) g.Get<FansDatabase>().AddFans(fansSB);
    // The form's hype is held tenfold, so an entry of 7 becomes 70. Reputation is taken as
    // entered.
    if (hypeSB != 0) hype.HypeAmount = static_cast<float>(hypeSB * 10);
    if (repSB != 50) hype.RepAmount = static_cast<float>(repSB);
    hype.SaveData();
    // 10.
    if (skillsSB) {
        // The four sliders map to the four fields in order, lyrics, flow, voice and prod. If no
        // slider was moved, this store is not written at all.
        auto& skills = g.Get<SaveUpgradeData>();
        skills.UpgradePoints = (*skillsSB)[0];
        skills.UpgradePoints2 = (*skillsSB)[1];
        skills.UpgradePoints3 = (*skillsSB)[2];
        skills.UpgradePoints4 = (*skillsSB)[3];
        skills.Save();
    }
    // 11.
    if (currentIndex[2] == 1) {
        auto& store = g.Get<ArtistsCustomPack>();
        Array<ArtistData> pack = store.LoadArtists();
        // The check has to follow the load directly, since an empty array alone does not tell an
        // unreadable pack from one with no artists.
        if (store.LastLoadFailed()) {
            // An unreadable pack must not leave the slot without artists for good; a pack the
            // player emptied gives an empty roster, as chosen.
            log.Warning("The custom pack could not be read; the slot starts with the built-in roster");
        } else {
            // Each artist gets a fresh random friendship for this game, replacing the value in the
            // pack. The change is made on the loaded copy, which is then saved as the slot's
            // roster.
            for (auto& artist : pack) artist.friendship = static_cast<float>(g.Random().Range(50, 73));
            g.Get<ArtistsDatabase>().SaveArtists(pack);
        }
    }
    // 12.
    g.Prefs().Save();
    // The scene changes last, once all the stores of the new game are written.
    ui().LoadScene(scenes::kPhone);
}

// ---------------------------------------------------------------- the wipe

void MenuManager::ForgetSlotPreferences(Game& game, int slot) {
    // The tints of the two artist pages that keep one.
    game.Prefs().DeleteKey("SpotifyColor" + std::to_string(slot));
    game.Prefs().DeleteKey("AppleColor" + std::to_string(slot));
}

void MenuManager::ClearAllDataFiles(Game& game) {
    // The wipe has two passes: each registered store clears itself, then the slot's remaining
    // files are removed one by one. It works on the currently selected slot, and failures are
    // logged without being reported to the caller.
    auto& log = game.Logger();
    for (const auto& store : AllStores()) {
        // One store that cannot clear must not keep the others, nor the sweep, from theirs.
        try {
            store.clear(game);
        } catch (const std::exception& e) {
            log.Error(std::string("Cannot clear ") + store.fileFormat + ": " + e.what());
        }
    }
    const int slot = game.Slot();
    ForgetSlotPreferences(game, slot);
    std::vector<std::filesystem::path> files;
    try {
        // The files are listed after the stores have cleared, so the sweep sees what is left by
        // then. If the listing fails, the stores and the preferences have already been dealt with
        // and only the sweep is skipped.
        files = tables::SlotFiles(game, slot, true);
    } catch (const std::exception& e) {
        log.Error(std::string("Ошибка при очистке .dat файлов: ") + e.what());
        return;
    }
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        // Each file has its own try, so one that cannot be removed does not keep the rest on disk.
        try {
            tables::RemoveTable(game, path);
            log.Info("Файл " + name + " удален.");
        } catch (const std::exception& e) {
            log.Error("Ошибка при удалении файла " + name + ": " + e.what());
        }
    }
    log.Info("Все .dat файлы удалены из директории.");
}

void MenuManager::DeleteSave(Game& game) {
    ClearAllDataFiles(game);
    game.Logger().Info("Все данные и кэш очищены.");
}

// Copying and removing are two separate loops on purpose: no original is removed until every file
// has a copy. If the third of five copies fails, all five originals are still in place and the
// result is false; the copies made so far remain.
bool MenuManager::SetSlotAside(Game& game) {
    std::vector<std::filesystem::path> slotFiles;
    try {
        slotFiles = tables::SlotFiles(game, game.Slot(), false);
    } catch (const std::exception& e) {
        game.Logger().Error(std::string("The slot's files cannot be listed: ") + e.what());
        return false;
    }
    auto& disk = game.Files();
    for (const auto& path : slotFiles) {
        const auto copy = disk.KeepAside(path);
        if (!copy) {
            game.Logger().Error("The slot cannot be started over: " + path.filename().string() + " could not be kept aside");
            return false;
        }
        game.Logger().Info(path.filename().string() + " was kept as " + copy->filename().string());
    }
    for (const auto& path : slotFiles) disk.Remove(path);
    return true;
}

void MenuManager::StartSlotOver() {
    // Taking the slot and clearing it in one step means a second press finds 0 and stops at the
    // range check.
    const int slot = std::exchange(startOverSlot, 0);
    if (StartOverOffer) StartOverOffer->SetActive(false);
    if (slot < 1 || slot > kSlots) return;
    Game& g = game();
    // SetSlotAside works on the selected slot, so the selection must be made before it is called.
    g.Prefs().SetInt("save", slot);
    if (!SetSlotAside(g)) {
        // On failure the button keeps its damaged look and the form stays closed, so the player
        // can tap the slot and try again.
        save_problem::Show(ui(), "the save's files could not be copied aside");
        return;
    }
    ForgetSlotPreferences(g, slot);
    // The look must change before ShowSlotTexts below, which picks the words from it.
    slotLook_[static_cast<std::size_t>(slot - 1)] = SlotLook::Empty;
    if (ui::Node* button = SavesButton[static_cast<std::size_t>(slot - 1)]) {
        if (auto* image = button->Get<ui::Image>()) image->outline = 0;
        if (ui::Text* name = Label(button, "Name")) name->SetColor(theme::kTextSecondary);
        if (ui::Node* icon = button->Child("Icon"))
            if (auto* i = icon->Get<ui::Image>()) {
                i->SetAsset("fa:user");
                i->SetColor(theme::kTextSecondary);
            }
    }
    ShowSlotTexts(slot);
    // By now the slot's files are gone, so loading the profile gives defaults and not the damaged
    // data. Only then does the form open.
    ForgetHeldValues();
    OnOffNewGame(1);
}

void MenuManager::CloseStartOver() {
    startOverSlot = 0;
    if (StartOverOffer) StartOverOffer->SetActive(false);
}

// Loading the menu scene again makes it probe the slots afresh, so the wiped slot no longer shows
// its old name.
void MenuManager::ClearAllData(ui::Ui& ui) {
    DeleteSave(ui.game());
    ui.LoadScene(scenes::kMenu);
}
