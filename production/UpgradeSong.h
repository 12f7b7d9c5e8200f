// UpgradeSong: the song workbench (panel 11) — the draft's five quality bars and its
// quality, buying lyrics and flow points with energy, renaming the draft (its album entry,
// music video, teaser and per-song preferences follow) and deleting it after four presses.
//
// Sections: rules (plain functions) - statics shared by the run - screen objects -
// operations. The draft is always found again by name in the in-memory draft list, so a
// write never lands on a stale copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/SongData.h"
#include "production/CreatorManager.h"
#include "platform/ui/Widgets.h"

class Game;
class EnergyManager;
class SongsCreatorCont;

class UpgradeSong : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    static constexpr int maxUpgradePoints = 100;
    static constexpr int kPanel = 11;
    static constexpr int kListPanel = 9;
    static constexpr const char* kSingleStatus = "%singlestatus%";
    static constexpr std::size_t kTitleLimit = 40;  // characters the rename field takes, as the creator's

    // Energy the next press costs at a bar value: 100 below 0, 1 below 10, else ceil(0.3 p).
    static int CalculateEnergyCost(int points);
    // The same, with the debug line "points: p, result: 0.3p, rounded: cost".
    static int CalculateEnergyCost(Game& game, int points);
    // The inclusive range of one press's gain for a skill level.
    struct GainRange {
        int low, high;
    };
    static GainRange GainForSkill(int skill);
    // The quality 0..10: the mean of the five bars over 10, in single precision.
    static float Quality(int b1, int b2, int b3, int b4, int b5);
    // floor(quality x 10), the value the quality's colour band is chosen by; 0 for NaN.
    static int QualityBand(float quality);
    // A bar's figure: p / 10 with one decimal, none at 0 and 100 ("4.2", "0", "10").
    static std::string BarFigure(int points);
    // caption + separator + "<color=#RRGGBB>" + figure + "</color>", coloured by the bar's band.
    static std::string BarText(const std::string& caption, std::string_view separator, int points);
    // The studio bar of a draft made at a studio tier: a rented studio's points, the signed
    // label's studio (the home studio once no label is signed), or the home studio's rating
    // as points (truncated); 0 for a tier the table does not have.
    static int StudioBar(Game& game, int studioIndex, float studioOVR);
    // "ft. A", "ft. A, B", or "" (also when only the second is set).
    static std::string FeatsLine(const std::string& feat, const std::string& feat2);

    // Titles follow the creator's rules (CreatorManager::TrimTitle and CheckTitle): trimmed;
    // refused when empty, holding markup, control characters or bytes that are not UTF-8,
    // or taken by a draft in memory or by a release (exact, case-sensitive).
    using TitleCheck = CreatorManager::TitleCheck;
    static TitleCheck CheckTitle(Game& game, const std::string& title);

    // The suffixes of the preference keys a song owns: its title followed directly by one.
    static constexpr std::array<const char*, 10> kSongPrefSuffixes{
        "_UpgradePoints", "_UpgradePoints2", "_ProdIndex", "_StudioAVG", "PrePromo_Inst",
        "PrePromo_Yt",    "PrePromo_TT",     "PrePromo_Twit", "Feat1",   "Feat2"};
    // Moves a song's preference keys to a new title (whatever their kind); a key the old
    // title lacks is removed from the new one, so nothing stale is inherited.
    static void MoveSongPrefs(Game& game, const std::string& from, const std::string& to);

    // ------------------------------------------------------------ statics
    struct Statics {
        SongData LoadedSong;         // a copy of the draft on the bench as last read or written
        std::string LoadedsongName;  // the name the draft is found by
        bool hasLoaded = false;      // whether LoadedSong is a draft of the table
        ui::NodeRef bench;           // the node of the workbench built last
    };
    // The workbench built last, or nullptr when none is alive.
    static UpgradeSong* Current(Game& game);

    // ------------------------------------------------------------ screen objects
    std::array<ui::Slider*, 5> upgradeSliders{};    // upgradeSlider .. upgradeSlider5
    ui::Button* LyricsButton = nullptr;
    ui::Button* FlowButton = nullptr;
    EnergyManager* energyManager = nullptr;         // the status bar's when not set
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
    ui::Text* SongNameText = nullptr;
    ui::Text* SongGenreTheme = nullptr;
    ui::Text* SongTextOVR = nullptr;
    std::string currentSongName;
    int ProdValue = 0;
    int LyricsValue = 0;
    int StudioValue = 0;
    float SongOVR = 0;
    ui::Node* OVRobj = nullptr;
    ui::Text* textFeats = nullptr;
    std::array<ui::Node*, 2> ChangeTitleObj{};  // 0 the rename editor, 1 the title display
    ui::InputField* InputTitle = nullptr;
    ui::Button* RenameButton = nullptr;
    ui::Text* TextDeleteButton = nullptr;
    ui::Button* DeleteButton = nullptr;
    SongsCreatorCont* feats = nullptr;  // the feats panel's glue, when the bench has one
    ui::Button* FeatsButton = nullptr;  // opens the feats panel
    ui::Vec3 StartPos{};
    std::array<std::string, 11> LocalizeTexts{};
    int SaverDel = 0;

    // ------------------------------------------------------------ operations
    void LoadLocalizeTexts();
    void UpgradeButtonClick();   // buy lyrics points
    void UpgradeButtonClick2();  // buy flow points
    void ChangeTitleOn();
    void ChangeTitleOff();
    // Renames the draft on the bench to the typed title; the editor closes either way.
    // Says why a title was refused (Ok when it was applied).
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

    // Whether the bench holds a draft of the table.
    bool HasDraft() const;

    // Lays the workbench out on a panel node (filling it).
    static UpgradeSong& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Statics& St() const;
    EnergyManager* Energy() const;
    void Purchase(bool lyrics);
    int UpgradeRandom();
    int UpgradeRandom2();
    void DeriveBars();
    void ShowBar(int k);
    void ShowQuality();
    void ShowEnergyLabels();
    void LockButtons();
    void WriteQuality();
    SongData* Draft() const;
    void ClearBench();
    bool Back();
    bool barsKnown_ = true;  // false while the skills or the home studio cannot be read
};
