// MenuManager: the controller of the menu scene — the cloud client's start, the nine save
// slots (which hold a game, continuing one), the menu's pages, quitting, the two-page
// new-game form with the new game it writes, and the wipe of a slot.
//
// Sections: the scene's objects - slots and pages - the new-game form - the wipe.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;
class CloudDatabase;
namespace ui {
class Ui;
}

class MenuManager : public ui::Component {
public:
    static constexpr int kSlots = 9;
    // The menu's pages, by index.
    enum Page { kHome = 0, kIdentity = 1, kSetup = 2, kSlotList = 3 };

    // ------------------------------------------------------------ the scene's objects
    std::array<ui::Node*, 4> scene{};
    // The slot buttons, slot k at k - 1; each has a "Name" and a "Line" text below it.
    std::array<ui::Node*, kSlots> SavesButton{};
    ui::Node* SceneLoad = nullptr;
    // The offer to start a damaged slot over, and the slot it is for.
    ui::Node* StartOverOffer = nullptr;
    int startOverSlot = 0;
    // Stage name, full name, country.
    std::array<ui::InputField*, 3> input{};

    // ------------------------------------------------------------ slots and pages
    void StartGame(int slot);
    void StartGameLoad(int slot);
    void ContinueGame();
    // 1: slot list to the first form page; 2: slot list to the menu home; -1: the first form
    // page back to the slot list. Other codes do nothing.
    void OnOffNewGame(int code);
    // code = from x 10 + to: a code of two digits hides page `from`; every code shows page `to`.
    void OnOffScene(int code);
    void QuitGame();
    void LoadSaves();
    // Gives a slot button the look of a slot that holds a game.
    void OnSave(ui::Node& button, const Text& stageName);
    // Gives a slot button the look of a slot whose profile cannot be read.
    void OnDamaged(ui::Node& button);
    // What the probe found in each slot.
    enum class SlotLook { Empty, Held, Damaged };
    SlotLook LookOf(int slot) const { return slotLook_.at(static_cast<std::size_t>(slot - 1)); }

    // ------------------------------------------------------------ the new-game form
    // Selector texts: age, start year, roster pack, difficulty.
    std::array<ui::Text*, 4> TextDisplay{};
    // Arrows: age up, age down, year up, year down, pack next, pack previous, difficulty next, previous.
    std::array<ui::Node*, 8> Buttons{};
    std::array<ui::Vec3, 8> StartPos{};
    std::vector<int> Age;   // 14..50
    std::vector<int> Year;  // 2030..1990, latest first
    std::array<std::string, 2> ArtistPacks{"QVN Pack", "Custom Pack"};
    std::array<std::string, 3> ComplexityString{"Easy", "Standard", "Hard"};
    // Age, year, pack, difficulty: 14, 2024, the built-in pack, Standard.
    std::array<int, 4> currentIndex{0, 6, 0, 1};

    // Money, fans, hype, reputation.
    std::array<ui::InputField*, 4> SBinput{};
    std::int64_t balanceSB = 750;
    std::int32_t fansSB = 0;
    std::int32_t hypeSB = 0;
    std::int32_t repSB = 50;
    // Lyrics, flow, voice, production.
    std::array<ui::Slider*, 4> SBslider{};
    std::array<ui::Text*, 4> SkillsTxt{};
    std::array<std::string, 4> SkillsString{"Lyrics", "Flow", "Voice", "Prod"};
    std::optional<std::array<std::int32_t, 4>> skillsSB;  // set once a slider moved

    // The energy-per-day options 125, 150, 175: the button node, its image and its text.
    std::array<ui::Node*, 3> objEnergy{};
    std::array<ui::Image*, 3> energyImage{};
    std::array<ui::Text*, 3> energyText{};
    std::array<int, 3> statusEnergy{};
    std::int32_t energyDaySB = 100;
    std::array<ui::Vec3, 3> energyTransform{};

    MenuManager();

    void NextAge(int step);
    void NextYear(int step);
    void NextPack(int step);
    void NextComplexity(int step);
    void StartAnimation(int arrow);
    void NextScene2();
    void ValueChangedSB(const std::string& text, int index);
    void ValueChangedSB1(const std::string& text) { ValueChangedSB(text, 0); }
    void ValueChangedSB2(const std::string& text) { ValueChangedSB(text, 1); }
    void ValueChangedSB3(const std::string& text) { ValueChangedSB(text, 2); }
    void ValueChangedSB4(const std::string& text) { ValueChangedSB(text, 3); }
    void SkillsChangedSB(int slider);
    void EnergySystemUpdate(int option);
    void ScaleObject(int option);
    void OffEnergyButton(int option);
    void UpdateLocalizationTxt();
    void StartNewGameLoad();
    void StartNewGame();
    // Writes a wallet of nothing and sets the profile's date to 1 January of the year.
    static void ClearPlayerData(Game& game, int year);

    // The flash a refused entry gets: from dark red back to `rest` within half a second.
    static ui::Sequence PlaceholderFlash(ui::Text& text, ui::Color rest);
    static inline const ui::Color kPlaceholderRest{0.588f, 0.588f, 0.588f, 1};
    static inline const ui::Color kOptionOff{0.2f, 0.2f, 0.2f, 1};
    static inline const ui::Color kOptionTextOff{0.588f, 0.588f, 0.588f, 1};

    // ------------------------------------------------------------ the wipe
    // Wipes the current slot: every store clears (one that fails is logged and the rest go
    // on), the slot's page tints go, then every file of the slot, kept copies of damaged
    // tables with them. Preferences shared by all slots stay.
    static void ClearAllDataFiles(Game& game);
    // The wipe, and a line that it is done.
    static void DeleteSave(Game& game);
    // The wipe, then back to the menu.
    static void ClearAllData(ui::Ui& ui);
    static void ForgetSlotPreferences(Game& game, int slot);
    // The offered slot's files are kept aside (copied beside themselves, then removed) and the
    // new-game form opens for it; nothing is removed when a copy cannot be made.
    void StartSlotOver();
    void CloseStartOver();
    // Copies the current slot's files aside and removes them; false (nothing removed) when a
    // copy could not be made.
    static bool SetSlotAside(Game& game);

    // The cloud database once the client said it is available (nullptr before, or offline).
    CloudDatabase* db = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    ui::Sequence StartLoad();
    ui::Sequence LoadStartGame();
    ui::Sequence LoadStartNewGame();
    // Profile load and file check of the current slot; false (logged) when it cannot be read.
    bool ProbeSlot(int slot);
    // A tap on a slot: continue it (at once or behind the overlay) or open the form.
    void Tap(int slot, bool behindOverlay);
    void ShowSelector(int which);
    void ShowEnergyOption(int option, bool selected);
    // The stores the new game writes forget what another slot left in them.
    void ForgetHeldValues();
    // The texts of a slot button that come from the language table.
    void ShowSlotTexts(int slot);
    long energyPulse_ = 0;
    std::array<SlotLook, kSlots> slotLook_{};
};
