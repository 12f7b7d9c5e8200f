// Hype and reputation.
#include "core/HypeRepManager.h"

#include <algorithm>
#include <cmath>

#include "core/AudienceTables.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"

// Keeps hype and reputation in HypeRepDatabase, changes them and draws them as two bars with
// captions. The static methods reach the widgets through one shared Statics record, which Awake
// fills from the component's own pointers, so they need no instance. Changing and drawing are
// separate: AddHype and RandomHypeRep load, alter and save, and the bars keep their old values
// until UpdateHypeAndRep or LoadHypeAndRep runs. CheckRep works on the fan counts instead and
// takes the reputation from its caller.
void HypeRepManager::Awake() {
    auto& s = game().Get<Statics>();
    s.HypeTextStat = HypeText;
    s.RepTextStat = RepText;
    s.SliderHypeStat = SliderHype;
    s.SliderRepstat = SliderRep;
    s.owner = this;
}

void HypeRepManager::OnDestroy() {
    auto& s = game().Get<Statics>();
    // If a second manager has already taken over the record, destroying the first must leave the
    // newer pointers in place.
    if (s.owner == this) s = Statics{};
}

void HypeRepManager::AddHype(Game& game, float min, float max) {
    auto& db = game.Get<HypeRepDatabase>();
    db.Load();
    db.HypeAmount += game.Random().Range(min, max);
    // A draw of 8 on a hype of 95 gives 103, which is stored as 100.
    if (db.HypeAmount > 100) db.HypeAmount = 100;
    db.SaveData();
}

void HypeRepManager::RandomHypeRep(Game& game, int TourStatus) {
    auto& db = game.Get<HypeRepDatabase>();
    db.Load();
    float h = game.Random().Range(0.986f, 0.994f);
    const float r = game.Random().Range(0.997f, 1.003f);
    // The tour draw replaces the first one, so a hype of 80 falls to 79.68 at the lowest instead
    // of 78.88. A tour day therefore takes three random numbers, not two.
    if (TourStatus == 1) h = game.Random().Range(0.996f, 0.998f);
    db.HypeAmount *= h;
    // Reputation can drift up as well as down, so it needs the cap; both hype factors stay below
    // 1.
    db.RepAmount = std::min(db.RepAmount * r, 100.0f);
    db.SaveData();
}

float HypeRepManager::MultHypeRep(float amount, int i) {
    if (i == 0) return 1 + amount / 200;
    // Up to 25 this is a penalty: 10 gives 0.4 and exactly 25 gives 1. Above 25 it is a bonus,
    // from just over 1.05 up to 1.2 at 100.
    if (i == 1) return amount > 25 ? 1 + amount / 500 : amount / 25;
    return 1;
}

void HypeRepManager::CheckRep(Game& game, float rep) {
    auto& fans = game.Get<FansDatabase>();
    fans.LoadData();
    if (rep >= 25) return;
    const float f = (100 - rep) / 11000;
    for (std::int64_t* count : {&fans.FansYT, &fans.FansInst, &fans.FansTwit, &fans.FansTT}) {
        // Rounding up costs a platform with any fans at least one. At reputation 10, f is 90 /
        // 11000, so 1000 fans lose 8.18, rounded to 9.
        const auto loss = static_cast<std::int64_t>(std::ceil(f * static_cast<float>(*count)));
        *count = std::max<std::int64_t>(0, *count - loss);
    }
    fans.FansAmount = fans.FansYT + fans.FansInst + fans.FansTwit + fans.FansTT;
    fans.SaveData();
}

std::string HypeRepManager::HypeLabel(float hype) {
    const float tenth = hype / 10;
    // Whole tenths drop the decimal: 70 reads "7 / 10" and 75 reads "7.5 / 10".
    return NumberFormat::Format(tenth, std::fmod(hype, 10.0f) == 0 ? "F0" : "F1") + " / 10";
}

std::string HypeRepManager::RepLabel(float rep) {
    return NumberFormat::Format(rep, std::floor(rep) == rep ? "F0" : "F1") + " / 100";
}

void HypeRepManager::Show(Game& game, float hype, float rep) {
    auto& s = game.Get<Statics>();
    // The pointers are null before Awake and after the owner is destroyed; the values then go
    // undrawn.
    if (s.SliderHypeStat) s.SliderHypeStat->SetValueWithoutNotify(hype);
    if (s.SliderRepstat) s.SliderRepstat->SetValueWithoutNotify(rep);
    if (s.HypeTextStat) s.HypeTextStat->SetText(HypeLabel(hype));
    if (s.RepTextStat) s.RepTextStat->SetText(RepLabel(rep));
}

void HypeRepManager::UpdateHypeAndRep(Game& game) {
    auto& db = game.Get<HypeRepDatabase>();
    db.Load();
    Show(game, db.HypeAmount, db.RepAmount);
}

void HypeRepManager::LoadHypeAndRep() {
    auto& db = game().Get<HypeRepDatabase>();
    db.Load();
    game().Logger().Info(Fmt("HYPE = {0} / REP = {1}", NumberFormat::ToString(db.HypeAmount), NumberFormat::ToString(db.RepAmount)));
    Show(game(), db.HypeAmount, db.RepAmount);
}

void HypeRepManager::ClearHypeRep() { game().Get<HypeRepDatabase>().ClearData(); }

#include "core/Kit.h"

namespace {
ui::Slider& Bar(ui::Node& card, const std::string& name, float y, ui::Color color) {
    ui::Node& n = card.AddChild(name);
    n.Place({0.5f, 1}, {0, y}, {888, 24}, {0.5f, 1});
    kit::Card(n, theme::kLine, 12);
    ui::Node& fill = kit::Fill(n, "Fill");
    kit::Card(fill, color, 12);
    auto& s = n.Add<ui::Slider>();
    // The range matches the stored amounts, so Show passes them unscaled.
    s.minValue = 0;
    s.maxValue = 100;
    s.fillRect = &fill;
    s.tints.disabled = s.tints.normal;  // a bar to read, not a control: no dimmed look
    s.SetInteractable(false);
    return s;
}
}  // namespace

HypeRepManager& HypeRepManager::Build(ui::Node& parent) {
    ui::Node& card = parent.AddChild("HypeRep");
    card.Place({0.5f, 1}, {0, -theme::kSpace5}, {984, 360}, {0.5f, 1});
    kit::Card(card);
    auto row = [&](const char* key, const char* english, float y) -> ui::Text& {
        kit::LocalLabel(card, std::string(key) + "Label", key, english, theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft)
            .node().Place({0, 1}, {48, y}, {500, 56}, {0, 0.5f});
        ui::Text& value = kit::Label(card, std::string(key) + "Value", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleRight);
        value.bold = true;
        value.tabularFigures = true;
        value.node().Place({1, 1}, {-48, y}, {380, 56}, {1, 0.5f});
        return value;
    };
    auto& m = card.Add<HypeRepManager>();
    m.HypeText = &row("Hype", "Hype", -70);
    m.SliderHype = &Bar(card, "HypeBar", -120, theme::kAccent);
    m.RepText = &row("Reputation", "Reputation", -210);
    m.SliderRep = &Bar(card, "RepBar", -260, theme::kMoney);
    return m;
}
