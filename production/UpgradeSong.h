// UpgradeSong: the song workbench (panel 11, or scene 19 of its own) — the draft's five quality
// bars and its quality, buying lyrics and flow points with energy, the release and album
// buttons, renaming the draft (its album entry, music video, teaser and per-song preferences
// follow) and deleting it after four presses. What it shares with the remix workbench is
// WorkbenchCore's; the rules are BenchRules' and ProductionRules'.
//
// Sections: statics shared by the run - screen objects - operations. The draft is always
// found again by name in the in-memory draft list, so a write never lands on a stale copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/HandOver.h"
#include "production/ProductionRules.h"
#include "production/WorkbenchCore.h"

class Game;

class UpgradeSong : public WorkbenchCore {
public:
    static constexpr int maxUpgradePoints = production::kMaxBarPoints;
    using TitleCheck = production::TitleCheck;  // why ApplyNewTitle refused a title

    // The suffixes of the preference keys a song owns: its title followed directly by one
    // (its feats under the feat hand-over's names, as the creators store them).
    static constexpr std::array<const char*, 10> kSongPrefSuffixes{
        "_UpgradePoints", "_UpgradePoints2", "_ProdIndex",    "_StudioAVG",          "PrePromo_Inst",
        "PrePromo_Yt",    "PrePromo_TT",     "PrePromo_Twit", hand_over::kFeat1.name, hand_over::kFeat2.name};
    // Moves a song's preference keys to a new title (whatever their kind); a key the old
    // title lacks is removed from the new one, so nothing stale is inherited.
    static void MoveSongPrefs(Game& game, const std::string& from, const std::string& to);

    // ------------------------------------------------------------ statics
    struct Statics : BenchState {};
    // The workbench built last, or nullptr when none is alive.
    static UpgradeSong* Current(Game& game);

    // ------------------------------------------------------------ screen objects
    std::array<ui::Slider*, 5> upgradeSliders{};    // upgradeSlider .. upgradeSlider5
    ui::Button* LyricsButton = nullptr;
    ui::Button* FlowButton = nullptr;
    std::array<ui::Text*, 5> upgradePointsTexts{};  // upgradePointsText .. upgradePointsText5
    ui::Text* EnergyPointsText = nullptr;
    ui::Text* EnergyPointsText2 = nullptr;
    int upgradeSongPoints = 0;
    int upgradeSongPoints2 = 0;
    int upgradeSongPoints3 = 0;
    int upgradeSongPoints4 = 0;
    int upgradeSongPoints5 = 0;
    std::array<ui::Image*, 5> ColorSliders{};
    int lyricsSkill = 0;  // the skills the gains are chosen by, read when the panel is shown
    int flowSkill = 0;
    int ProdValue = 0;
    int LyricsValue = 0;
    int StudioValue = 0;
    float SongOVR = 0;
    std::array<ui::Node*, 2> ChangeTitleObj{};  // 0 the rename editor, 1 the title display
    ui::InputField* InputTitle = nullptr;
    ui::Button* RenameButton = nullptr;
    ui::Node* RenameNotice = nullptr;  // says for a moment why a title was refused
    static constexpr float kNoticeSeconds = 3;
    std::array<std::string, 11> LocalizeTexts{};

    // ------------------------------------------------------------ operations
    void LoadLocalizeTexts() override;
    void UpgradeButtonClick();   // buy lyrics points
    void UpgradeButtonClick2();  // buy flow points
    void ChangeTitleOn();
    void ChangeTitleOff();
    // Renames the draft on the bench to the typed title; the editor closes either way. A
    // refused title is said why under the title for a moment (the draft's own title needs no
    // word). Returns why a title was refused (Ok when it was applied).
    TitleCheck ApplyNewTitle();
    void DeleteSong2();
    // After a single's release: the draft goes, its videos stay.
    void DeleteSong();
    // Removes a draft by name; with i == 1 its music video goes too. False when no draft has it.
    static bool RemoveSong(Game& game, const std::string& songName, int i);
    // Finds the draft on the bench again after an album screen changed it.
    static void UpdateStatusSong(Game& game);
    // Names the draft on the bench and takes its tier indexes and bars 1, 2, 4 and 5;
    // redraws nothing.
    void SetCurrentSongName(const std::string& songName);
    void TextFeats(const std::string& feat, const std::string& feat2);

    // Lays the workbench out on a panel node (filling it), with the release screens `screens`
    // puts on it.
    static UpgradeSong& Build(ui::Node& panel, const BenchScreens& screens);
    // The workbench as a scene of its own: the status bar with the wallet over it, and leaving
    // goes back to the phone scene's song list.
    static void BuildScene(ui::Node& root, const BenchScreens& screens);

protected:
    void OnEnable() override;
    std::span<const std::string> Texts() const override;
    BenchState& State() const override;
    int Panel() const override;
    float Quality() const override { return SongOVR; }
    void SetQuality(float quality) override { SongOVR = quality; }
    void RemoveReleased() override { DeleteSong(); }
    bool QualityKnown() const override { return barsKnown_; }
    bool Back() override;

    void Purchase(bool lyrics) override;

private:
    void DeriveBars();
    void ShowBar(int k);
    void ShowEnergyLabels();
    void LockButtons();
    void ClearBench();
    void ShowRenameNotice(TitleCheck why);
    bool barsKnown_ = true;  // false while the skills or the home studio cannot be read
    long noticeSequence_ = 0;
};
