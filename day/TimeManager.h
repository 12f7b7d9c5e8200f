// TimeManager: the day engine. The next-day button runs one simulated day in a fixed
// order, then shows the day's summary; the engine also keeps the game's current date and
// the day state other screens read (the day-done flag, the releases the day loaded, the
// income and tax tables of the difficulty).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AlbumData.h"
#include "core/DayContext.h"
#include "core/DayState.h"
#include "core/SongReleased.h"
#include "platform/DateTime.h"
#include "platform/ui/Widgets.h"

class EnergyManager;
class MoneyManager;
class CreditManager;
class FeatsFromArtists;
class ReruVeriManager;

class TimeManager : public ui::Component {
public:
    // The day's state lives in core, where the features read it.
    using Statics = DayState;

    ui::Text* timeText = nullptr;
    DateTime currentDate;  // the engine's copy of the game's date (core/Today), moved on together
    EnergyManager* energyManager = nullptr;  // the status bar's texts, refreshed after the day
    MoneyManager* moneyManager = nullptr;
    DateTime startDate;
    CreditManager* creditManager = nullptr;  // the credit screen beside the engine; the credit step runs without it
    FeatsFromArtists* featsFromArtists = nullptr;
    ReruVeriManager* reruVeriManager = nullptr;

    DayValues day;
    // The steps of the last day, in the order they ran (for tests and the debug view).
    std::vector<std::string> dayTrace;

    // The next-day button.
    void NextDay();
    ui::Sequence DaySequence();
    // The whole day, in order.
    void OnButtonClick();
    void UpdateTime();
    static std::string FormatDate(DateTime date, const std::string& languageCode);
    void SaveData();
    void LoadData();
    void ResetDataTime();
    void ClearAllReleases();
    void ClearAllArtists();
    void DeleteSave();
    static void LoadIncomeComplexity(Game& game) { DayState::LoadIncomeComplexity(game); }
    static void LoadTaxesComplexity(Game& game) { DayState::LoadTaxesComplexity(game); }

    // Today's context, for the steps of a day played now (and for tests of a step).
    DayContext Context();

    // The household steps. The date step is the engine's own: it moves the game's date on.
    static void RefillEnergy(const DayContext& day);
    void JobAndDate(DayContext& day);
    static void NewYear(const DayContext& day);
    static void MonthStart(const DayContext& day);
    static void CalculateTaxes(const DayContext& day);
    static void Credit(const DayContext& day);
    static void Subscriptions(const DayContext& day);
    static std::int64_t CalculateMerch(std::int64_t fans, int point1, int point2, int point3, int point4, int point5);
    static std::int32_t CalculateMerchCosts(int point1, int point2, int point3, int point4, int point5);
    static float CalculateDistributor(Game& game);
    static std::int32_t FoodBonus(std::int32_t foodCost, std::int32_t current);

    // The release pass's rates by age (the rules are in day/ReleaseFigures.h, drawing from the
    // run's random source). The streams band of platform 0 also sets the band the other three
    // draw in (`savedMult`).
    static float CalculateStreamsMult(Game& game, int daysDifference, std::array<float, 2>& savedMult);
    static float CalculateTotalBonus(Game& game, int daysDifference);
    static float CalculateSales(Game& game, float songOVR);
    static float CalculateIncomeDays(int daysDifference);
    static float CalculateSalesDays(int daysDifference);
    static float CalculateIncomeMultiplier(Game& game, int daysDifference);
    // Videos and posts: the views and growth factors by age, the income decay and rate of videos.
    static float CalculateViewsMult(Game& game, int daysDifference);
    static float CalculatePostMult(Game& game, int daysDifference);
    static float CalculateIncomeDaysVideo(int daysDifference);
    static float CalculateIncomeVideo(Game& game, const Text& ADstatus);
    // The released videos' views, income, campaigns and fans (hype and reputation of the day's start).
    static void VideosPass(const DayContext& day, float hype, float rep);
    // The posts of the three social apps grow and win fans.
    static void PostsPass(const DayContext& day, float rep);
    // Tours: the ticket sales rate of a tour's scale by the days since it was planned.
    static float TicketRate(int scale, int daysSinceCreated);
    // Tickets before the start, a share of the profit on each concert day, the close and pause.
    static void ToursPass(const DayContext& day);
    // Offers expire; a signed contract that ends with quotas unmet costs a fine.
    static void LabelsPass(const DayContext& day);
    // Charges the day's album campaigns (before the pass).
    static void ChargeAlbumCampaigns(const DayContext& day);
    // The pass over every released row; false when there are no released songs (the steps
    // after it do not run).
    static bool ReleasePass(const DayContext& day, float hype, float rep);
    // The marketplace step, then the unread counter of the marketplace on screen (when linked).
    void MarketplaceStep(const DayContext& day);

    // The first-start date: 1 January 2023 moved on to a Sunday.
    static DateTime FirstStartDate();
    // Loads the stores the day reads from memory, for the current slot.
    void LoadSlotStores();

protected:
    void OnEnable() override;

private:
    void Step(const char* name) { dayTrace.emplace_back(name); }
    int storesSlot_ = -1;
};
