// Audience tables: hype and reputation, monthly listeners and subscribers, the statistics
// windows of the main service, and the fans per platform — one saved record each.
#pragma once

#include <array>
#include <cstdint>

#include "core/Tables.h"
#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

// ---------------------------------------------------------------- hype and reputation

struct HypeAndRep {
    float Hype = 0;
    // A blank record has reputation 0, while the database starts at 50; HypeRepDatabase sets its
    // own defaults and does not take them from here.
    float Rep = 0;
};

inline const auto& SchemaOf(nrbf::Tag<HypeAndRep>) {
    // Built on the first call and shared by later ones. Each string is paired by hand with its
    // member, so a new member needs its own entry here.
    static const auto s = nrbf::MakeSchema<HypeAndRep>("HypeAndRep", nrbf::Prop("Hype", &HypeAndRep::Hype), nrbf::Prop("Rep", &HypeAndRep::Rep));
    return s;
}

// Unlike the other three stores, this one does not inherit its record. Load and SaveData copy
// between Hype and HypeAmount, and between Rep and RepAmount, so a new record member must be added
// to both copies.
class HypeRepDatabase : public tables::StaticRecordStore<HypeAndRep> {
public:
    static constexpr const char* kFile = "HypeRepData{0}.dat";
    explicit HypeRepDatabase(Game& game) : StaticRecordStore(game, kFile) {}

    float HypeAmount = 0;
    // The same 50 that Load falls back on and ClearData writes, so the three places must change
    // together.
    float RepAmount = 50;

    void Load();
    // A negative reputation is saved as 0.
    void SaveData();
    void ClearData();
    // A complete load, change and save, with the sum capped at 100; callers need no Load or
    // SaveData around it.
    void AddHype(float amount);
};

// ---------------------------------------------------------------- listeners and subscribers

struct SpotifyListeners {
    std::int64_t AllListeners = 0;
    // The length of 28 is set by SetDefaults, not here, so a SpotifyListeners made on its own has
    // no slots prepared.
    Array<std::int64_t> DaysListeners;  // ring of the last 28 days
    std::int32_t day = 0;               // the ring's slot for today; -1 before the first day
    std::int64_t Subs = 0;
    Text SpotifyDesc;
};

inline const auto& SchemaOf(nrbf::Tag<SpotifyListeners>) {
    using nrbf::Prop;
    using R = SpotifyListeners;
    static const auto s = nrbf::MakeSchema<R>("SpotifyListeners", Prop("AllListeners", &R::AllListeners),
                                              Prop("DaysListeners", &R::DaysListeners), Prop("day", &R::day),
                                              Prop("Subs", &R::Subs), Prop("SpotifyDesc", &R::SpotifyDesc));
    return s;
}

// Inherits both the store and the record, so the record's members are the live values. Load and
// Save cast to SpotifyListeners to copy just that part, which leaves the store's own state alone.
class SpotifyListenersDB : public tables::StaticRecordStore<SpotifyListeners>, public SpotifyListeners {
public:
    static constexpr const char* kFile = "SpotifyListenerData{0}.dat";
    // The record's initialisers would give day 0 and no 28-slot ring, so the defaults are set
    // before the first Load.
    explicit SpotifyListenersDB(Game& game) : StaticRecordStore(game, kFile) { SetDefaults(); }
    void Load();
    void Save();
    void ClearData();

private:
    void SetDefaults();
};

// ---------------------------------------------------------------- statistics windows

struct SpotifyStats {
    // SetDefaults has no counterpart for these arrays: after a failed load or a clear they are
    // default-constructed, and code that indexes them must check or size them first.
    Array<std::int64_t> Listeners7d, Listeners28d, Listeners1y;
    // The per-day arrays hold 32-bit values, at most 2,147,483,647 each, while the windows beside
    // them are 64-bit; widen before adding days together.
    Array<std::int32_t> DayListeners;
    std::int64_t AllStreams = 0;
    Array<std::int64_t> Streams7d, Streams28d, Streams1y;
    Array<std::int32_t> DayStreams;
    Array<std::int64_t> Subs7d, Subs28d, Subs1y;
    Array<std::int32_t> DaySubs;
    std::int64_t Revenue = 0;
    Text RevenueTxt;
    std::int64_t RevenueLast = 0;
};

inline const auto& SchemaOf(nrbf::Tag<SpotifyStats>) {
    using nrbf::Prop;
    using R = SpotifyStats;
    static const auto s = nrbf::MakeSchema<R>(
        "SpotifyStats", Prop("Listeners7d", &R::Listeners7d), Prop("Listeners28d", &R::Listeners28d),
        Prop("Listeners1y", &R::Listeners1y), Prop("DayListeners", &R::DayListeners), Prop("AllStreams", &R::AllStreams),
        Prop("Streams7d", &R::Streams7d), Prop("Streams28d", &R::Streams28d), Prop("Streams1y", &R::Streams1y),
        Prop("DayStreams", &R::DayStreams), Prop("Subs7d", &R::Subs7d), Prop("Subs28d", &R::Subs28d),
        Prop("Subs1y", &R::Subs1y), Prop("DaySubs", &R::DaySubs), Prop("Revenue", &R::Revenue),
        Prop("RevenueTxt", &R::RevenueTxt), Prop("RevenueLast", &R::RevenueLast));
    return s;
}

class SpotifyStatsDB : public tables::StaticRecordStore<SpotifyStats>, public SpotifyStats {
public:
    static constexpr const char* kFile = "SpotifyStatsDB{0}.dat";
    // Needs no extra setup, because the record's own initialisers are the defaults that Load and
    // ClearData use.
    explicit SpotifyStatsDB(Game& game) : StaticRecordStore(game, kFile) {}
    void Load();
    void Save();
    void ClearData();
};

// ---------------------------------------------------------------- fans

struct FansData {
    std::int64_t FansAmount = 0;
    std::int64_t FansYT = 0;
    std::int64_t FansInst = 0;
    std::int64_t FansTwit = 0;
    std::int64_t FansTT = 0;
    std::int64_t ReruVeri = 0;
};

inline const auto& SchemaOf(nrbf::Tag<FansData>) {
    using nrbf::Field;
    using R = FansData;
    // This schema uses Field where the three above use Prop, so an entry copied from one of them
    // needs its helper changed as well.
    static const auto s = nrbf::MakeSchema<R>("FansData", Field("FansAmount", &R::FansAmount), Field("FansYT", &R::FansYT),
                                              Field("FansInst", &R::FansInst), Field("FansTwit", &R::FansTwit),
                                              Field("FansTT", &R::FansTT), Field("ReruVeri", &R::ReruVeri));
    return s;
}

class FansDatabase : public tables::StaticRecordStore<FansData>, public FansData {
public:
    static constexpr const char* kFile = "fansData{0}.dat";
    explicit FansDatabase(Game& game) : StaticRecordStore(game, kFile) {}
    // Declared outside FansData, so LoadData, SaveData and ClearFans leave it as it was; even a
    // clear does not reset it.
    std::int32_t ReruVeriAmount = 0;  // beats on sale; not saved

    void LoadData();
    void SaveData();
    void ClearFans();

    // The fan model: the day's gains by source, the size ladder, the starting split and the
    // losses of a failure state.
    using Slots = std::array<std::int64_t, 5>;  // YT, Inst, Twit, TT, ReruVeri
    void AddFans(std::int64_t amount);
    // The only one of these source methods that takes two counts, which is why AddFromSource has
    // the extra spotStreams parameter.
    void AddStreamsFans(float RepMult, std::int64_t AllSongsStreams, std::int64_t AllSpotStreams);
    void AddViewsFans(float RepMult, std::int64_t AllVideoViews);
    void AddInstFans(float RepMult, std::int64_t likes);
    void AddTwitFans(float RepMult, std::int64_t views);
    void AddTikTokFans(float RepMult, std::int64_t views);
    void AddReruVeriFans(float RepMult, std::int64_t AllPlays);
    // Takes the gains by value, so changes made to them inside do not reach the caller's array.
    // The five places follow the order given at Slots.
    void AddFansAll(Slots amount);
    // Const, so it cannot change the fan counts; the array is passed by reference and can be
    // altered in place.
    Slots& CalculateDebuff(Slots& amount) const;
    // Static, so it works without a database object and has no access to one table's counts.
    static Slots& CalculateMultiply(Slots& amount, float multiplier);
    void MinusFansFailure();
    void MinusFans(float mult, float mult2);
    void AmountBeatsBS();

private:
    // Six sources, matching the six public methods that take a RepMult.
    enum class Source { Streams, Videos, Photos, Microblog, Shorts, Beats };
    void AddFromSource(Source source, float repMult, std::int64_t count, std::int64_t spotStreams);
};
