// ToursManager: the tours screen — the planner (venue scale, frequency, reach, countries, shows,
// start date, name), the preview of income and profit, starting a tour, and the cards of a
// planned tour, a tour on the road and the break after it. The rules are TourPlanner's; the day's
// ticket sales and pay are the day engine's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/TourPlanner.h"
#include "platform/DateTime.h"
#include "platform/ui/Widgets.h"

class ToursManager;

// One country of the countries panel: a press selects or deselects it, then it pulses.
class AnimationCountry : public ui::Component {
public:
    ToursManager* toursManager = nullptr;
    ui::Image* image = nullptr;     // white when selected, grey when not
    ui::Node* gradient = nullptr;   // the selected look
    ui::Text* label = nullptr;

    bool Selected() const { return gradient && gradient->ActiveSelf(); }
    void CountryClick();
    // Deselects without a pulse or a counter refresh.
    void OffCountry();
    bool Pulsing() const { return pulse_ != 0; }

private:
    void SetLook(bool selected);
    long pulse_ = 0;
};

class ToursManager : public ui::Component {
public:
    static constexpr float kFlashSeconds = 0.7f;

    // ------------------------------------------------------------ scene references
    ui::Text *CountriesText = nullptr, *ConcertsText = nullptr, *DateText = nullptr, *FreqText = nullptr, *ScaleText = nullptr,
             *Placeholder = nullptr, *ProfitText = nullptr;
    std::array<ui::Text*, 9> FinalText{};
    std::array<ui::Text*, 8> TourText{};
    ui::InputField* NameTour = nullptr;
    std::array<ui::Node*, 6> GameObj{};  // main, settings, countries, shows and date, summary, cards
    ui::Slider *ConcertSlider = nullptr, *TicketSlider = nullptr;
    std::array<ui::Node*, 6> Buttons{};  // next/previous date, frequency, venue scale
    std::vector<AnimationCountry*> AnimationsCountry;
    ui::Node* NameInvalid = nullptr;     // the title rule's refusal of a typed name

    // ------------------------------------------------------------ planner state
    int MaxCountries = 1, AmountCountries = 0;
    DateTime initialDate, currentDate, endDate;
    int MaxConcerts = 1, Concerts = 1;
    int indexFreq = 0, indexScale = 0, ScaleTour = 1;
    tours::Preview preview;
    std::array<std::string, 10> LocalizeTexts;
    std::array<std::string, tours::kScales> amountsScale;
    std::array<std::string, tours::kFrequencies> amountsFreq;
    int difficulty = 0;
    // The row the planned card shows, so starting and deleting act on it and not on an
    // older row of the same name.
    std::optional<std::size_t> plannedRow;

    // ------------------------------------------------------------ handlers
    void OnOffScale();
    void OnOffTourFreq();
    void NextScale();
    void PreviousScale();
    void NextFreq();
    void PreviousFreq();
    void OnOffCountries(int reach);
    void BackCountScroll();
    void UpdateDefaultCountries();
    void OnOffSetting(int i);
    void NextDate();
    void PreviousDate();
    void NextSceneTotal();
    void BackSceneTotal();
    // False when refused (a profit of 0 or less, a name the title rule refuses).
    bool StartTour();
    // 0: the planned card's row; 1: the first row named as TourText[7].
    void ClearTour(int i);
    void ClearAllTours();
    void OnOffTourText(int i);
    void UpdateAmountCountries();
    void UpdateConcerts();
    void UpdateTotalTexts();
    void Flash(ui::Text* text, ui::Color target);

    static ToursManager& Build(ui::Node& panel);
    // The Career card's line: planned, on tour, on a break, or none.
    static std::string StatusLine(Game& game);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int k, bool on);
    bool Shown(int k) const;
    void Pulse(int button);
    void ShowDate();
    void FillCards();
    std::string TypedName() const;
    std::array<ui::Vec3, 6> startPos_{};
    std::size_t sliderListener_ = 0;
    bool listening_ = false;
};
