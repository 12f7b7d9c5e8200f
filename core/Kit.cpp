// Kit: themed building blocks for screens.
#include "core/Kit.h"

#include "core/Localization.h"

namespace kit {

ui::Node& Fill(ui::Node& parent, const std::string& name, float left, float bottom, float right, float top) {
    ui::Node& n = parent.AddChild(name);
    n.SetStretch(left, bottom, right, top);
    return n;
}

ui::Node& Panel(ui::Node& parent, const std::string& name, bool shown) {
    ui::Node& n = Fill(parent, name);
    n.Add<ui::Image>().SetColor(theme::kBackground);
    n.SetActive(shown);
    return n;
}

ui::Node& CanvasLayer(ui::Node& parent, const std::string& name, int order, bool shown) {
    ui::Node& n = Fill(parent, name);
    n.Add<ui::Canvas>().sortingOrder = order;
    n.SetActive(shown);
    return n;
}

ui::Text& Label(ui::Node& parent, const std::string& name, std::string_view text, float size, ui::Color color, ui::TextAnchor align) {
    ui::Node& n = parent.AddChild(name);
    auto& t = n.Add<ui::Text>();
    t.SetFontSize(size);
    t.SetColor(color);
    t.alignment = align;
    t.SetText(std::string(text));
    return t;
}

ui::Text& LocalLabel(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english, float size,
                     ui::Color color, ui::TextAnchor align) {
    ui::Text& t = Label(parent, name, english, size, color, align);
    t.node().Add<LocalizationCont>(key, english);
    return t;
}

ui::Image& Icon(ui::Node& parent, const std::string& name, const std::string& asset, float size, ui::Color color) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({size, size});
    auto& i = n.Add<ui::Image>();
    i.SetAsset(asset);
    i.SetColor(color);
    i.raycastTarget = false;
    i.preserveAspect = true;
    return i;
}

ui::Image& Card(ui::Node& node, ui::Color color, float radius) {
    auto& i = node.Add<ui::Image>();
    i.SetColor(color);
    i.cornerRadius = radius;
    return i;
}

ui::Button& PrimaryButton(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({600, theme::kPrimaryButton});
    Card(n, theme::kAccent);
    ui::Text& t = LocalLabel(n, "Label", key, english, theme::kHeading, theme::kText);
    t.bold = true;
    t.node().SetStretch(24, 0, 24, 0);
    return n.Add<ui::Button>();
}

ui::Button& SecondaryButton(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({600, theme::kSecondaryButton});
    auto& card = Card(n, theme::kSurface);
    card.outline = theme::kOutline;
    card.outlineColor = theme::kLine;
    ui::Text& t = LocalLabel(n, "Label", key, english, theme::kBody, theme::kText);
    t.node().SetStretch(24, 0, 24, 0);
    return n.Add<ui::Button>();
}

ui::Button& IconButton(ui::Node& parent, const std::string& name, const std::string& asset, float size) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({size, size});
    Card(n, theme::kSurface, size / 2);
    ui::Image& icon = Icon(n, "Icon", asset, size * 0.45f, theme::kText);
    icon.node().SetAnchor({0.5f, 0.5f});
    return n.Add<ui::Button>();
}

ui::Node& ScrollColumn(ui::Node& view, float gap) {
    view.Add<ui::RectMask>();
    auto& scroll = view.Add<ui::ScrollRect>();
    ui::Node& content = view.AddChild("Content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& col = content.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    col.spacing = gap;
    col.controlChildWidth = col.forceExpandWidth = true;
    content.Add<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    scroll.content = &content;
    return content;
}

}  // namespace kit
