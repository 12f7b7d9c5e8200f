// StudioDatabase: the home studio's six equipment levels and its rating ("StudioData{0}.dat").
// The levels and the rating live in memory between loads; every reader loads first.
#pragma once

#include <cstdint>

#include "core/Tables.h"
#include "platform/nrbf/Schema.h"

struct StudioData {
    std::int32_t MicroPints = 0;  // the stored member name
    std::int32_t HeadPoints = 0;
    std::int32_t MonitorsPoints = 0;
    std::int32_t SoundPoints = 0;
    std::int32_t LaptopPoints = 0;
    std::int32_t CardPoints = 0;
    float studioOVR = 0;

    StudioData() = default;
    StudioData(std::int32_t micro, std::int32_t head, std::int32_t monitors, std::int32_t sound, std::int32_t laptop,
               std::int32_t card, float ovr)
        : MicroPints(micro), HeadPoints(head), MonitorsPoints(monitors), SoundPoints(sound), LaptopPoints(laptop), CardPoints(card),
          studioOVR(ovr) {}
    friend bool operator==(const StudioData&, const StudioData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<StudioData>) {
    using nrbf::Field;
    using R = StudioData;
    static const auto s = nrbf::MakeSchema<R>("StudioData", Field("MicroPints", &R::MicroPints), Field("HeadPoints", &R::HeadPoints),
                                              Field("MonitorsPoints", &R::MonitorsPoints), Field("SoundPoints", &R::SoundPoints),
                                              Field("LaptopPoints", &R::LaptopPoints), Field("CardPoints", &R::CardPoints),
                                              Field("studioOVR", &R::studioOVR));
    return s;
}

class StudioDatabase : public tables::StaticRecordStore<StudioData> {
public:
    static constexpr const char* kFile = "StudioData{0}.dat";
    explicit StudioDatabase(Game& game) : StaticRecordStore(game, kFile) {}

    std::int32_t microPoints = 0;
    std::int32_t headPoints = 0;
    std::int32_t monitorsPoints = 0;
    std::int32_t soundPoints = 0;
    std::int32_t laptopPoints = 0;
    std::int32_t cardPoints = 0;
    float StudioOVR = 0;  // the mean of the six levels, 0 to 10

    // The slot's studio; six zeros and rating 0 without a file. A damaged file throws.
    void LoadData();
    // Writes the seven values as they are in memory.
    void SaveData();
    // Deletes the slot's file; the values become 0 when one was deleted.
    void ClearStudioData();

    // The rating of six levels: their integer sum over 6, in single precision.
    static float Rating(std::int32_t micro, std::int32_t head, std::int32_t monitors, std::int32_t sound, std::int32_t laptop,
                        std::int32_t card);
};
