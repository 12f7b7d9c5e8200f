// BenchRules: what the two workbenches compute — the energy a press costs, the gains a skill
// buys, the bars' texts and the feats line — as plain functions of values.
#pragma once

#include <string>
#include <string_view>

class Log;

namespace production {

inline constexpr int kMaxBarPoints = 100;

// Energy the next press costs at a bar value: 100 below 0, 1 below 10, else ceil(0.3 p)
// computed in double precision (10 costs 3, 96 costs 29, 99 costs 30).
int CalculateEnergyCost(int points);
// The same, with the debug line "points: p, result: 0.3p, rounded: cost" from 10 points up.
int CalculateEnergyCost(int points, Log& log);

// The inclusive range of one press's gain.
struct GainRange {
    int low, high;
};
// A song's lyrics or flow, by the lyrics or the flow skill.
GainRange SongGain(int skill);
// A remix's arrangement or mastering, by the production skill.
GainRange RemixGain(int productionSkill);

// A bar's figure: p / 10 with one decimal, none at 0 and 100 ("4.2", "0", "10").
std::string BarFigure(int points);
// caption + separator + "<color=#RRGGBB>" + figure + "</color>", coloured by the bar's band.
std::string BarText(const std::string& caption, std::string_view separator, int points);
// "ft. A", "ft. A, B", or "" (also when only the second is set).
std::string FeatsLine(const std::string& feat, const std::string& feat2);

}  // namespace production
