// ViewMapping: canvas <-> window coordinates through the viewport and the letterbox.
#include "desktop/ViewMapping.h"

#include <algorithm>

#include "platform/ui/Ui.h"

namespace desktop {

// The viewport's y counts from the bottom, so its top edge in the window is 1 - (y + h): in a
// window 2000 high, y 0.1 and h 0.8 give a top at 200 and a height of 1600.
ViewMapping::ViewMapping(QSizeF window, ui::Rect f, ui::Vec2 canvasSize) {
    const qreal w = window.width(), h = window.height();
    viewport_ = QRectF(static_cast<qreal>(f.x) * w, (1 - static_cast<qreal>(f.y + f.h)) * h, static_cast<qreal>(f.w) * w,
                       static_cast<qreal>(f.h) * h);
    // A canvas side below 1 counts as 1, so the divisions below never meet zero.
    const qreal cw = std::max<qreal>(static_cast<qreal>(canvasSize.x), 1), ch = std::max<qreal>(static_cast<qreal>(canvasSize.y), 1);
    // The smaller ratio wins, so the whole canvas fits; the floor keeps ToCanvas's division
    // defined for an empty window.
    scale_ = std::max<qreal>(std::min(viewport_.width() / cw, viewport_.height() / ch), 1e-6);
    centre_ = viewport_.center();
    canvas_ = QRectF(centre_.x() - cw * scale_ / 2, centre_.y() - ch * scale_ / 2, cw * scale_, ch * scale_);
}

ViewMapping ViewMapping::Of(const ui::Ui& ui, QSizeF window) { return ViewMapping(window, ui.Viewport(), ui.CanvasSize()); }

QPointF ViewMapping::ToWindow(ui::Vec2 p) const {
    return {centre_.x() + static_cast<qreal>(p.x) * scale_, centre_.y() - static_cast<qreal>(p.y) * scale_};
}

QRectF ViewMapping::ToWindow(const ui::Rect& r) const {
    // The canvas rectangle's top edge becomes the window rectangle's origin, because y flips.
    return QRectF(ToWindow(ui::Vec2{r.x, r.Top()}), QSizeF(static_cast<qreal>(r.w) * scale_, static_cast<qreal>(r.h) * scale_));
}

ui::Vec2 ViewMapping::ToCanvas(QPointF w) const {
    return {static_cast<float>((w.x() - centre_.x()) / scale_), static_cast<float>((centre_.y() - w.y()) / scale_)};
}

}  // namespace desktop
