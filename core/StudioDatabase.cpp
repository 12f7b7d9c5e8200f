// StudioDatabase: load, save and clear.
#include "core/StudioDatabase.h"

#include <filesystem>

#include "platform/Game.h"

// Averages six equipment levels and moves them between memory and the slot's file. Levels 1 to 6
// add up to 21 and give 3.5, as the cast comes before the division. Loading and saving carry
// StudioOVR as it stands, so whoever changes a level must also set the rating.
float StudioDatabase::Rating(std::int32_t micro, std::int32_t head, std::int32_t monitors, std::int32_t sound, std::int32_t laptop,
                             std::int32_t card) {
    return static_cast<float>(micro + head + monitors + sound + laptop + card) / 6;
}

void StudioDatabase::LoadData() {
    // A missing file and an unreadable one both end as a default record, so all seven values are
    // overwritten either way.
    const StudioData d = ReadRecordOr("Error loading studio data: ").value_or(StudioData{});
    microPoints = d.MicroPints;
    headPoints = d.HeadPoints;
    monitorsPoints = d.MonitorsPoints;
    soundPoints = d.SoundPoints;
    laptopPoints = d.LaptopPoints;
    cardPoints = d.CardPoints;
    StudioOVR = d.studioOVR;
}

void StudioDatabase::SaveData() {
    WriteRecord(StudioData(microPoints, headPoints, monitorsPoints, soundPoints, laptopPoints, cardPoints, StudioOVR));
}

void StudioDatabase::ClearStudioData() {
    auto& log = game_.Logger();
    try {
        if (!FileExists()) {
            log.Warning("StudioData file not found.");
            return;
        }
        // Deleting comes first: if it throws, the values in memory stay as they were.
        DeleteFile();
        microPoints = headPoints = monitorsPoints = soundPoints = laptopPoints = cardPoints = 0;
        StudioOVR = 0;
        log.Info("Cleared StudioData");
    } catch (const std::exception& e) {
        log.Error(std::string("Error clearing StudioData data: ") + e.what());
    }
}
