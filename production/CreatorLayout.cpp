// CreatorLayout: the production screens' shared building blocks.
#include "production/CreatorLayout.h"

#include <algorithm>

#include "core/Kit.h"
#include "platform/ui/Ui.h"

namespace creator_layout {

ui::Text& Caption(ui::Node& parent, const char* key, const char* english) {
    ui::Text& t = kit::LocalLabel(parent, "Caption", key, english, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    t.wrap = false;
    t.node().Place({0, 1}, {kInner, -theme::kSpace3}, {kWidth - 2 * kInner, 44}, {0, 1});
    return t;
}

CarouselParts CarouselCard(ui::Node& page, const char* name, float top, const char* key, const char* english, bool withPrice) {
    const float height = withPrice ? kProductionCarousel : kCarousel;
    ui::Node& card = page.AddChild(name);
    card.Place({0.5f, 1}, {0, -top}, {kWidth, height}, {0.5f, 1});
    kit::Card(card);
    Caption(card, key, english);
    const float mid = -28;  // below the caption
    CarouselParts parts;
    ui::Button& prev = kit::IconButton(card, "Prev", "fa:chevron-left");
    prev.node().Place({0, 0.5f}, {kInner + theme::kTouch / 2, mid}, {theme::kTouch, theme::kTouch});
    ui::Button& next = kit::IconButton(card, "Next", "fa:chevron-right");
    next.node().Place({1, 0.5f}, {-(kInner + theme::kTouch / 2), mid}, {theme::kTouch, theme::kTouch});
    const float labelWidth = kWidth - 2 * (kInner + theme::kTouch + theme::kSpace3);
    ui::Text& label = kit::Label(card, "Choice", "", theme::kHeading, theme::kText);
    label.bold = true;
    label.wrap = false;
    label.autoSize = true;
    label.minFontSize = theme::kCaption;
    label.node().Place({0.5f, 0.5f}, {0, withPrice ? mid + 26 : mid}, {labelWidth, 64});
    parts.label = &label;
    if (withPrice) {
        ui::Text& price = kit::Label(card, "Price", "", theme::kBody, theme::kMoney);
        price.tabularFigures = true;
        price.wrap = false;
        price.node().Place({0.5f, 0.5f}, {0, mid - 36}, {labelWidth, 48});
        parts.price = &price;
    }
    parts.next = &next;
    parts.prev = &prev;
    return parts;
}

ui::Node& Notice(ui::Node& page, const char* name, float top, const char* key, const char* english) {
    ui::Node& n = page.AddChild(name);
    n.Place({0.5f, 1}, {0, -top}, {kWidth, 88}, {0.5f, 1});
    kit::Card(n, theme::kRaised, theme::kChipRadius).raycastTarget = false;
    kit::Icon(n, "Icon", "fa:triangle-exclamation", 44, theme::kWarning).node().Place({0, 0.5f}, {kInner + 22, 0}, {44, 44});
    ui::Text& t = kit::LocalLabel(n, "Text", key, english, theme::kCaption, theme::kWarning, ui::TextAnchor::MiddleLeft);
    t.autoSize = true;
    t.minFontSize = theme::kTiny;
    t.node().SetStretch(kInner + 44 + theme::kSpace3, 0, kInner, 0);
    n.SetActive(false);
    return n;
}

ui::Text& SummaryRow(ui::Node& card, const char* name, float top, const char* key, const char* english, bool strong) {
    ui::Node& row = card.AddChild(name);
    const float h = strong ? kRow + 24 : kRow;
    row.Place({0.5f, 1}, {0, -top}, {kWidth - 2 * kInner, h}, {0.5f, 1});
    ui::Text& caption = kit::LocalLabel(row, "Label", key, english, strong ? theme::kHeading : theme::kBody,
                                        strong ? theme::kText : theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    caption.bold = strong;
    caption.wrap = false;
    caption.node().SetStretch(0, 0, 420, 0);
    ui::Text& value = kit::Label(row, "Value", "", strong ? theme::kHeading : theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
    value.bold = strong;
    value.tabularFigures = true;
    value.wrap = false;
    value.autoSize = true;
    value.minFontSize = theme::kCaption;
    value.node().SetStretch(320, 0, 0, 0);
    return value;
}

ui::Button& FootButton(ui::Node& page, const char* name, const char* key, const char* english, bool primary, int side) {
    ui::Button& b = primary ? kit::PrimaryButton(page, name, key, english) : kit::SecondaryButton(page, name, key, english);
    const float half = (kWidth - theme::kCardGap) / 2;
    const float h = theme::kPrimaryButton;  // both the same height, side by side
    if (side == 0) b.node().Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, h}, {0.5f, 0});
    else if (side < 0) b.node().Place({0.5f, 0}, {-(half + theme::kCardGap) / 2, theme::kSpace5}, {half, h}, {0.5f, 0});
    else b.node().Place({0.5f, 0}, {(half + theme::kCardGap) / 2, theme::kSpace5}, {half, h}, {0.5f, 0});
    return b;
}

ui::Text& TotalRow(ui::Node& card, float& top) {
    top += kRow + theme::kSpace2 / 2;
    ui::Node& line = card.AddChild("Line");
    line.Place({0.5f, 1}, {0, -top}, {kWidth - 2 * kInner, 2}, {0.5f, 1});
    line.Add<ui::Image>().SetColor(theme::kLine);
    top += theme::kSpace2 / 2;
    ui::Text& total = SummaryRow(card, "TotalCost", top, "Total", "Total", true);
    total.SetColor(theme::kMoney);
    top += kRow + 24 + theme::kSpace2;
    return total;
}

ui::Button& FeatsButton(ui::Node& page, float top) {
    ui::Button& b = kit::SecondaryButton(page, "Feats", "AddFeats", "Add feats");
    b.node().Place({0.5f, 1}, {0, -top}, {kWidth, theme::kSecondaryButton}, {0.5f, 1});
    kit::Icon(b.node(), "Icon", "fa:users", 44, theme::kAccent).node().Place({0, 0.5f}, {kInner + 22, 0}, {44, 44});
    return b;
}

ui::Text& DeleteControl(ui::Node& root, ui::Button*& button) {
    ui::Node& del = root.AddChild("Delete");
    del.Place({0.5f, 0}, {0, theme::kSpace5}, {kWidth, theme::kSecondaryButton}, {0.5f, 0});
    auto& card = kit::Card(del, theme::kSurface);
    card.outline = theme::kOutline;
    card.outlineColor = theme::kWarning;
    ui::Text& text = kit::Label(del, "Label", "DELETE THIS SONG", theme::kBody, theme::kWarning);
    text.bold = true;
    text.node().SetStretch(theme::kSpace3, 0, theme::kSpace3, 0);
    button = &del.Add<ui::Button>();
    return text;
}

ui::Sequence ColorFade(ui::NodeRef ref, ui::Graphic& target, ui::Color from, ui::Color to, float duration) {
    ui::Ui& u = target.node().ui();
    float elapsed = 0;
    while (elapsed < duration) {
        if (!ref) co_return;
        target.SetColor(ui::Color::Lerp(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        elapsed += u.DeltaTime();
        co_await ui::NextFrame();
    }
    if (ref) target.SetColor(to);
}

}  // namespace creator_layout
