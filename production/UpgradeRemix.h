// UpgradeRemix: the remix workbench (panel 20) — a remix draft's four bars (arrangement,
// mastering, the released song it was made from, studio) and its quality, buying
// arrangement and mastering points with energy while the remix has its own production, and
// deleting the draft after four presses, which lets the released song be remixed again.
//
// The twin of the song workbench: the energy price, the bar texts, the feats line and the
// quality band are UpgradeSong's rules; the bars, the gains and the draft's preferences are
// the remix bench's own.
//
// Sections: rules (plain functions) - statics shared by the run - screen objects - operations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/SongData.h"
#include "platform/ui/Widgets.h"
#include "production/UpgradeSong.h"

class Game;
class EnergyManager;
class SongsCreatorCont;

class UpgradeRemix : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    static constexpr int maxUpgradePoints = UpgradeSong::maxUpgradePoints;
    static constexpr int kPanel = 20;
    static constexpr int kListPanel = 9;

    // The inclusive range of one press's gain (arrangement or mastering) for a production skill.
    static UpgradeSong::GainRange GainForSkill(int skill);
    // The studio bar is the song workbench's (UpgradeSong::StudioBar).

    // The suffixes of the preference keys a remix draft owns: its title followed directly by one.
    static constexpr std::array<const char*, 8> kRemixPrefSuffixes{
        "_UpgradePoints", "_UpgradePoints2", "_ProdIndex", "_StudioAVG",
        "PrePromo_Inst",  "PrePromo_Yt",     "PrePromo_TT", "PrePromo_Twit"};

    // ------------------------------------------------------------ statics
    struct Statics {
        SongData LoadedSong;         // a copy of the draft on the bench as last read or written
        std::string LoadedsongName;  // the name the draft is found by
        bool hasLoaded = false;      // whether LoadedSong is a draft of the table
        ui::NodeRef bench;           // the node of the remix bench built last
    };
    // The remix bench built last, or nullptr when none is alive.
    static UpgradeRemix* Current(Game& game);

    // ------------------------------------------------------------ screen objects
    std::array<ui::Slider*, 4> upgradeSliders{};    // upgradeSlider .. upgradeSlider4
    ui::Button* ArrangeButton = nullptr;
    ui::Button* MasteringButton = nullptr;
    EnergyManager* energyManager = nullptr;         // the status bar's when not set
    std::array<ui::Text*, 4> upgradePointsTexts{};  // upgradePointsText .. upgradePointsText4
    ui::Text* EnergyPointsText = nullptr;
    ui::Text* EnergyPointsText2 = nullptr;
    std::array<ui::Image*, 4> ColorSliders{};
    int upgradeSongPoints = 0;   // arrangement
    int upgradeSongPoints2 = 0;  // mastering
    int upgradeSongPoints3 = 0;  // the released song
    int upgradeSongPoints4 = 0;  // studio
    int productionSkill = 0;     // the skill the gains are chosen by, read when the panel is shown
    ui::Text* SongNameText = nullptr;
    ui::Text* SongGenreTheme = nullptr;
    ui::Text* SongTextOVR = nullptr;
    std::string currentSongName;
    int ProdValue = 0;
    int StudioValue = 0;
    float RemixOVR = 0;
    ui::Button* ButtonRelease = nullptr;
    ui::Button* AlbumButton = nullptr;
    std::array<ui::Text*, 2> TextButtonRelease{};  // 0 the release button's caption, 1 the album button's
    int originalPoints = 0;
    ui::Text* textFeats = nullptr;
    ui::Node* OVRobj = nullptr;
    ui::Vec3 StartPos{};
    std::array<std::string, 10> LocalizeTexts{};
    int SaverDel = 0;
    ui::Text* TextDeleteButton = nullptr;
    ui::Button* DeleteButton = nullptr;
    SongsCreatorCont* feats = nullptr;  // the feats panel's glue, when the bench has one
    ui::Button* FeatsButton = nullptr;  // opens the feats panel
    // What the release and album buttons do; they belong to the release engine and the album
    // screens. A button whose action is unset stays quiet.
    std::function<void()> onRelease;
    std::function<void()> onAlbum;

    // ------------------------------------------------------------ operations
    void LoadLocalizeTexts();
    void UpgradeButtonClick();   // buy arrangement points
    void UpgradeButtonClick2();  // buy mastering points
    // The delete button: counts the presses; the fourth removes the draft, marks the released
    // song as not remixed and returns to the song list.
    void DeleteSong();
    // After the remix's release: the draft goes; the released song stays marked "Remixed".
    void DeleteSong2();
    // Removes a draft by name from the table in memory, with its preferences and album entry.
    // False when no draft has the name.
    static bool RemoveSong(Game& game, const std::string& songName);
    // The released song's name in the title: the text before the first "<color=", or "NULL".
    std::string SubstringKey() const;
    // Finds the draft on the bench again after an album screen changed it.
    static void UpdateStatusSong(Game& game);
    // Names the draft on the bench and takes its tier indexes and its bars; redraws nothing.
    void SetCurrentSongName(const std::string& songName);
    // The feats line; the picker's call with no feat at all leaves it as it is.
    void TextFeats(const std::string& feat, const std::string& feat2);

    // Whether the bench holds a draft of the table.
    bool HasDraft() const;
    // Whether a release of the title's name was found for bar 3.
    bool HasOriginal() const { return hasOriginal_; }

    // Lays the remix bench out on a panel node (filling it).
    static UpgradeRemix& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Statics& St() const;
    EnergyManager* Energy() const;
    void Purchase(bool arrange);
    int UpgradeRandom();
    void DeriveBars();
    void DeriveOriginal();
    void ShowBar(int k);
    void ShowQuality();
    void ShowEnergyLabels();
    void ShowReleaseButtons();
    void LockButtons();
    void WriteQuality();
    SongData* Draft() const;
    void ClearBench();
    bool Back();
    bool Hired() const;             // a hired producer fixes arrangement and mastering
    bool barsKnown_ = true;         // false while the home studio cannot be read
    bool skillKnown_ = true;        // false while the skills cannot be read
    bool hasOriginal_ = false;
};
