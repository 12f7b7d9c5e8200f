// VideoCreator: the video studio, four panels of the phone scene, each with its own instance
// holding only the references its panel needs (every step skips what is not set):
//   37 home        the made videos not yet out, and the choice of a music or a custom video
//   38 song choice the released and the unreleased songs without a video, on two tabs
//   39 form        the song or the typed title, the ad amount, the budget and its total
//   40 video page  a made video: release it (with or without a cover) or delete it
// and, on the promotion's video-site steps, the teasers of a single or an album.
// Making a video costs its budget (a music video's with the label's discount) and energy, and
// books the cost as production in the day's ledger.
//
// Sections: references - handlers - teasers - building.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/Widgets.h"

struct SongReleased;
struct SongData;

class VideoCreator : public ui::Component {
public:
    // Which kind of made video the page shows: a custom and a music video may share a name.
    struct Statics {
        Text SelectedType = Text("Music");
    };

    // ---------------------------------------------------------------- references
    ui::InputField* Budget = nullptr;
    ui::InputField* NameVideo = nullptr;
    ui::Text* TextAD = nullptr;
    ui::Text* TextName = nullptr;  // shows the name of the song or video the screen is about
    ui::Text* DateText2 = nullptr;
    ui::Button* ReleasedButton = nullptr;
    ui::Button* UnreleasedButton = nullptr;
    ui::Button* releaseVideo = nullptr;
    ui::Button* releaseWithCover = nullptr;
    ui::Node* contentContainer = nullptr;  // holds a VirtualList
    std::function<ui::Node&(ui::Node& parent, const std::string& name)> songPrefab;
    std::function<ui::Node&(ui::Node& parent, const std::string& name)> videoPrefab;
    ui::Node* emptyNote = nullptr;
    ui::Node* WarnText = nullptr;
    ui::Node* choicePopup = nullptr;
    ui::Node* musicPart = nullptr;
    ui::Node* customPart = nullptr;
    ui::Node* VideoTitleExists = nullptr;
    ui::Node* VideoTitleInvalid = nullptr;
    ui::Node* pageCover = nullptr;         // the page's cover placeholder
    ui::Node* ReleaseScene = nullptr;      // shown while the gallery is picking a cover
    ui::Text* LabelTotal = nullptr;
    ui::Text* textDelete = nullptr;
    std::array<ui::Button*, 2> Buttons{};  // the selector's arrows: next, previous
    std::function<void(std::size_t)> selectTab;

    std::array<std::string, 4> amountADlocal;
    std::array<std::string, 2> LocalizeText{"For sure?", "DELETE THIS VIDEO"};
    int currentIndex = 0;
    float DiscountLabel = 1;
    int SaverDel = 0;
    float colorChangeDuration = 0.5f;
    ui::Color TargetColor = ui::Color::Hex("#FF0000");

    // ---------------------------------------------------------------- handlers
    void OnOffChoice(int i);
    void SaveStatusNext(int i);
    void ReleasedTransition();
    void UnreleasedTransition();
    void Next();
    void Previous();
    void OnValueChanged(const std::string& text);
    void CreateVideo();
    void CreateCustomVideo();
    void ReleaseVideo(int i);
    void DeleteVideo();

    // ---------------------------------------------------------------- teasers
    // The teaser of the single or the album named in TextName, released at once: launch views,
    // a budget of 500, no ads. i = 1 lets the player pick its cover first, the wait running
    // on `host`; `obj` is hidden once the teaser is done (after the pick with a cover).
    void ReleaseVideoPrePromo(int i, ui::Component& host, ui::Node* obj);
    void ReleaseVideoPrePromoALB(int i, ui::Component& host, ui::Node* obj);
    // The teaser's base views into `views`; false (views 0) when the single or the album is gone.
    bool StartViewsPrePromo();
    bool StartViewsPrePromoALB();
    static constexpr std::int64_t kTeaserBudget = 500;
    std::int64_t views = 0;

    // ---------------------------------------------------------------- building
    static VideoCreator& BuildHome(ui::Node& panel);
    static VideoCreator& BuildSongChoice(ui::Node& panel);
    static VideoCreator& BuildForm(ui::Node& panel);
    static VideoCreator& BuildPage(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void ReleaseTeaser(bool album, int i, ui::Component& host, ui::Node* obj);
    void ListReleased();
    void ListUnreleased();
    void ListVideos();
    void ApplyReleaseRule();
    void ShowAmount();
    void PulseArrow(std::size_t k);
    void ShowNotice(ui::Node* notice);
    std::int64_t Typed() const;
    bool Afford(std::int64_t cost, std::int32_t energy);
    void Book(std::int64_t cost, std::int32_t energy);
    void LogMade(const std::string& name, std::int64_t budget, const std::string& ad);
    // Waits for the release's own cover pick, then gives its photo to the video at `index`
    // (still of that name and kind).
    ui::Sequence WaitForCover(int index, Text name, Text type, std::shared_ptr<const std::optional<Text>> cover);
    Text PageType() const;
    ui::VirtualList& List();

    struct SongRow {
        std::string name;
        std::string line;
    };
    std::vector<SongRow> songs_;
    struct VideoRow {
        std::string name;
        std::string line;
        Text type;
    };
    std::vector<VideoRow> videos_;
    bool listVideos_ = false;
    std::string name_;  // what TextName shows, as stored
    std::array<ui::Vec3, 2> StartPos{};
    long noticeSequence_ = 0;
    bool waiting_ = false;
};
