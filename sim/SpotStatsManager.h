// Statistics of the main streaming service: the daily window updates that the day engine and
// the audience model call (revenue, streams, subscribers, monthly listeners), and the
// statistics screen with its figures, listener bars and the view locked below 1,000 subscribers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;

class SpotStatsManager : public ui::Component {
public:
    // ------------------------------------------------------------ window updates
    // One day's platform-0 revenue and streams: load, AddRevenue, AddStreamsDay, save.
    static void AddRevenueAndStreams(Game& game, DateTime date, std::int64_t revenue, std::int64_t amount);
    // Closes the month on its first day, then adds the day's revenue (no load or save).
    static void AddRevenue(Game& game, DateTime date, std::int64_t revenue);
    // The three stream rings and the all-time streams (no load or save).
    static void AddStreamsDay(Game& game, std::int64_t amount);
    // The day's subscriber change (may be negative) into the three subscriber rings.
    static void AddSubsDay(Game& game, std::int64_t amount);
    // The day's monthly listeners into the 7 and 28-day windows, and on the first day of a
    // month into the 12-month window.
    static void ListenersDay(Game& game, std::int64_t amount, std::int32_t Day);
    // A new array of the same length: every element one place towards the front, the first
    // dropped, newValue last. A null array stays null.
    static Array<std::int64_t> ShiftArrayAndAddNewValue(const Array<std::int64_t>& array, std::int64_t newValue);

    static constexpr std::int64_t kUnlockSubs = 1000;

    // ------------------------------------------------------------ screen
    std::vector<ui::Text*> TextStat;              // the nine figure texts
    std::vector<ui::Slider*> SliderListeners;     // 7 days, oldest first
    std::vector<ui::Text*> SliderText;            // values above the 7-day bars
    std::vector<ui::Slider*> SliderListeners28;   // 28 days
    std::vector<ui::Slider*> SliderListeners1y;   // 12 months
    std::vector<ui::Text*> SliderText1y;          // values above the 12-month bars
    std::array<ui::Node*, 3> ListenersType{};     // the 7-day, 28-day and 12-month views
    std::array<ui::Button*, 3> Button{};          // their tab buttons
    std::array<ui::Node*, 2> Scenes{};            // [0] locked view, [1] the statistics
    ui::Text* SubsSoFar = nullptr;                // the locked view's subscriber count
    ui::Color activeColor = ui::Color::Rgb8(130, 71, 255);
    ui::Color inactiveColor = ui::Color::Rgb8(36, 36, 36);
    std::array<Text, 6> LocalizeTexts;            // filled when the screen is created

    // Shows the locked view below 1,000 subscribers, the statistics from 1,000 on.
    void SubsCheck();
    void UpdatestatListeners();
    void UpdateStatTxt();
    // Shows view i (0, 1, 2) and marks its tab; other values do nothing.
    void NextType(int i);
    // 1: the chosen tab's colours; -1: an other tab's; other values change nothing.
    void SetActiveColor(ui::Button* button, int state);
    // Lays the screen out under a parent (filling it) and returns its component.
    static SpotStatsManager& Build(ui::Node& parent);

    // A figure text: the grey label, then the separator and the number.
    static std::string Figure(const Text& label, const std::string& separator, const std::string& number);
    static constexpr const char* kSeparator = "</size></font></color>\n";

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetFigure(std::size_t i, const std::string& text) const;
    // Texts 2, 3 and 8: a subscriber change with its sign.
    void SetChangeFigure(std::size_t i, const Text& label, std::int64_t sum) const;
};
