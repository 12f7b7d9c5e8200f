// ArtistListManager: the feat picker — two feat slots with their income-share sliders and
// fees, the player's own share, the price of the feats and their confirm; the artist list
// with fee rows and its name and fee filter; the friendship list.
//
// An instance works with the references it has: the feats panel's instance holds the
// slots and sliders, the artist picker's instance the rows and filters. What they share
// lives in the feat hand-over's preferences (core/FeatHandOver.h), which survive the panel
// switches of an editor. The artist list builds only the rows in view: "Row<i>" shows the
// i-th artist listed while it is on screen.
//
// Sections: rules (plain functions) - the component - building the panels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ArtistData.h"
#include "industry/FeatsPanel.h"
#include "platform/Array.h"
#include "platform/ui/VirtualList.h"
#include "platform/ui/Widgets.h"

class Game;
class Wallet;
class SongsCreatorCont;

class ArtistListManager : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    // The fee for a feat that takes `share` percent of the income: F - ceil(share / 250 x F),
    // in single precision. 100 % takes 40 % off.
    static std::int64_t ReducedFee(std::int64_t fee, int share);
    // "$190,000".
    static std::string DollarText(std::int64_t amount);
    // The name without the size tag an artist row carries after it.
    static std::string StripSizeTags(const std::string& text);
    // The text of an artist row: the name and, smaller and green, the fee.
    static std::string RowText(const ArtistData& artist);
    // The colour of a friendship meter's fill; nullopt keeps the template's own colour.
    static std::optional<ui::Color> FriendshipColor(float friendship);
    // A fee bound typed into a filter: digits with optional "$" and spaces. nullopt when it
    // is not a whole number from 0 up (the bound then keeps its value).
    static std::optional<std::int64_t> ParseBound(const std::string& text);
    // A bound as the filter shows it: thousands groups separated by single spaces.
    static std::string BoundText(std::int64_t bound);
    // The roster ordered by name as the lists show it (case-insensitive, ties in roster order),
    // without the artist named `leaveOut`.
    static std::vector<ArtistData> SortedByName(const Array<ArtistData>& roster, const std::string& leaveOut);

    // ------------------------------------------------------------ state
    int incomeFeat1 = 0;  // percent of the income given to slot 1
    int incomeFeat2 = 0;
    std::string FeatSong1;  // feats the edited song already carries
    std::string FeatSong2;
    std::array<std::int64_t, 2> inputInt{};  // lower and upper fee bound
    int statusSort = 0;                      // 0: name filter, 1: fee filter
    std::string YourShareLocalize;
    std::string LocalizeOfIncome = "of income";

    // ------------------------------------------------------------ references (any may be unset)
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;
    ui::Node* contentContainer = nullptr;
    RowTemplate artistRowTemplate;      // a fee row: a text first, optionally "Avatar/Initials" and a "Friendship" slider
    RowTemplate friendshipRowTemplate;  // a friendship row: a text and a slider with a fill
    ui::Node* Feat1 = nullptr;          // slot objects (children by position, see the slot refresh)
    ui::Node* Feat2 = nullptr;
    ui::Slider* slider = nullptr;
    ui::Slider* slider2 = nullptr;
    ui::Text* TextShareFeat = nullptr;
    ui::Text* TextShareFeat2 = nullptr;
    ui::Text* YourShareText = nullptr;
    ui::Button* ButtonFeat2 = nullptr;
    ui::Text* RemixText = nullptr;
    ui::Text* SongName = nullptr;
    ui::Text* ArtistName = nullptr;
    ui::Text* ArtistName2 = nullptr;
    ui::Text* FeatPrice = nullptr;
    SongsCreatorCont* songsCreatorCont = nullptr;
    // A workbench's feats line, refreshed with the booked feats when the confirm pays them.
    using FeatsLine = feats_panel::FeatsLine;
    FeatsLine featsLine;
    ui::Text* textToChange = nullptr;   // price text, flashed when money is short
    ui::Text* textToChange2 = nullptr;  // share text, flashed when the share is negative
    std::vector<ui::Text*> LocalizeText;       // the two slot titles
    std::vector<ui::Node*> objFilt;            // filter panel, name filter, fee filter
    std::vector<ui::InputField*> inputFilt;    // name, lower fee, upper fee
    // Our own additions to the look: the share split bar (you, feat 1, feat 2) and the song's title.
    std::array<ui::Node*, 3> splitBar{};
    ui::Text* songTitle = nullptr;

    static constexpr float kFlashSeconds = 0.5f;
    static inline const ui::Color kFlashRed{0.682f, 0, 0, 1};
    static inline const ui::Color kMoneyGreen{0, 0.643f, 0.027f, 1};
    static inline const ui::Color kWhite{1, 1, 1, 1};

    // ------------------------------------------------------------ handlers
    void LocalazeTexts();
    void BackFeats();
    void BackFeat();
    void CancelFeat();
    void CancelFeat2();
    void OnOffFilt(const std::string& status);
    void ApplySort();
    void UpdateText();
    void UpdateText2();
    void FiltChanged(const std::string& text, ui::InputField& input, int index);
    void FiltChanged2(const std::string& text);
    void FiltChanged3(const std::string& text);
    void CheckFeats();
    void CheckFeat1();
    void CheckFeat2();
    void PopulateArtistsList();
    void PopulateArtistsList2();
    void UpdatePriceText();

    // ------------------------------------------------------------ building
    using Setup = feats_panel::Setup;
    struct Panels {
        ui::Node* featsPanel = nullptr;    // "FeatsPanel"
        ui::Node* artistsPanel = nullptr;  // "ArtistsPanel"
        ArtistListManager* feats = nullptr;
        ArtistListManager* artists = nullptr;
        ui::Button* confirm = nullptr;     // the owner may add its own listener (a creator refreshes its total)
    };
    // Lays the feats panel and its artist picker over a screen, both hidden, and wires the
    // screen's SongsCreatorCont to them (featsObject, artistsObject, textToChange, FeatScene).
    // The screen opens them with cont.FeatsOn().
    static Panels Build(ui::Node& screen, SongsCreatorCont& cont, const Setup& setup);
    static Panels Build(ui::Node& screen, SongsCreatorCont& cont);
    // The row templates of the two lists.
    static ui::Node& ArtistRow(ui::Node& parent, const std::string& name);
    static ui::Node& FriendshipRow(ui::Node& parent, const std::string& name);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Slot;
    Slot SlotOf(int k);
    void CheckFeat(int k);
    void SlotMoved(int k);
    const ArtistData* FindArtist(const std::string& name);
    ::Wallet& Wallet() const;
    void ShowShare(int share);
    void Fill(std::vector<ArtistData> artists);
    ui::VirtualList& Rows();
    ui::Node& MakeArtistRow(ui::Node& parent, const std::string& name);
    void BindArtist(ui::Node& row, std::size_t index);
    void Flash(ui::Text* text, ui::Color to);
    void ClearRows();

    Array<ArtistData> roster_ = Array<ArtistData>(std::vector<ArtistData>{});
    bool rosterLoaded_ = false;
    bool filtersBound_ = false;
    std::vector<ArtistData> listed_;  // the artist list's rows, top to bottom
    // The colour each row's template gave its friendship meter, which a band without a
    // colour of its own shows, on whichever artist the row comes to show.
    std::unordered_map<const ui::Node*, ui::Color> meterColours_;
};
