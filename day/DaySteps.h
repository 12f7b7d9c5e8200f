// DaySteps: the steps of the day that belong to the release, promotion, industry, beat and
// career features. Each runs at its place in the order through the interface its feature
// keeps, given the day's context; a feature whose table holds nothing has nothing to do.
#pragma once

class Game;
struct DayContext;

namespace day_steps {

// The listener ring moves to today's slot.
void InitializeListeners(Game& game);
// The release pass; false when there are no released songs (the steps after it do not run).
bool Releases(const DayContext& day, float hype, float rep);
void AfterReleasePass(const DayContext& day, float rep);
void Albums(const DayContext& day);
void Videos(const DayContext& day, float hype, float rep);
void Posts(const DayContext& day, float rep);
void Tours(const DayContext& day);
void FeatRequests(const DayContext& day);
void Labels(const DayContext& day);
void Beats(const DayContext& day, float hype, float rep);
void Marketplace(const DayContext& day);
void EventsAndOffers(const DayContext& day);
void FailureFanLoss(Game& game);
void UpdateEventsText(Game& game);
void ClearCharts(Game& game);

}  // namespace day_steps
