// TimeManager: the day engine. The next-day button runs one simulated day in a fixed
// order, then shows the day's summary; the engine also keeps the game's current date and
// the day state other screens read (the day-done flag, the releases the day loaded, the
// income and tax tables of the difficulty).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SongReleased.h"
#include "platform/DateTime.h"
#include "platform/ui/Widgets.h"
#include "releases/AlbumData.h"

class EnergyManager;
class MoneyManager;
class CreditManager;
class FeatsFromArtists;
class ReruVeriManager;

class TimeManager : public ui::Component {
public:
    struct Statics {
        DateTime currentDateStat;
        std::int32_t end = 0;  // 0 while a day runs, 1 when it is done
        Array<SongReleased> LoadedSongs;
        Array<AlbumData> LoadedAlbums;
        Array<SongReleased> LoadedsortedSongs;
        // The Normal tables; the difficulty installs its own.
        std::array<float, 4> IncomePlatforms{0.0032f, 0.0059f, 0.0035f, 0.0021f};
        std::array<float, 3> IncomeYT{0.0019f, 0.0028f, 0.0039f};
        std::array<float, 5> TaxesIncome{0.24f, 0.21f, 0.18f, 0.14f, 0.10f};
    };

    // The values one day carries from step to step; all 0 at its start.
    struct DayValues {
        std::int64_t jobPay = 0;
        std::int64_t merchIncome = 0;
        std::int64_t vehicleCost = 0;
        std::int64_t streamIncome = 0;
        std::int64_t revenue0 = 0;
        std::int64_t allStreams = 0;
        std::int64_t streams0 = 0;
        std::int64_t videoIncome = 0;
        std::int64_t tourIncome = 0;
        bool concert = false;
        std::int64_t beatIncome = 0;
    };

    ui::Text* timeText = nullptr;
    DateTime currentDate;
    EnergyManager* energyManager = nullptr;
    MoneyManager* moneyManager = nullptr;
    DateTime startDate;
    CreditManager* creditManager = nullptr;
    std::int32_t remainingDaysCredit = 0;
    FeatsFromArtists* featsFromArtists = nullptr;
    ReruVeriManager* reruVeriManager = nullptr;
    std::array<float, 2> savedMult{};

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
    static void LoadIncomeComplexity(Game& game);
    static void LoadTaxesComplexity(Game& game);

    // The household steps.
    void RefillEnergy();
    void JobAndDate();
    void NewYear();
    void MonthStart();
    void CalculateTaxes();
    void Credit();
    void Subscriptions();
    static std::int64_t CalculateMerch(std::int64_t fans, int point1, int point2, int point3, int point4, int point5);
    static std::int32_t CalculateMerchCosts(int point1, int point2, int point3, int point4, int point5);
    static float CalculateDistributor(Game& game);
    static std::int32_t FoodBonus(std::int32_t foodCost, std::int32_t current);

    // The release pass: the bands, bonuses, rates and decays of a release by its age.
    float CalculateStreamsMult(int daysDifference);
    float CalculateTotalBonus(int daysDifference);
    float CalculateSales(float songOVR);
    static float CalculateIncomeDays(int daysDifference);
    static float CalculateSalesDays(int daysDifference);
    float CalculateIncomeMultiplier(int daysDifference);
    // Videos and posts: the views and growth factors by age, the income decay and rate of videos.
    float CalculateViewsMult(int daysDifference);
    float CalculatePostMult(int daysDifference);
    static float CalculateIncomeDaysVideo(int daysDifference);
    float CalculateIncomeVideo(const Text& ADstatus) const;
    // The released videos' views, income, campaigns and fans (hype and reputation of the day's start).
    void VideosPass(float hype, float rep);
    // The posts of the three social apps grow and win fans.
    void PostsPass(float rep);
    // Tours: the ticket sales rate of a tour's scale by the days since it was planned.
    static float TicketRate(int scale, int daysSinceCreated);
    // Tickets before the start, a share of the profit on each concert day, the close and pause.
    void ToursPass();
    // Offers expire; a signed contract that ends with quotas unmet costs a fine.
    void LabelsPass();
    // Charges the day's album campaigns (before the pass).
    void ChargeAlbumCampaigns();
    // The pass over every released row; false when there are no released songs.
    bool ReleasePass(float hype, float rep);

    static constexpr const char* kRemixSuffix = "<color=#D1E8FF> (Remix)</color>";
    static constexpr std::array<float, 4> kWeights{0.64f, 0.15f, 0.06f, 0.05f};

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
