// A frame of the screen model (update and layout) on a scene of 2,000 nodes of which 100
// change each frame: texts, positions and shown states, as a busy screen changes them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

// Builds a fixed scene of 20 scrolling lists in a temporary folder, then times single frames in
// which scattered nodes change. Scene keeps plain pointers to the titles and rows of the tree
// under u, and the benchmark picks from them with indexes that move on with the frame number. Each
// timed frame makes its changes, ticks the tree and collects the draw list. The first tick runs in
// the constructor, which keeps the first layout out of the timing.
struct Scene {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "chartbound-uibench";
    std::unique_ptr<Game> game;
    std::unique_ptr<ui::Ui> u;
    std::vector<ui::Text*> texts;
    std::vector<ui::Node*> rows;
    std::vector<ui::DrawItem> drawList;

    Scene() {
        std::filesystem::create_directories(dir);
        GameOptions o;
        o.dataDir = dir;
        game = std::make_unique<Game>(std::move(o));
        u = std::make_unique<ui::Ui>(*game);
        auto scope = u->Building();
        ui::Node& canvas = u->SceneRoot().AddChild("Canvas");
        canvas.SetStretch();
        canvas.Add<ui::Canvas>();
        // 20 panels, each a scrolling list of 24 rows of four nodes: 20 x (1 + 1 + 1 + 24 x 4) = 1,980 nodes.
        for (int p = 0; p < 20; ++p) {
            ui::Node& panel = canvas.AddChild("Panel" + std::to_string(p));
            panel.SetStretch(0, 180, 0, 120);
            panel.Add<ui::Image>();
            ui::Node& view = panel.AddChild("View");
            view.SetStretch();
            auto& scroll = view.Add<ui::ScrollRect>();
            ui::Node& content = view.AddChild("Content");
            // Anchored across the top edge with the pivot on that edge, so the content grows
            // downward as rows add height.
            content.SetAnchors({0, 1}, {1, 1});
            content.SetPivot({0.5f, 1});
            auto& col = content.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
            col.spacing = 16;
            col.controlChildWidth = col.forceExpandWidth = true;
            // The height follows the rows: 24 of 160 and 23 gaps of 16 come to 4,208.
            content.Add<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
            scroll.content = &content;
            for (int r = 0; r < 24; ++r) {
                ui::Node& row = content.AddChild("Row" + std::to_string(r));
                row.SetSizeDelta({984, 160});
                row.Add<ui::Image>().cornerRadius = 32;
                row.Add<ui::LayoutElement>().preferredHeight = 160;
                ui::Node& title = row.AddChild("Title");
                title.Place({0, 0.5f}, {160, 20}, {500, 60}, {0, 0.5f});
                auto& t = title.Add<ui::Text>();
                t.SetText("Song " + std::to_string(r));
                texts.push_back(&t);
                ui::Node& value = row.AddChild("Value");
                value.Place({1, 0.5f}, {-40, 0}, {200, 60}, {1, 0.5f});
                value.Add<ui::Text>().SetText("1.2K");
                row.AddChild("Cover").Place({0, 0.5f}, {40, 0}, {112, 112}, {0, 0.5f});
                rows.push_back(&row);
            }
        }
        u->Tick(1.0f / 60);
    }
    // The Ui was built on the game, so it goes first; the folder is removed once both are gone.
    ~Scene() {
        u.reset();
        game.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_FrameWithHundredChanges(benchmark::State& state) {
    Scene s;
    std::size_t frame = 0;
    for (auto _ : state) {
        // 100 changes: 60 texts, 30 positions, 10 rows shown or hidden.
        for (std::size_t i = 0; i < 60; ++i) s.texts[(frame * 61 + i * 7) % s.texts.size()]->SetText("Song " + std::to_string(frame + i));
        // Steps of 13 over 480 rows reach at most 377 past the start, so no row is picked twice in
        // a frame. Frame 1 begins with rows 31, 44 and 57.
        for (std::size_t i = 0; i < 30; ++i) {
            ui::Node* n = s.rows[(frame * 31 + i * 13) % s.rows.size()]->Child("Cover");
            n->SetAnchoredPosition({40 + static_cast<float>(frame % 7), 0});
        }
        // The step of 47 also keeps the ten rows distinct; a row picked twice would be toggled
        // back within the same frame.
        for (std::size_t i = 0; i < 10; ++i) {
            ui::Node* r = s.rows[(frame * 17 + i * 47) % s.rows.size()];
            r->SetActive(!r->ActiveSelf());
        }
        s.u->Tick(1.0f / 60);
        s.u->CollectDrawList(s.drawList);
        benchmark::DoNotOptimize(s.drawList.data());
        ++frame;
    }
    // Both counters are written by hand and must follow changes to the scene or the loops.
    state.counters["nodes"] = 1980;
    state.counters["changes"] = 100;
}
BENCHMARK(BM_FrameWithHundredChanges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
