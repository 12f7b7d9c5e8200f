// MusicAwardsManager: the year-end music awards screen.
#include "career/MusicAwardsManager.h"

#include "core/Kit.h"
#include "core/Panels.h"
#include "core/Localization.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

int MusicAwardsManager::Year(Game& game) { return game.Prefs().GetInt("YearAwards", 2024); }

void MusicAwardsManager::OnEnable() {
    if (!yearText) return;
    const Text format = LocalizationCont::UpdateTextStatic(game(), "AwardsOfYear", "Music Awards {0}");
    yearText->SetText(Fmt(format.ToString(), std::to_string(Year(game()))));
}

void MusicAwardsManager::NextBack() {
    game().Prefs().SetInt("NewYearAwards", 1);
    ui().LoadScene(scenes::kPhone);
}

MusicAwardsManager& MusicAwardsManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& body = panel.AddChild("Awards");
    body.SetStretch(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);

    ui::Image& trophy = kit::Icon(body, "Trophy", "fa:trophy", 260, theme::kAccent);
    trophy.node().Place({0.5f, 0.5f}, {0, 360}, {260, 260});
    ui::Text& title = kit::Label(body, "Year", "", theme::kTitle, theme::kText);
    title.bold = true;
    title.node().Place({0.5f, 0.5f}, {0, 130}, {984, 100});
    ui::Text& line = kit::LocalLabel(body, "Line", "AwardsNight", "The industry looks back on the year in music.", theme::kBody,
                                     theme::kTextSecondary);
    line.node().Place({0.5f, 0.5f}, {0, 30}, {900, 80});
    ui::Button& next = kit::PrimaryButton(body, "Continue", "Continue", "Continue");
    next.node().Place({0.5f, 0}, {0, 80}, {984, theme::kTouch + 40}, {0.5f, 0});

    auto& m = body.Add<MusicAwardsManager>();
    m.yearText = &title;
    next.onClick.AddListener([&m] { m.NextBack(); });
    return m;
}
