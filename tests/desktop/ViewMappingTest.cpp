// ViewMapping: window pixels to canvas points and back, through the viewport and the letterbox.
#include <gtest/gtest.h>

#include "desktop/ViewMapping.h"

namespace {

using desktop::ViewMapping;

void ExpectNear(QPointF got, QPointF want) {
    EXPECT_NEAR(got.x(), want.x(), 1e-3);
    EXPECT_NEAR(got.y(), want.y(), 1e-3);
}

TEST(ViewMapping, CanvasCornersLandOnTheViewportWithTheLetterboxAround) {
    struct Case {
        const char* what;
        QSizeF window;
        ui::Rect viewport;
        QRectF canvasArea;  // where the 1080 x 1920 canvas lands
    } cases[] = {
        {"exact fit", {540, 960}, {0, 0, 1, 1}, {0, 0, 540, 960}},
        {"wider window: bars left and right", {800, 480}, {0, 0, 1, 1}, {265, 0, 270, 480}},
        {"taller window: bars above and below", {270, 960}, {0, 0, 1, 1}, {0, 240, 270, 480}},
        // The model's viewport: y counts from the bottom, so 0.1 up leaves 0.1 of 1000 below.
        {"viewport from the model", {1000, 1000}, {0.2f, 0.1f, 0.6f, 0.8f}, {275, 100, 450, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ViewMapping m(c.window, c.viewport, {1080, 1920});
        const QRectF area = m.CanvasArea();
        ExpectNear(area.topLeft(), c.canvasArea.topLeft());
        ExpectNear(area.bottomRight(), c.canvasArea.bottomRight());
        ExpectNear(m.ToWindow(ui::Vec2{-540, 960}), c.canvasArea.topLeft());  // y up: the canvas top is the window's
        ExpectNear(m.ToWindow(ui::Vec2{540, -960}), c.canvasArea.bottomRight());
        EXPECT_NEAR(m.Scale(), c.canvasArea.width() / 1080, 1e-6);
    }
}

TEST(ViewMapping, WindowToCanvasAndBackIsTheSamePoint) {
    const ViewMapping m({913, 577}, {0.05f, 0.15f, 0.9f, 0.7f}, {1080, 2340});
    for (QPointF p : {QPointF(0, 0), QPointF(456.5, 288.5), QPointF(700.25, 40.75), QPointF(912, 576)}) {
        const ui::Vec2 c = m.ToCanvas(p);
        ExpectNear(m.ToWindow(c), p);
    }
    // A point in the bar maps outside the canvas, where nothing can be hit.
    EXPECT_LT(m.ToCanvas({1, 288}).x, -540);
    // A rectangle keeps its size in scale, with its top edge at the top.
    const QRectF r = m.ToWindow(ui::Rect{-100, 200, 200, 100});
    ExpectNear(r.topLeft(), m.ToWindow(ui::Vec2{-100, 300}));
    EXPECT_NEAR(r.height(), 100 * m.Scale(), 1e-6);
}

}  // namespace
