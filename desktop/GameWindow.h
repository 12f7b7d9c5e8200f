// GameWindow: the one window of a run: draws the model, runs its clock at 60 frames a
// second and forwards the mouse, touch, wheel and keys to it.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "desktop/FieldEditor.h"
#include "desktop/Renderer.h"
#include "desktop/ViewMapping.h"

class App;
class QLineEdit;

namespace desktop {

struct WindowOptions {
    bool rememberGeometry = true;  // restore and save the window's place with QSettings
    bool runClock = true;          // a timer ticks the model; off: the caller calls Step
};

class GameWindow final : public QWidget {
public:
    static constexpr int kDefaultWidth = 450, kDefaultHeight = 800;

    GameWindow(App& app, std::shared_ptr<TextEngine> text, WindowOptions options = {});
    ~GameWindow() override;

    // One frame: a changed size or pixel ratio goes to the model, the model ticks, the
    // line edit follows the focused field, and the window repaints if anything changed.
    void Step(float deltaTime);
    ViewMapping Mapping() const;
    QLineEdit& Editor() const { return editor_.LineEdit(); }
    Renderer& GetRenderer() { return renderer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ReportScreen();
    void AfterInput();
    ui::Vec2 ToCanvas(QPointF windowPoint) const { return Mapping().ToCanvas(windowPoint); }

    App& app_;
    WindowOptions options_;
    Renderer renderer_;
    FieldEditor editor_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::uint64_t paintedRevision_ = 0;
    QSize reportedSize_;
    qreal reportedRatio_ = 0;
    bool pointerDown_ = false;
};

}  // namespace desktop
