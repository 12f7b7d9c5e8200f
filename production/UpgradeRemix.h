// UpgradeRemix: the remix workbench (panel 20, or scene 47 of its own) — a remix draft's four
// bars (arrangement, mastering, the released song it was made from, studio) and its quality,
// buying arrangement and mastering points with energy while the remix has its own production,
// the release and album buttons, and deleting the draft after four presses, which lets the
// released song be remixed again.
//
// The twin of the song workbench: what the two share is WorkbenchCore's; the bars, the gains
// and the draft's preferences are the remix bench's own.
//
// Sections: statics shared by the run - screen objects - operations.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "production/WorkbenchCore.h"

class Game;

class UpgradeRemix : public WorkbenchCore {
public:
    static constexpr int maxUpgradePoints = production::kMaxBarPoints;

    // The suffixes of the preference keys a remix draft owns: its title followed directly by one.
    static constexpr std::array<const char*, 8> kRemixPrefSuffixes{
        "_UpgradePoints", "_UpgradePoints2", "_ProdIndex", "_StudioAVG",
        "PrePromo_Inst",  "PrePromo_Yt",     "PrePromo_TT", "PrePromo_Twit"};

    // ------------------------------------------------------------ statics
    struct Statics : BenchState {};
    // The remix bench built last, or nullptr when none is alive.
    static UpgradeRemix* Current(Game& game);

    // ------------------------------------------------------------ screen objects
    std::array<ui::Slider*, 4> upgradeSliders{};    // upgradeSlider .. upgradeSlider4
    ui::Button* ArrangeButton = nullptr;
    ui::Button* MasteringButton = nullptr;
    std::array<ui::Text*, 4> upgradePointsTexts{};  // upgradePointsText .. upgradePointsText4
    ui::Text* EnergyPointsText = nullptr;
    ui::Text* EnergyPointsText2 = nullptr;
    std::array<ui::Image*, 4> ColorSliders{};
    int upgradeSongPoints = 0;   // arrangement
    int upgradeSongPoints2 = 0;  // mastering
    int upgradeSongPoints3 = 0;  // the released song
    int upgradeSongPoints4 = 0;  // studio
    int productionSkill = 0;     // the skill the gains are chosen by, read when the panel is shown
    int ProdValue = 0;
    int StudioValue = 0;
    float RemixOVR = 0;
    int originalPoints = 0;
    ui::Text* HiredNote = nullptr;  // says why a hired producer's bars cannot be bought
    std::array<std::string, 10> LocalizeTexts{};

    // ------------------------------------------------------------ operations
    void LoadLocalizeTexts() override;
    void UpgradeButtonClick();   // buy arrangement points
    void UpgradeButtonClick2();  // buy mastering points
    // The delete button: counts the presses; the fourth removes the draft, marks the released
    // song as not remixed and returns to the song list.
    void DeleteSong();
    // After the remix's release: the draft goes; the released song stays marked "Remixed".
    void DeleteSong2();
    // Removes a draft by name, with its preferences and album entry (its videos stay). False
    // when no draft has the name.
    static bool RemoveSong(Game& game, const std::string& songName);
    // The released song's name in the title: the text before the first "<color=", or "NULL".
    std::string SubstringKey() const;
    // Finds the draft on the bench again after an album screen changed it.
    static void UpdateStatusSong(Game& game);
    // Names the draft on the bench and takes its tier indexes and its bars; redraws nothing.
    void SetCurrentSongName(const std::string& songName);
    // The feats line; the picker's call with no feat at all leaves it as it is.
    void TextFeats(const std::string& feat, const std::string& feat2);

    // Whether a release of the title's name was found for bar 3.
    bool HasOriginal() const { return hasOriginal_; }

    // Lays the remix bench out on a panel node (filling it), with the release screens
    // `screens` puts on it.
    static UpgradeRemix& Build(ui::Node& panel, const BenchScreens& screens);
    // The remix bench as a scene of its own: the status bar with the wallet over it, and
    // leaving goes back to the phone scene's song list.
    static void BuildScene(ui::Node& root, const BenchScreens& screens);

protected:
    void OnEnable() override;
    std::span<const std::string> Texts() const override;
    BenchState& State() const override;
    int Panel() const override;
    float Quality() const override { return RemixOVR; }
    void SetQuality(float quality) override { RemixOVR = quality; }
    void RemoveReleased() override { DeleteSong2(); }
    bool QualityKnown() const override { return barsKnown_; }

    void Purchase(bool arrange) override;

private:
    void DeriveBars();
    void DeriveOriginal();
    void ShowBar(int k);
    void ShowEnergyLabels();
    void LockButtons();
    void ClearBench();
    bool Hired() const;       // a hired producer fixes arrangement and mastering
    bool barsKnown_ = true;   // false while the home studio cannot be read
    bool skillKnown_ = true;  // false while the skills cannot be read
    bool hasOriginal_ = false;
};
