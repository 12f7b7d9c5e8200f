// DaySteps: the steps of the day that the engine does itself between the features' own day
// operations: after the release pass, the fans, charts and listeners of the day's streams; then
// the albums' debut week. The other steps are called by their own names from the order of the
// day (TimeManager::OnButtonClick).
#pragma once

struct DayContext;

namespace day_steps {

// The fans of the day's streams, the charts and listeners of every release, the awards on a
// month's first day; runs only after a release pass over released songs.
void AfterReleasePass(const DayContext& day, float rep);
// A new album joins the catalogue on its release day; in its first week it adds its tracks'
// sales of the day to its debut sales.
void Albums(const DayContext& day);

}  // namespace day_steps
