// CreatorManager: the one-screen song creator (panel 10). Three pages — title, genre and
// theme; the production carousels (lyrics, producer, studio); the cost summary with the
// feats and the label discount — and the new draft, paid for with money and 60 energy.
//
// Sections: rules (plain functions) - statics shared by the run - the component.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SongData.h"
#include "core/SongReleased.h"
#include "industry/ArtistData.h"
#include "industry/LabelData.h"
#include "platform/Array.h"
#include "platform/List.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;
class MoneyManager;
class EnergyManager;
class TimeManager;
class SongsCreatorCont;

class CreatorManager : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    static constexpr std::int32_t kEnergyCost = 60;
    static constexpr std::size_t kTitleLimit = 40;  // characters the title field takes

    // The carousels, in the order of currentIndex and of the arrows (2i next, 2i + 1 previous).
    enum Carousel { kGenre = 0, kTheme = 1, kLyrics = 2, kProducer = 3, kStudio = 4 };

    // What a typed title amounts to.
    enum class TitleCheck { Ok, Empty, Invalid, Taken };
    // The title without the blanks (Unicode spaces included) at either end.
    static std::string TrimTitle(std::string_view typed);
    // A trimmed title: empty; holding '<', '>', control characters or bytes that are not
    // UTF-8 (it would act as markup, or not survive the save files and preferences); taken
    // by a release or a draft (exact, case-sensitive); or fine.
    static TitleCheck CheckTitle(std::string_view title, const Array<SongReleased>& releases, const List<SongData>& drafts);

    // (producer + lyrics + studio + voice) / 5 / 10 in single precision; the fifth share,
    // flow, is raised on the workbench, so a new draft stays below 10.
    static float SongQuality(std::int64_t producer, std::int64_t lyrics, std::int64_t studio, std::int64_t voice);
    // The home studio's rating as points: rounded up for its label, truncated for the song.
    // A rating outside 0..10 (only a damaged file holds one) is taken to the nearest end.
    static std::int32_t StudioShownPoints(float studioOVR);
    static std::int32_t StudioCountedPoints(float studioOVR);
    // The own option's label: name + " (" + points / 10 with one decimal + ")".
    static std::string OwnLabel(std::string_view name, std::int32_t points);
    // "LABEL STUDIO (8.5)": the label's studio points over 10, in the default number form.
    static std::string LabelStudioLabel(std::int32_t studio);
    // The discounted total: ceil(discount x (sum as a float)). Negative fees count as 0.
    static std::int32_t TotalCost(std::int64_t lyrics, std::int64_t producer, std::int64_t studio, std::int64_t feat1,
                                  std::int64_t feat2, float discount);
    // "$1,200"; from 100,000 on, the compact form where the summary uses it ("$100K").
    static std::string CostText(std::int64_t amount);
    static std::string CompactCostText(std::int64_t amount);
    // " <size=80%><color=#007906>(-20%)", after the total while a label is signed.
    static std::string DiscountTag(std::int32_t discount);
    // The fee a roster artist takes for a feat: 0.7 to 0.95 of the listed fee, rounded up.
    // An artist no longer on the roster costs nothing and draws nothing (a warning names the slot).
    static std::int64_t DrawFee(Game& game, const Array<ArtistData>& roster, const std::string& name, const char* slot);
    // The status bar's wallet, day state and energy icon, as far as the scene has them.
    struct Hud {
        MoneyManager* money = nullptr;
        EnergyManager* energy = nullptr;
        TimeManager* time = nullptr;
        ui::Image* energyIcon = nullptr;
    };
    static Hud FindHud(Game& game);
    // Index after a step of +1 or -1 on a carousel of n entries, wrapping both ways.
    static int Step(int index, int delta, int n);

    // ------------------------------------------------------------ statics
    struct Statics {
        std::array<int, 3> indexsUpg{};  // lyrics, producer, studio, as the last TotalCosts saw them
    };

    // ------------------------------------------------------------ screen state
    std::array<ui::Text*, 5> displayText{};       // genre, theme, lyrics, producer, studio
    std::array<ui::Text*, 3> displayTextMoney{};  // lyrics, producer, studio prices
    std::array<ui::Text*, 5> costsText{};         // lyrics, producer, studio, feats, total
    ui::InputField* songNameInput = nullptr;
    MoneyManager* moneyManager = nullptr;
    TimeManager* timeManager = nullptr;
    EnergyManager* energyManager = nullptr;
    ui::Node* SongTitleExists = nullptr;   // shown for 3 s when the title is taken
    ui::Node* SongTitleInvalid = nullptr;  // shown for 3 s when the title has characters a title cannot hold
    std::array<ui::Node*, 3> scenes{};     // pages 1, 2, 3
    ui::Node* SceneList = nullptr;         // hidden when a song is created
    ui::Image* EnergyImage = nullptr;
    std::array<ui::Button*, 10> Buttons{};
    std::array<ui::Vec3, 10> StartPos{};
    ui::Vec3 LocalScale{1, 1, 1};
    std::int32_t prodPoints = 0;
    std::int32_t lyricsPoints = 0;
    std::int32_t ghostwriterPoints = 0;
    std::int32_t producerPoints = 0;
    std::int32_t studioPoints = 0;
    std::int32_t voicePoints = 0;
    std::array<int, 5> currentIndex{};
    std::array<int, 3> moneyIndex{};
    Text NameArtist;
    std::vector<std::string> amountsGenres, amountsThemes;
    std::vector<std::string> amounts1, amounts2, amounts3;  // lyrics, producer, studio labels
    std::vector<std::string> amountsMoneyLyrics, amountsMoneyProducer, amountsMoneyStudio;
    std::int32_t AllCosts = 0;
    Array<SongReleased> SavedSongs;
    std::optional<LabelData> Label;

    // Extras of this layout: the step line, the summary's quality line, the feats panel.
    ui::Text* stepText = nullptr;
    std::array<ui::Image*, 3> stepBars{};
    ui::Text* qualityText = nullptr;
    ui::Node* featsPanel = nullptr;
    ui::Node* artistsPanel = nullptr;
    SongsCreatorCont* feats = nullptr;

    // ------------------------------------------------------------ operations
    void Next(int i);
    void Previous(int i);
    void NextScene2();
    // Hides page code / 10 and shows page code % 10 (pages 1 to 3).
    void OnOffScene(int code);
    void TotalCosts();
    void CreateSong();
    void DelPrefs();
    // The feat hand-over keys, deleted whenever the creator closes (and when the program quits).
    static void DelPrefs(Game& game);
    // Closes the creator without creating anything.
    void Close();
    // The page on show, 1 to 3 (0 before the screen is laid out).
    int CurrentPage() const;

    // Lays the creator out on its panel (filling it) and returns its component.
    static CreatorManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckLabel();
    void Turn(int i, int delta);
    void CheckIndexs(int ProdValue, int LyricsValue, int StudioValue);
    void ApplyMyUpg(int carousel);
    void UpdateDisplay(int carousel, const std::vector<std::string>& labels);
    void UpdateDisplayMoney(int carousel, int priceSlot, const std::vector<std::string>& labels, const std::vector<std::string>& prices);
    void ShowAllLabels();
    void StartAnimation(int arrow);
    void ShowNotice(ui::Node* notice);
    void ColorFlash(ui::Graphic& target, ui::Color from, ui::Color to, float duration);
    void FlashMoney();
    void FlashEnergy();
    void ShowPage(int page);
    void RestoreArrows();
    void FinishFlashes();
    const std::vector<std::string>& Labels(int carousel) const;
    std::int64_t PriceOf(int slot) const;
    float PreviewQuality() const;
    void FindWallet();
    bool Back();

    long noticeSequence_ = 0;
    struct Flash {
        ui::NodeRef node;
        ui::Graphic* graphic;
        ui::Color target;
    };
    std::vector<Flash> flashes_;
    bool arrowsPopped_ = false;
    ui::NodeRef energyIcon_;
    ui::Color energyIconColor_{};
};
