// DaySteps: the steps of the day that belong to the release, promotion, industry, beat and
// career features. Each runs at its place in the order through the interface its feature
// keeps; a feature whose table holds nothing has nothing to do.
#pragma once

class Game;
class TimeManager;

namespace ui {
class Ui;
}

namespace day_steps {

// The listener ring moves to today's slot.
void InitializeListeners(Game& game);
// The release pass; false when there are no released songs (the steps after it do not run).
bool Releases(TimeManager& engine, float hype, float rep);
void AfterReleasePass(TimeManager& engine, float rep);
void Albums(TimeManager& engine);
void Videos(TimeManager& engine, float hype, float rep);
void Posts(TimeManager& engine, float rep);
void Tours(TimeManager& engine);
void FeatRequests(TimeManager& engine);
void Labels(TimeManager& engine);
void Beats(TimeManager& engine, float hype, float rep);
void Marketplace(TimeManager& engine);
void EventsAndOffers(TimeManager& engine);
void FailureFanLoss(Game& game);
void UpdateEventsText(Game& game);
void ClearCharts(Game& game);
void WipeSlot(ui::Ui& ui);

}  // namespace day_steps
