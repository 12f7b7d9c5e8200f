// BeatsManager: the beat studio, one component on three panels — the list of beats not on sale
// (panel 41), the creator (42) and the beat page (43) with its upgrades, rename, delete,
// pricing and the sale. Each instance works with the references its panel gives it. Also the
// rules the marketplace and the day share: the genres, the recommended licence prices, the
// day's plays by age and the licence sale rates by rating.
//
// Sections: shared rules - scene references - state - actions - lifecycle.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/BeatData.h"
#include "platform/ui/Widgets.h"

class Game;

class BeatsManager : public ui::Component {
public:
    // ------------------------------------------------------------ shared rules
    // The studio's genres, in carousel order; custom orders ask for one of them.
    static const std::array<Text, 22>& genres();

    // Recommended price of licence tier 0..3: floor(OVR / 10 x base), at least the tier's
    // minimum. A tier outside 0..3 is an ArgumentError.
    static std::int32_t RecommendedCalculate(const BeatData& beat, int tier);
    // The beat's base plays on its `days`-th day on sale: the launch plays on day 1, a share
    // falling with age from day 2 on (one draw), 0 before day 1.
    static std::int64_t CalculatePlays(Game& game, const BeatData& beat, int days);
    // The day's sales per play of licence tier 0, 1 or 2 (any other tier reads as 2), drawn
    // from a range set by the rating.
    static float CalculateMultiplier(Game& game, const BeatData& beat, int tier);
    // The rating factor of the marketplace's chance bounds (inquiries, sales by chance).
    static float ChanceFactor(float ovr);

    static constexpr std::array<std::int32_t, 4> kBasePrices{4, 7, 17, 95};
    static constexpr std::array<std::int32_t, 4> kMinPrices{3, 5, 15, 90};

    // ------------------------------------------------------------ scene references
    // A list row as its template made it.
    struct Row {
        ui::Text* title = nullptr;
        ui::Text* line = nullptr;
        ui::Text* rating = nullptr;
        ui::Image* colour = nullptr;
        ui::Button* button = nullptr;
    };
    // List panel.
    ui::Node* ContentContainer = nullptr;
    std::function<Row(ui::Node& container)> rowTemplate;
    std::array<ui::Text*, 2> StatTexts{};  // beats; beats on sale
    ui::Node* emptyNote = nullptr;         // shown while no beat waits in the studio
    // Creator.
    ui::InputField* BeatInput = nullptr;
    std::array<ui::Text*, 7> TextDisplay{};  // genre, samples, its price, plugins, its price, studio, its price
    std::array<ui::Text*, 4> TextSummary{};  // the three prices and the total
    std::array<ui::Node*, 8> Buttons{};      // arrows: 2n next, 2n + 1 previous, n = genre, samples, plugins, studio
    ui::Node* titleExsists = nullptr;        // shown 3 s when the title is taken
    ui::Node* titleInvalid = nullptr;        // shown 3 s when the title holds characters a title cannot
    // Sub-panels: creator 0 title, 1 tiers, 2 summary; beat page 0 bars, 1 pricing, 2 confirmation.
    std::array<ui::Node*, 3> scene{};
    // Beat page.
    std::array<ui::Text*, 10> TextUpgrade{};  // title, genre, rating, soft, prod, studio, melody, its cost, mastering, its cost
    std::array<ui::Image*, 5> ColorSliders{};  // melody, mastering, software, producer, studio
    std::array<ui::Slider*, 5> SliderUpgrade{};  // software, producer, studio, melody, mastering
    std::array<ui::Button*, 2> upgButton{};      // melody, mastering
    ui::Node* OVRobj = nullptr;
    std::array<ui::Node*, 2> ChangeTitleObj{};  // the rename editor; the plain title
    ui::InputField* InputTitle = nullptr;
    ui::Text* TextDeleteButton = nullptr;
    std::array<ui::InputField*, 4> PricesInput{};
    std::array<ui::Text*, 4> PriceRecommended{};
    std::array<ui::Text*, 4> confirmedPrices{};  // the confirmation's four prices
    std::array<ui::Button*, 2> saleButtons{};   // the confirmation's: with a cover, without
    std::int32_t StatusSceneUpg = 0;

    // ------------------------------------------------------------ state
    std::array<int, 4> currentIndex{};  // genre, samples, plugins, studio
    std::int32_t TotalCosts = 0;
    std::optional<BeatData> Beat;
    std::int32_t producerPoints = 0;
    std::array<std::int32_t, 2> upgPoints{};
    std::array<std::int32_t, 4> prices{};
    std::array<std::int32_t, 4> Recommendeds{4, 7, 17, 95};
    std::int64_t AllStreams = 0;
    std::int32_t SaverDel = 0;
    std::array<Text, 8> LocalizeTexts;

    struct Statics {
        Text BeatGenre = Text::Empty();  // the genre chosen in the creator
        Text NameCover = Text::Empty();  // the last cover a sale took
    };

    // ------------------------------------------------------------ actions
    void NextSwitcher(int n);
    void PrevSwitcher(int n);
    void NextScene2();
    void SceneManagment(int n);
    void NewBeat();
    void NextUpgrade(const std::string& title);
    void UpgradeMelody() { Upgrade(0); }
    void UpgradeMastering() { Upgrade(1); }
    void ChangeTitleOn();
    void ApplyNewTitle();
    void DeleteBeat();
    void DeleteAllBeats();
    void NextForSale();
    void ForSale();
    void OffReleaseSale();
    void ReleaseForSale(int i);
    void OnValueChanged(const std::string& text, int tier);
    // Back from the list to the Studio tab; from the creator or the beat page to the list.
    void CloseList();
    void BackToList();

    // The tier labels and values the creator shows (studio tier 0 from the home studio).
    std::string TierLabel(int carousel, int tier) const;
    float TierValue(int carousel, int tier) const;
    std::int32_t TierPrice(int carousel, int tier) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshList();
    void RefreshCreatorText(int carousel);
    void FillBeatPage();
    void ShowBar(int bar);
    void ShowRating();
    void Upgrade(int bar);
    void ShowNotice(ui::Node* notice);
    void Pulse(ui::Node* target, ui::Vec3 rest, float factor);
    void EndSale(const Text& title, const Text& cover);

    std::array<ui::Vec3, 8> StartPos{};
    ui::Vec3 StartPosOVR{};
    float homeStudio_ = 0;
    long noticeSequence_ = 0;
    bool picking_ = false;
};
