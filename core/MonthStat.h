// The monthly statement: one income and one cost total per calendar month
// ("MonthStat{0}.dat"), the month roll-over the day runs, and the list of closed months.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Tables.h"
#include "platform/DateTime.h"
#include "platform/nrbf/Schema.h"
#include "platform/ui/Widgets.h"

struct MonthStat {
    Text Time;               // "yyyy-MM"
    std::int64_t Income = 0;
    std::int64_t Costs = 0;
    std::int32_t Finished = 0;  // 1 once the month is closed

    MonthStat() = default;
    explicit MonthStat(Text time) : Time(std::move(time)) {}
    friend bool operator==(const MonthStat&, const MonthStat&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<MonthStat>) {
    using nrbf::Prop;
    static const auto s = nrbf::MakeSchema<MonthStat>("MonthStat", Prop("Time", &MonthStat::Time), Prop("Income", &MonthStat::Income),
                                                      Prop("Costs", &MonthStat::Costs), Prop("Finished", &MonthStat::Finished));
    return s;
}

class MonthStatDB : public tables::ArrayStore<MonthStat> {
public:
    static constexpr const char* kFile = "MonthStat{0}.dat";
    static constexpr tables::ArrayTexts kTexts{
        "MonthStat data file not found.", "Error loading MonthStat data: ", "Error saving MonthStat data: ",
        "All MonthStat entries cleared from the database.", "Error clearing MonthStat from the database: "};
    explicit MonthStatDB(Game& game) : ArrayStore(game, kFile, kTexts) {}

    // 1 when the file exists, -1 when it does not.
    int GetDatabaseEntryCount() const;
};

class MonthStatManager : public ui::Component {
public:
    struct Statics {
        DateTime currentDate;
        ui::Node* contentContainerSt = nullptr;
        std::function<ui::Node&(ui::Node& parent, const std::string& name)> templateSt;
        int StatusColor = 1;
        const MonthStatManager* owner = nullptr;
    };

    ui::Node* contentContainer = nullptr;
    ui::Node* emptyNote = nullptr;  // shown while no month has closed
    // Builds a row with three texts ("Time", "Net", "Totals") and a background image.
    std::function<ui::Node&(ui::Node& parent, const std::string& name)> rowTemplate;

    // The day's roll-over, called once a day with the new current date.
    static void MonthStat(Game& game, DateTime date);
    static void AddNewStat(Game& game);
    static void AddStatMonth(Game& game);
    void PopulateStats();
    static void AddMonthStat(Game& game, const ::MonthStat& month);
    static void ClearContentContainer(ui::Node& container);
    // Lays the screen out under a parent and returns its component.
    static MonthStatManager& Build(ui::Node& parent);

    static inline const ui::Color kShade{0.1882353f, 0.1882353f, 0.1882353f, 1};
    static std::string NetText(const ::MonthStat& m);
    static std::string TotalsText(const ::MonthStat& m);

protected:
    void Start() override { PopulateStats(); }
    void OnDestroy() override;

private:
    static ui::Node& FillRow(ui::Node& row, const ::MonthStat& m);
};
