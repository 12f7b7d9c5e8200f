// ViewMapping: where the canvas lands in a window, and window points back to canvas points.
//
// The window is in logical pixels, y down, origin top-left. The model's viewport is a
// fraction of the window (y from the bottom); the canvas (y up, origin at its centre) is
// scaled uniformly into it and centred, and everything else is letterbox.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "platform/ui/Geometry.h"

namespace ui {
class Ui;
}

namespace desktop {

class ViewMapping {
public:
    ViewMapping(QSizeF window, ui::Rect viewportFractions, ui::Vec2 canvasSize);
    static ViewMapping Of(const ui::Ui& ui, QSizeF window);

    // Window pixels per canvas unit.
    qreal Scale() const { return scale_; }
    // The part of the window the viewport leaves, and the part the canvas covers within it.
    QRectF Viewport() const { return viewport_; }
    QRectF CanvasArea() const { return canvas_; }

    QPointF ToWindow(ui::Vec2 canvasPoint) const;
    QRectF ToWindow(const ui::Rect& canvasRect) const;
    ui::Vec2 ToCanvas(QPointF windowPoint) const;

private:
    QRectF viewport_;
    QRectF canvas_;
    QPointF centre_;
    qreal scale_ = 1;
};

}  // namespace desktop
