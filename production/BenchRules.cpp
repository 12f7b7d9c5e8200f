// BenchRules: energy, gains and texts of the workbenches.
#include "production/BenchRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ColorsManager.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"

namespace production {

int CalculateEnergyCost(int points) {
    // Negative points cost a flat 100, and 0 to 9 cost 1.
    if (points < 0) return 100;
    if (points < 10) return 1;
    // Rounded up, so a fraction costs a whole unit: 11 points give 3.3 and cost 4.
    return static_cast<int>(std::ceil(static_cast<double>(points) * 0.3));
}

int CalculateEnergyCost(int points, Log& log) {
    const int cost = CalculateEnergyCost(points);
    // Logged only where the formula was used; the flat costs have no product to show.
    if (points >= 10)
        log.Info("points: " + std::to_string(points) + ", result: " + NumberFormat::ToString(static_cast<double>(points) * 0.3) +
                 ", rounded: " + std::to_string(cost));
    return cost;
}

namespace {

// The skill bands the gains change at: up to 4, 10, 20, 35, 50, 70, 90, and above.
constexpr std::array<int, 7> kSkillBands{4, 10, 20, 35, 50, 70, 90};
// One entry more than kSkillBands has limits, the last for skills above 90. Band indexes both
// tables, so all three must change together.
constexpr std::array<GainRange, 8> kSongGains{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {2, 5}, {3, 5}, {3, 6}}};
constexpr std::array<GainRange, 8> kRemixGains{{{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 5}, {3, 6}, {4, 6}, {4, 7}}};

std::size_t Band(int skill) {
    // Finds the first limit not below the skill, so a limit belongs to its own band: 4 gives 0, 5
    // gives 1, 91 gives 7.
    return static_cast<std::size_t>(std::lower_bound(kSkillBands.begin(), kSkillBands.end(), skill) - kSkillBands.begin());
}

}  // namespace

GainRange SongGain(int skill) { return kSongGains[Band(skill)]; }

GainRange RemixGain(int productionSkill) { return kRemixGains[Band(productionSkill)]; }

std::string BarFigure(int points) {
    const float v = static_cast<float>(points) / 10.0f;
    // Points are shown in tenths, with a decimal except at the two ends: 0 reads "0", 50 "5.0",
    // 100 "10".
    return NumberFormat::Format(v, points == 0 || points == 100 ? "F0" : "F1");
}

std::string BarText(const std::string& caption, std::string_view separator, int points) {
    // Skips the first character and keeps six; the tag below adds its own "#".
    const std::string hex = ColorsManager::ApplyColorUpg(points).ToHex().substr(1, 6);
    return caption + std::string(separator) + "<color=#" + hex + ">" + BarFigure(points) + "</color>";
}

std::string FeatsLine(const std::string& feat, const std::string& feat2) {
    // Without a first name the line is empty, even if the second is set.
    if (feat.empty()) return "";
    if (feat2.empty()) return "ft. " + feat;
    return Fmt("ft. {0}, {1}", feat, feat2);
}

}  // namespace production
