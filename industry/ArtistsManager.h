// ArtistsManager: relations with the roster's artists — the Friends, Neutral and Angry lists,
// an artist's profile with the chances of a feat and an album collaboration, the four ways to
// warm or cool a friendship for energy, and the day's feat and album invitations with their
// song and album pickers; over the lists, the custom pack's artists to bring into the career.
//
// Sections: rules (plain functions) - the screen - building it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ArtistData.h"
#include "core/SongData.h"
#include "platform/Array.h"
#include "platform/ui/Widgets.h"

class Game;

class ArtistsManager : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    enum class Tab { Friends, Neutral, Angry };
    // The tab's artists, friendliest first (ties in roster order). Neutral and Angry list only
    // artists whose fee is below ceil(listeners / 60); Friends need no gate.
    static std::vector<ArtistData> Listed(const Array<ArtistData>& roster, Tab tab, std::int64_t allListeners);

    struct Chances {
        std::int32_t feat = 0;
        std::int32_t album = 0;
        friend bool operator==(const Chances&, const Chances&) = default;
    };
    static Chances ChancesOf(float friendship);

    // The raw gain's range of a compliment (message false) or a message, by friendship band.
    struct Range {
        float low, high;
    };
    static Range GainRange(float friendship, bool message);
    // A raw change to one decimal, half to even.
    static float OneDecimal(float raw);
    // Friendship after a change, kept within 0..100.
    static float Changed(float friendship, float by);

    // The fee of an accepted invitation: nothing for a friend (80 and more), the whole fee at
    // 30 or less, floor(fee / (f / 30)) between; an album costs twelve times as much.
    static std::int64_t Fee(std::int64_t fitCost, float friendship, bool album);

    // Attaches the artist as a song's feat: the first free slot, the share 30 lower (never below
    // 0). False (the song unchanged) when both slots are taken or the artist is already on it.
    static bool AttachFeat(SongData& song, const ArtistData& artist);
    // An album collaboration on one track: the artist first (a feat already there moves
    // second), the share 50 lower on a track without feats, 33 with one; two feats: unchanged.
    static bool AttachAlbumTrack(SongData& song, const ArtistData& artist);

    // The fill of a friendship bar.
    static ui::Color BarColour(float friendship);

    // ------------------------------------------------------------ screen
    // Every press of the screen.
    void PopulateFriends() { Populate(Tab::Friends); }
    void PopulateNeutral() { Populate(Tab::Neutral); }
    void PopulateAngry() { Populate(Tab::Angry); }
    void SelectedArtist(const Text& name);
    void ComplimentAdd() { Raise(20, false); }
    void MessageAdd() { Raise(30, true); }
    void BadmouthSubtract() { Lower(10, 0.7f, 1.0f); }
    void InsultSubtract() { Lower(20, 1.1f, 1.5f); }
    void CollaborateFeat() { Collaborate(false); }
    void CollaborateAlbum() { Collaborate(true); }
    void OnSongsList();
    void OnAlbumsList();
    void FeatReady(const Text& songName);
    void AlbumReady(const Text& albumName);
    void OffResult();
    void OffPicker();
    void BackToList();

    Chances chances;
    std::vector<std::string> LocalizationTxt;

    // Lays the screen out on its panel.
    static ArtistsManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Populate(Tab tab);
    void ShowProfile();
    void ShowFriendship(float friendship);
    void Raise(std::int32_t energy, bool message);
    void Lower(std::int32_t energy, float low, float high);
    void Collaborate(bool album);
    std::optional<ArtistData> Selected(Array<ArtistData>& roster, std::size_t* row = nullptr);
    void Show(ui::Node* view);
    void SetButton(ui::Node* button, bool on);
    void Notice();

    friend struct RelationsParts;
    ui::Node* listView_ = nullptr;
    ui::Node* listContent_ = nullptr;
    ui::Node* emptyNote_ = nullptr;
    ui::Graphic* tabs_[3]{};  // the tabs' labels: white on, grey off
    ui::Node* profileView_ = nullptr;
    ui::Text* name_ = nullptr;
    ui::Node* barFill_ = nullptr;
    ui::Text* friendshipText_ = nullptr;
    ui::Text* chanceFeat_ = nullptr;
    ui::Text* chanceAlbum_ = nullptr;
    ui::Node* featButton_ = nullptr;
    ui::Node* albumButton_ = nullptr;
    ui::Node* notice_ = nullptr;
    ui::Node* resultView_ = nullptr;
    ui::Text* resultText_ = nullptr;
    ui::Node* resultNext_ = nullptr;
    bool resultAlbum_ = false;
    ui::Node* pickerView_ = nullptr;
    ui::Text* pickerTitle_ = nullptr;
    ui::Node* pickerContent_ = nullptr;
    ui::Text* pickerEmpty_ = nullptr;
    ui::Node* adderView_ = nullptr;  // the pack's artists to bring in
    Tab tab_ = Tab::Neutral;
};
