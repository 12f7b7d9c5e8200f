// AppHeader: the app panels' header.
#include "apps/AppHeader.h"

#include "core/Kit.h"

namespace app_header {

// Lays out a header block and an accent line at the top of a panel and hands back the header node.
// The mark and title start to the right of the touch-sized back button. An empty `key` selects the
// plain label, any other the localised one.
ui::Node& Build(ui::Node& panel, float W, float top, const std::string& markAsset, ui::Color accent, const std::string& key,
                const std::string& title, std::function<void()> back) {
    ui::Node& header = panel.AddChild("Header");
    header.Place({0.5f, 1}, {0, -top + 24}, {W, 120}, {0.5f, 1});
    ui::Button& close = kit::IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    close.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    close.onClick.AddListener(std::move(back));
    ui::Node& mark = header.AddChild("Mark");
    mark.Place({0, 0.5f}, {theme::kTouch + theme::kSpace2, 0}, {80, 80}, {0, 0.5f});
    mark.Add<ui::Image>().SetAsset(markAsset);
    ui::Text& name = key.empty() ? kit::Label(header, "Name", title, theme::kTitle, accent, ui::TextAnchor::MiddleLeft)
                                 : kit::LocalLabel(header, "Name", key, title, theme::kTitle, accent, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    name.autoSize = true;
    name.minFontSize = theme::kHeading;
    name.node().Place({0, 0.5f}, {theme::kTouch + theme::kSpace2 + 80 + theme::kSpace3, 0}, {W - 320, 80}, {0, 0.5f});
    ui::Node& line = panel.AddChild("Accent");
    // The header box starts 24 above `top` and is 120 high, so it ends at 96; the line runs from
    // 108 to 114, which kHeight states for the panels' content.
    line.Place({0.5f, 1}, {0, -top - 108}, {W, 6}, {0.5f, 1});
    line.Add<ui::Image>().SetColor(accent);
    return header;
}

}  // namespace app_header
