// WorkbenchCore: what the song workbench and the remix workbench share — the draft on the bench
// found again by name, a purchase step on a bar, the removal of a draft, the bar rows, the
// quality figure, the release and album buttons, the counted delete, the saving of the quality
// when the bench is left, and where leaving goes: back to the song list, or to the phone scene
// when the bench is a scene of its own. UpgradeSong and UpgradeRemix are its two kinds.
//
// Sections: the draft on the bench - screen objects - operations - what the kinds tell -
// what the kinds use - building.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/SongData.h"
#include "platform/ui/Widgets.h"
#include "production/BenchRules.h"
#include "releases/BenchScreens.h"

class FeatsPanel;
class Game;

class WorkbenchCore : public ui::Component, public ReleaseBench, public AlbumBench {
public:
    // ------------------------------------------------------------ the draft on the bench
    // What the run keeps of a bench between its showings; each kind keeps its own.
    struct BenchState {
        SongData LoadedSong;         // a copy of the draft on the bench as last read or written
        std::string LoadedsongName;  // the name the draft is found by
        bool hasLoaded = false;      // whether LoadedSong is a draft of the table
        ui::NodeRef bench;           // the node of the bench of that kind built last
    };
    // Finds the draft named in the state again in the table held in memory.
    static void FindAgain(Game& game, BenchState& state);
    // Removes a draft by name: the table is read from its file first (a table held since the
    // bench was shown, written back, would undo what was saved since), the draft goes with its
    // per-song keys (its title followed by each suffix), its album entry and, with `withVideo`,
    // its music video (the teaser stays); hand_over::kSelectedSongName, hand_over::kSelectedSongGenre and
    // hand_over::kSelectedSongTheme go too. False, with an error line, when no draft has the name.
    static bool RemoveDraft(Game& game, const std::string& songName, bool withVideo, std::span<const char* const> suffixes);

    // A localised text: its key and English default. A bench's table starts with the release
    // and album captions (release, not a single, add to album, convert to single) and ends with
    // the delete control's ("For sure?", "DELETE THIS SONG"); the bars' captions stand between.
    struct LocalText {
        const char* key;
        const char* english;
    };

    // ------------------------------------------------------------ screen objects
    static constexpr float kHeaderHeight = 160;  // the header with the back button and the title
    ui::Text* SongNameText = nullptr;
    ui::Text* SongGenreTheme = nullptr;
    ui::Text* SongTextOVR = nullptr;
    ui::Node* OVRobj = nullptr;  // the quality figure, pulsed by a purchase
    ui::Vec3 StartPos{};         // its rest position
    ui::Text* textFeats = nullptr;
    ui::Button* ButtonRelease = nullptr;
    ui::Button* AlbumButton = nullptr;
    std::array<ui::Text*, 2> TextButtonRelease{};  // 0 the release button's caption, 1 the album button's
    ui::Text* TextDeleteButton = nullptr;
    ui::Button* DeleteButton = nullptr;
    FeatsPanel* feats = nullptr;        // the feats panel, when the bench has one
    ui::Button* FeatsButton = nullptr;  // opens the feats panel
    std::string currentSongName;
    int SaverDel = 0;  // presses of the delete button since the bench was shown
    // What the release and album buttons do; they belong to the release engine and the album
    // screens (BenchScreens): the release button opens the date picker, the album button the
    // album popup. Unset, a press does nothing.
    std::function<void()> onRelease;
    std::function<void()> onAlbum;
    // Where leaving goes for a bench on a scene of its own; unset, back to the song list panel.
    std::function<void()> onLeave;

    // ------------------------------------------------------------ operations
    virtual void LoadLocalizeTexts() = 0;
    // Whether the bench holds a draft of the table.
    bool HasDraft() const;
    // Back to where the bench was opened from.
    void Leave();

    // ReleaseBench: what the release screen on the bench reads and asks of it.
    std::string ReleaseTitle() const override;
    float ReleaseRating() const override { return Quality(); }
    void ShowReleaseRating(float rating) override;
    void ToSongList() override { Leave(); }
    // AlbumBench: the album popup moved the draft into an album or out of one.
    void AlbumChanged() override;

protected:
    // ------------------------------------------------------------ what the kinds tell
    // The bench's localised texts (LocalText, above).
    virtual std::span<const std::string> Texts() const = 0;
    virtual BenchState& State() const = 0;
    virtual int Panel() const = 0;
    // The quality the bench shows and writes into the draft, and whether it can be trusted
    // (false while a table the bars come from cannot be read: nothing is then written).
    virtual float Quality() const = 0;
    virtual void SetQuality(float quality) = 0;
    virtual bool QualityKnown() const = 0;
    // Esc and the header's back button.
    virtual bool Back();

    // ------------------------------------------------------------ what the kinds use
    enum class Caption { Release, NotASingle, AddToAlbum, ConvertToSingle, ForSure, DeleteThisSong };
    const std::string& Localized(Caption caption) const;
    void LoadTexts(std::span<const LocalText> table, std::span<std::string> texts);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    SongData* Draft() const;
    // The start of every showing: the back key, a fresh delete count and caption, the table
    // read, and the draft hand_over::kSelectedSongName names (default "DefaultSongName") put on the
    // bench. False, with a warning, when no draft has the name.
    bool OpenSelected();
    // Names the draft on the bench, found again in the table: nullptr when no draft has the name.
    const SongData* TakeName(const std::string& songName);

    // One bar's row.
    struct Bar {
        ui::Slider* slider = nullptr;
        ui::Image* fill = nullptr;
        ui::Text* value = nullptr;
        ui::Button* buy = nullptr;  // only on the bars that can be bought
        ui::Text* cost = nullptr;   // the energy the next press costs
    };
    // Bar k's slider, its band colour and its text: caption, separator and figure.
    void ShowBar(std::size_t k, const std::string& caption, std::string_view separator, int points);
    // The energy the next press of each of the two bars that can be bought costs.
    void ShowCosts(int first, int second);
    // One press of a bar's buy button: its cost in energy at the bar's value; with the energy
    // and room left on the bar, the energy is spent, a gain drawn from the range, the bar held
    // at 100, the next press's cost shown and logged (tag "" or "2") and the figure pulsed.
    // A bar at 100 locks its button. True when points were bought.
    bool BuyPoints(int& points, production::GainRange gain, std::size_t bar, const char* tag);
    // The bar's value into the draft's entry (0 or 1) and the quality into the draft, and the
    // table written. A damaged draft without its two entries gets them back.
    void StoreBar(SongData& draft, std::size_t entry, int points);
    void ShowQuality();
    // By the draft's album status: "RELEASE" and "ADD TO ALBUM" for a single, whose release
    // button can be pressed; "RELEASE (not a single)" and "CONVERT TO SINGLE" for an album's
    // track, whose release button cannot. Without a draft, neither can be pressed.
    void ShowReleaseButtons();
    // The lines and buttons of a bench without a draft: nothing to show, nothing to press.
    void ClearLines();
    // A press of the delete button: the count and the caption "For sure? (n/3)"; true at the
    // fourth press.
    bool CountDelete();
    // What the skills and the home studio hold now, and whether each could be read (a failure
    // is logged as an error).
    struct Readings {
        bool skillsRead = false, studioRead = false;
        int lyrics = 0, flow = 0, voice = 0, production = 0;
        float studioOVR = 0;
    };
    Readings ReadSkillsAndStudio();

    // ------------------------------------------------------------ building
    // The bench's header with its back button; the kind puts its title in it.
    ui::Node& BuildHeader(ui::Node& root);
    // Under the header: the genre and feats lines with the feats button, the quality figure,
    // the bars' area (returned; the kind adds its rows), the release and album buttons, the
    // counted delete, the feats panel over it all, whose confirm books the feats on the draft
    // the title names, and the album popup from `screens` over everything.
    using FeatsLineSetter = std::function<void(const std::string& feat1, const std::string& feat2)>;
    ui::Node& BuildBody(ui::Node& root, ui::Text& title, FeatsLineSetter featsLine, const BenchScreens& screens);
    // The bars' rows in the bars' area, from the top; the first two have buy buttons. The kind's
    // own links to the sliders, fills and texts are set too.
    template <std::size_t N>
    void AddBars(ui::Node& area, const std::array<const char*, N>& names, std::array<ui::Slider*, N>& sliders,
                 std::array<ui::Image*, N>& fills, std::array<ui::Text*, N>& texts) {
        for (std::size_t k = 0; k < N; ++k) {
            bars_.push_back(AddBar(area, names[k], k, k < 2));
            sliders[k] = bars_.back().slider;
            fills[k] = bars_.back().fill;
            texts[k] = bars_.back().value;
        }
    }
    const Bar& BarAt(std::size_t k) const { return bars_.at(k); }
    // The kind's links to the two buy buttons and their costs; a press buys on bar 1 or 2.
    void LinkBuys(ui::Button*& first, ui::Text*& firstCost, ui::Button*& second, ui::Text*& secondCost);
    // A line of text in the place of bar row k, hidden until the bench shows it.
    static ui::Text& AddBarNote(ui::Node& area, const char* name, std::size_t k, const char* key, const char* english);
    virtual void Purchase(bool first) = 0;
    // Where leaving a bench on a scene of its own goes: the phone scene, opening on the song list.
    static std::function<void()> BackToPhone(ui::Ui& ui);

private:
    static Bar AddBar(ui::Node& area, const char* name, std::size_t k, bool buyable);
    void WriteQuality();
    std::vector<Bar> bars_;
};
