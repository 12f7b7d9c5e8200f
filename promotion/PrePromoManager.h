// PrePromoManager: pre-release promotion, panel 44 on canvas 2 of the phone scene. One class
// for every screen of it, each instance holding only the references its role needs (every
// step skips what is not set):
//   the channel screen  one channel's songs in production that are singles and its albums not
//                       out yet, on two tabs; a row opens that channel's step screen
//   a row               remembers its name as the selection and switches screens by code
//   eight step screens  singles and albums on the photo feed, the video site, short videos
//                       and the microblog: a ladder of steps taken in order, each spending
//                       energy, raising the pre-promotion value and publishing a post, a
//                       clip or (last on the video site) a teaser video
// The screens inside the panel are switched by two-digit codes: the first digit names the
// screen hidden, the second the one shown (1 the channel screen, 2 to 9 the step screens in
// the order of the row templates).
//
// Sections: shared state - references - handlers of the steps - handlers of the channel
// screen - building.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongData.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class VideoCreator;

class PrePromoManager : public ui::Component {
public:
    // ---------------------------------------------------------------- shared state
    struct Statics {
        int statusPromo = 0;               // the open channel: 0 photo feed, 1 video site, 2 short videos, 3 microblog
        std::vector<ui::Node*> ScenesSt;   // the screens of the last channel screen that started
        Array<AlbumData> SavedAlbums;      // the album table as last shown by a step screen
    };

    // A row template builds one row under the list.
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;

    // ---------------------------------------------------------------- references
    ui::Node* contentContainer = nullptr;
    // By channel and kind: photo feed singles, albums; video site singles, albums; short
    // videos singles, albums; microblog singles, albums.
    std::array<RowTemplate, 8> rowTemplates;
    std::vector<ui::Button*> buttonAlbums;   // by channel number
    std::vector<ui::Button*> buttonSingles;  // by channel number
    ui::Text* textName = nullptr;
    std::vector<ui::Button*> buttonInst, buttonInstALB, buttonYt, buttonYtALB, buttonTT, buttonTTALB, buttonTwit, buttonTwitALB;
    VideoCreator* videoCreator = nullptr;
    ui::Node* InputTextTwit = nullptr;
    ui::Text* TwitEnergy = nullptr;
    ui::InputField* InputTwit = nullptr;
    std::vector<ui::Node*> ObjPromo;       // two per channel
    std::vector<ui::Button*> ButtonsPromo; // two per channel: its singles and albums tabs
    std::vector<ui::Node*> Scenes;         // channel screen: its screens; video-site steps: the teaser panel
    ui::Node* TitleExists = nullptr;       // an album without tracks
    ui::Node* emptyNote = nullptr;         // nothing to list
    int ActiveStart = 0;
    int ActiveLoad = 0;
    // The prompt's placeholder at rest, where its flash for an empty post ends.
    static inline const ui::Color kPlaceholderGrey{0.588f, 0.588f, 0.588f, 1};

    // ---------------------------------------------------------------- handlers of the steps
    void UPPrePromoINST() { UpPrePromoInsta(0); }
    void UPPrePromoINST2() { UpPrePromoInsta(1); }
    void UPPrePromoINST3() { UpPrePromoInsta(2); }
    void UPPrePromoINST4() { UpPrePromoInsta(3); }
    void UPPrePromoYt1() { UpPrePromoYt(0); }
    void UPPrePromoYt2() { UpPrePromoYt(1); }
    // -2 hides the teaser panel, -1 shows it (with the energy for it), 0 or 1 makes the teaser
    // (1: with a cover picked from the gallery).
    void UPPrePromoYt3(int choice) { Teaser(false, choice); }
    void UPPrePromoTT1() { UpPrePromoTT(0); }
    void UPPrePromoTT2() { UpPrePromoTT(1); }
    void UPPrePromoTT3() { UpPrePromoTT(2); }
    // 0 to 3 opens the prompt for that step, 10 posts what was typed.
    void UPPrePromoTwit1(int i) { Prompt(false, i); }

    void UPPrePromoInstALB() { UpPrePromoInstaALB(0); }
    void UPPrePromoInstALB2() { UpPrePromoInstaALB(1); }
    void UPPrePromoInstALB3() { UpPrePromoInstaALB(2); }
    void UPPrePromoInstALB4() { UpPrePromoInstaALB(3); }
    void UPPrePromoInstALB5() { UpPrePromoInstaALB(4); }
    void UPPrePromoYtALB1() { UpPrePromoYtALB(0); }
    void UPPrePromoYtALB2() { UpPrePromoYtALB(1); }
    void UPPrePromoYtALB3() { UpPrePromoYtALB(2); }
    void UPPrePromoYtALB4(int choice) { Teaser(true, choice); }
    void UPPrePromoTTALB1() { UpPrePromoTTALB(0); }
    void UPPrePromoTTALB2() { UpPrePromoTTALB(1); }
    void UPPrePromoTTALB3() { UpPrePromoTTALB(2); }
    void UPPrePromoTTALB4() { UpPrePromoTTALB(3); }
    void UPPrePromoTwitALB1(int i) { Prompt(true, i); }

    // Each takes step i and publishes what it calls for; nothing without the energy.
    void UpPrePromoInsta(int i);
    void UpPrePromoYt(int i);
    void UpPrePromoTT(int i);
    void UpPrePromoTwit(int i);
    void UpPrePromoInstaALB(int i);
    void UpPrePromoYtALB(int i);
    void UpPrePromoTTALB(int i);
    void UpPrePromoTwitALB(int i);
    // The open look on every button of the ladder.
    void UpdateButtons(const std::vector<ui::Button*>& buttons);
    void OffTexttwit();

    // ---------------------------------------------------------------- handlers of the channel screen
    // Opens the promotion panel on that channel.
    static void NextPrePromo(Game& game, int channel);
    void SinglesTransition() { Tab(0, false); }
    void SinglesTransitionYT() { Tab(1, false); }
    void SinglesTransitionTT() { Tab(2, false); }
    void SinglesTransitionTwit() { Tab(3, false); }
    void AlbumsTransition() { Tab(0, true); }
    void AlbumsTransitionYT() { Tab(1, true); }
    void AlbumsTransitionTT() { Tab(2, true); }
    void AlbumsTransitionTwit() { Tab(3, true); }
    void PopulateSingles() { Populate(0, false); }
    void PopulateSinglesYt() { Populate(1, false); }
    void PopulateSinglesTT() { Populate(2, false); }
    void PopulateSinglesTwit() { Populate(3, false); }
    void PopulateAlbums() { Populate(0, true); }
    void PopulateAlbumsYt() { Populate(1, true); }
    void PopulateAlbumsTT() { Populate(2, true); }
    void PopulateAlbumsTwit() { Populate(3, true); }
    // On a row: its name becomes the selection (hand_over::kSelectedName), then the screens switch.
    void SaveName(int code);
    // Hides screen code / 10 - 1 and shows screen code % 10 - 1.
    void OnOffScene(int code);
    void OffButtons();
    void ColorButton(ui::Button* button, ui::Button* other, float opacity, float otherOpacity);
    // Deletes "<name>PrePromo_InstALB", a key nothing writes any more.
    void DelKeyALB(const std::string& name);

    // ---------------------------------------------------------------- building
    static PrePromoManager& Build(ui::Node& panel);

protected:
    void OnEnable() override;
    void Start() override;

private:
    struct Ladder {
        std::vector<ui::Button*>* buttons = nullptr;
        int channel = 0;
        bool album = false;
    };
    std::optional<Ladder> StepLadder();
    Text Name() const;
    void RestoreButtons();
    // Short of energy: the wallet's energy flashes.
    bool Afford(std::int32_t cost);
    bool Take(bool album, int channel, int i);
    void Teaser(bool album, int choice);
    void Prompt(bool album, int i);
    void Tab(int channel, bool albums);
    void Populate(int channel, bool albums);
    void ClearList();
    void ShowChannel();
    ui::Sequence FlashPlaceholder(ui::Text& placeholder);

    int a = 0;   // the step waiting in the microblog prompt
    int e = 10;  // its energy
    std::optional<SongData> LoadedSong;
    std::optional<AlbumData> LoadedAlbum;
    long flash_ = 0;
};
