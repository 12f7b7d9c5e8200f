// Renderer: the draw list painted item by item, each clipped to what the model leaves visible.
#include "desktop/Renderer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "desktop/ViewMapping.h"
#include "platform/Log.h"

namespace desktop {

namespace {

QRectF Fit(const QRectF& box, QSizeF shape) {
    if (shape.isEmpty()) return box;
    const QSizeF size = shape.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height());
}

QSize DevicePixels(const QRectF& r, qreal ratio) {
    return QSize(std::max(1, static_cast<int>(std::lround(r.width() * ratio))), std::max(1, static_cast<int>(std::lround(r.height() * ratio))));
}

// The picture over `target`, its corners rounded with an antialiased edge.
void DrawPicture(QPainter& p, const QImage& image, const QRectF& target, qreal radius) {
    if (image.isNull()) return;
    if (radius <= 0) {
        p.drawImage(target, image);
        return;
    }
    // A texture with a pixel ratio is placed wrongly under a brush transform (Qt 6.4):
    // hand it over at ratio 1 with the scale in the transform instead.
    QImage texture = image;
    texture.setDevicePixelRatio(1);
    QTransform t = QTransform::fromTranslate(target.x(), target.y());
    t.scale(target.width() / texture.width(), target.height() / texture.height());
    QBrush brush(texture);
    brush.setTransform(t);
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRoundedRect(target, radius, radius);
}

// The draw list's clip is the item's own rectangle when nothing masks it, and may be that
// when a mask is exactly as large: the tree tells the two apart.
bool UnderMask(const ui::Node& node) {
    for (const ui::Node* n = node.Parent(); n; n = n->Parent())
        if (n->Get<ui::RectMask>() || n->Get<ui::ScrollRect>()) return true;
    return false;
}

}  // namespace

QColor ToQColor(ui::Color c) {
    const auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return QColor::fromRgbF(unit(c.r), unit(c.g), unit(c.b), unit(c.a));
}

Renderer::Renderer(std::shared_ptr<TextEngine> text, std::filesystem::path assetsDir, Log* log)
    : text_(std::move(text)), icons_(text_->Fonts().iconFile), images_(std::move(assetsDir), log), log_(log) {}

void Renderer::SetHidden(std::vector<const ui::Graphic*> graphics) { hidden_ = {graphics.begin(), graphics.end()}; }

QImage Renderer::RenderImage(const ui::Ui& ui, QSize logicalSize, qreal ratio) {
    QImage image(DevicePixels(QRectF(QPointF(), QSizeF(logicalSize)), ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Render(p, ui, QSizeF(logicalSize));
    return image;
}

void Renderer::Render(QPainter& p, const ui::Ui& ui, QSizeF logicalSize) {
    const ViewMapping map = ViewMapping::Of(ui, logicalSize);
    const QRectF canvas = map.CanvasArea();
    p.save();
    QPainterPath bars;
    bars.addRect(QRectF(QPointF(0, 0), logicalSize));
    bars.addRect(canvas);  // odd-even fill: everything but the canvas
    p.fillPath(bars, Qt::black);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);

    ui.CollectDrawList(items_);
    for (const ui::DrawItem& item : items_) {
        if (hidden_.count(item.graphic) || item.alpha <= 0) continue;
        // Text spills out of its rectangle unless a mask above it cuts it.
        const bool masked = item.kind == ui::DrawItem::Kind::Image || UnderMask(*item.node);
        const QRectF clip = masked ? map.ToWindow(item.clip).intersected(canvas) : canvas;
        if (clip.isEmpty()) continue;
        p.save();
        p.setClipRect(clip);
        if (item.kind == ui::DrawItem::Kind::Text)
            DrawText(p, map, item, static_cast<const ui::Text&>(*item.graphic));
        else
            DrawImage(p, map, item, static_cast<const ui::Image&>(*item.graphic));
        p.restore();
    }
    p.restore();
}

void Renderer::DrawText(QPainter& p, const ViewMapping& map, const ui::DrawItem& item, const ui::Text& text) {
    if (text.GetText().empty()) return;
    const QColor color = ToQColor(text.DrawnColor());
    if (color.alpha() == 0) return;
    // Laid out at the node's own size, as the model measured it; a scaled node (a pop)
    // scales the drawn text rather than widening its lines.
    const ui::Vec2 size = item.node->Size(), scale = item.node->WorldScale();
    const TextLayout& layout = text_->Layout(text, size);
    // The colour's alpha fades tagged runs too, as the game's fades expect.
    p.setOpacity(static_cast<qreal>(item.alpha) * color.alphaF());
    QColor opaque = color;
    opaque.setAlpha(255);
    TextEngine::Draw(p, layout, text.alignment, map.ToWindow(item.rect),
                     {map.Scale() * std::abs(static_cast<qreal>(scale.x)), map.Scale() * std::abs(static_cast<qreal>(scale.y))}, opaque);
}

void Renderer::DrawImage(QPainter& p, const ViewMapping& map, const ui::DrawItem& item, const ui::Image& image) {
    const QRectF rect = map.ToWindow(item.rect);
    if (rect.isEmpty()) return;
    if (image.fill != ui::Image::Fill::None) {
        const qreal amount = static_cast<qreal>(image.FillAmount());
        if (amount <= 0) return;
        // Filled from the left, or from the bottom.
        if (image.fill == ui::Image::Fill::Horizontal)
            p.setClipRect(QRectF(rect.left(), rect.top(), rect.width() * amount, rect.height()), Qt::IntersectClip);
        else
            p.setClipRect(QRectF(rect.left(), rect.bottom() - rect.height() * amount, rect.width(), rect.height() * amount), Qt::IntersectClip);
    }
    const qreal scale = map.Scale();
    const qreal radius = std::min(static_cast<qreal>(image.cornerRadius) * scale, std::min(rect.width(), rect.height()) / 2);
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    QColor color = ToQColor(image.DrawnColor());
    const qreal alpha = static_cast<qreal>(item.alpha) * color.alphaF();
    QColor tint = color;
    tint.setAlpha(255);

    if (alpha > 0) {
        p.setOpacity(alpha);
        switch (image.GetSource()) {
            case ui::Image::Source::Color:
                p.setPen(Qt::NoPen);
                p.setBrush(tint);
                if (radius > 0) p.drawRoundedRect(rect, radius, radius);
                else p.drawRect(rect);
                break;
            case ui::Image::Source::Asset: {
                const std::string& name = image.AssetName();
                if (name.starts_with("fa:")) {
                    const QPainterPath glyph = icons_.Glyph(IconCodePoint(std::string_view(name).substr(3)), rect);
                    if (glyph.isEmpty()) {
                        if (log_ && reported_.insert(name).second) log_->Warning("No icon \"" + name + "\" in the icon font");
                        break;
                    }
                    p.fillPath(glyph, tint);
                    break;
                }
                const auto shape = images_.AssetSize(name);
                if (!shape) break;
                const QRectF target = image.preserveAspect ? Fit(rect, *shape) : rect;
                DrawPicture(p, images_.Asset(name, DevicePixels(target, ratio), ratio, tint), target, radius);
                break;
            }
            case ui::Image::Source::Photo: {
                const auto shape = images_.PhotoSize(image.PhotoPath());
                if (!shape) break;
                // Photos fill their frame, cropped; preserving the aspect fits them inside instead.
                const QRectF target = image.preserveAspect ? Fit(rect, *shape) : rect;
                DrawPicture(p, images_.Photo(image.PhotoPath(), DevicePixels(target, ratio), ratio, !image.preserveAspect, tint), target,
                            radius);
                break;
            }
        }
    }

    if (image.outline > 0 && image.outlineColor.a > 0) {
        const qreal width = std::min(static_cast<qreal>(image.outline) * scale, std::min(rect.width(), rect.height()) / 2);
        const qreal half = width / 2;
        QColor line = ToQColor(image.outlineColor);
        p.setOpacity(static_cast<qreal>(item.alpha) * line.alphaF());
        line.setAlpha(255);
        p.setPen(QPen(line, width));
        p.setBrush(Qt::NoBrush);
        const QRectF inside = rect.adjusted(half, half, -half, -half);
        const qreal r = std::max<qreal>(0, radius - half);
        if (r > 0) p.drawRoundedRect(inside, r, r);
        else p.drawRect(inside);
    }
}

}  // namespace desktop
