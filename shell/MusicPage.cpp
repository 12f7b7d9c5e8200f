// MusicPage: the Music tab.
#include "shell/MusicPage.h"

#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ScenesController.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumDataManager.h"
#include "releases/AlbumRules.h"

namespace {
constexpr float kWidth = 984;
constexpr float kCardHeight = 176;
}  // namespace

void MusicPage::OnEnable() { Refresh(); }

void MusicPage::Refresh() {
    if (!albumsLine) return;
    Game& g = game();
    const auto table = g.Get<AlbumDataManager>().Load();
    const std::size_t making = albums::Assembling(table).size();
    const std::size_t out = albums::ReleasedNewestFirst(table).size();
    const Text format = LocalizationCont::UpdateTextStatic(g, "AlbumsCount", "{0} in the making • {1} released");
    albumsLine->SetText(Fmt(format.ToString(), std::to_string(making), std::to_string(out)));
}

MusicPage& MusicPage::Build(ui::Node& page) {
    ui::Node& body = page.AddChild("MusicHub");
    body.SetStretch();
    auto& m = body.Add<MusicPage>();
    ui::Text& title = kit::LocalLabel(body, "Title", "TabMusic", "Music", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -theme::kSpace5}, {kWidth, 80}, {0.5f, 1});

    ui::Node& card = body.AddChild("OpenAlbums");
    card.Place({0.5f, 1}, {0, -176}, {kWidth, kCardHeight}, {0.5f, 1});
    kit::Card(card);
    kit::Icon(card, "Icon", "fa:compact-disc", 64, theme::kAccent).node().Place({0, 0.5f}, {80, 0}, {64, 64});
    ui::Text& caption = kit::LocalLabel(card, "Title", "Albums", "Albums", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    caption.bold = true;
    caption.node().Place({0, 0.5f}, {152, 28}, {700, 60}, {0, 0.5f});
    // The count is the page's: a localised line would write over it when first shown.
    ui::Text& line = kit::Label(card, "Line", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    line.node().Place({0, 0.5f}, {152, -30}, {700, 50}, {0, 0.5f});
    kit::Icon(card, "Chevron", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-64, 0}, {40, 40});
    Game* game = &page.ui().game();
    card.Add<ui::Button>().onClick.AddListener([game] {
        auto& panels = game->Get<ScenesController::Statics>().scenesSt;
        if (panels.size() > panels::kAlbumList && panels[panels::kAlbumList]) panels[panels::kAlbumList]->SetActive(true);
    });
    m.albumsLine = &line;
    return m;
}
