// FansManager: the fan counter.
#include "sim/FansManager.h"

#include "core/AudienceTables.h"
#include "core/Kit.h"
#include "core/Today.h"
#include "platform/Game.h"

// Keeps the counter on screen in step with the stored fan total. UpdateText reloads the table,
// copies its total into fansAmount and writes the label; gains and clearing go to FansDatabase
// first and then redraw through it. Enabling the component remembers today's date and starts a
// sequence that redraws whenever the date has changed.
void FansManager::OnEnable() {
    auto& fans = game().Get<FansDatabase>();
    fans.LoadData();
    fansAmount = fans.FansAmount;
    game().Logger().Info("Fans = " + std::to_string(fansAmount));
    UpdateText();
    // Set before the sequence starts, so its first wait ends at the next change of date and not at
    // once.
    shownDay_ = Today(game());
    StartSequence(FollowDays());
}

// A day runs within one frame; once the date has moved on, the day's fans are stored.
ui::Sequence FansManager::FollowDays() {
    for (;;) {
        co_await ui::WaitUntil([this] { return Today(game()) != shownDay_; });
        shownDay_ = Today(game());
        UpdateText();
    }
}

void FansManager::UpdateText() {
    auto& fans = game().Get<FansDatabase>();
    fans.LoadData();
    fansAmount = fans.FansAmount;
    if (FansText) FansText->SetText("Fans: " + std::to_string(fansAmount));
}

void FansManager::AddFans(std::int64_t amount) {
    game().Get<FansDatabase>().AddFans(amount);
    UpdateText();
}

void FansManager::SaveFansData() {
    auto& fans = game().Get<FansDatabase>();
    // Only the total is overwritten; the platform counts stay, so the next gain that sums them
    // replaces this value.
    fans.FansAmount = fansAmount;
    fans.SaveData();
}

void FansManager::ClearFans() {
    game().Get<FansDatabase>().ClearFans();
    UpdateText();
}

FansManager& FansManager::Build(ui::Node& parent) {
    ui::Node& card = parent.AddChild("Fans");
    kit::Card(card);
    kit::Icon(card, "Icon", "fa:users", 56, theme::kAccent).node().Place({0, 0.5f}, {72, 0}, {56, 56});
    ui::Text& text = kit::Label(card, "FansText", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    text.bold = true;
    text.tabularFigures = true;
    text.node().Place({0, 0.5f}, {136, 0}, {780, 80}, {0, 0.5f});
    auto& m = card.Add<FansManager>();
    m.FansText = &text;
    return m;
}
