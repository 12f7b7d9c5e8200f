// GameWindow: painting, the frame clock and input forwarding.
#include "desktop/GameWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>

#include "shell/App.h"

namespace desktop {

namespace {

constexpr int kFrameMilliseconds = 16;
// A longer gap (a stall, a suspended machine) counts as this much, so sequences don't jump.
constexpr float kMaxFrameSeconds = 0.1f;
// Far outside any canvas: where a cancelled touch is let go, so it clicks nothing.
constexpr ui::Vec2 kNowhere{1e7f, 1e7f};

// The two names choose where the settings are stored; changing either would leave the saved window
// place behind.
QSettings Settings() { return QSettings(QStringLiteral("Halfnote"), QStringLiteral("Chartbound")); }

}  // namespace

// The text engine is copied into the renderer, not moved: the editor is initialised after it and
// still reads its fonts from the same pointer.
GameWindow::GameWindow(App& app, std::shared_ptr<TextEngine> text, WindowOptions options)
    : app_(app),
      options_(options),
      renderer_(text, app.game().AssetsDir(), &app.game().Logger()),
      editor_(*this, text->Fonts()) {
    setWindowTitle(QStringLiteral("Chartbound"));
    setMinimumSize(270, 480);
    resize(kDefaultWidth, kDefaultHeight);
    // Comes after the default size, which stands when nothing was saved: restoring from an empty
    // array changes nothing.
    if (options_.rememberGeometry) restoreGeometry(Settings().value(QStringLiteral("window/geometry")).toByteArray());
    // Qt then skips clearing the background, which holds only as long as paintEvent fills the
    // whole window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);  // hover looks
    setFocusPolicy(Qt::StrongFocus);
    // The reported ratio starts at 0, so this first call gets past the comparison and the model
    // knows its screen before the first frame.
    ReportScreen();

    clock_.start();
    if (options_.runClock) {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // The real time since the last tick, not the nominal 16 ms: a late tick of 40 ms steps
            // 0.04 s, while a stall of 3 s steps 0.1 s.
            const float dt = static_cast<float>(clock_.nsecsElapsed()) / 1e9f;
            clock_.restart();
            Step(std::clamp(dt, 0.0f, kMaxFrameSeconds));
        });
        timer_.start(kFrameMilliseconds);
    }
}

GameWindow::~GameWindow() = default;

// Built anew from the current size at each call, so no copy can go stale after a resize.
ViewMapping GameWindow::Mapping() const { return ViewMapping::Of(app_.ui(), QSizeF(size())); }

void GameWindow::ReportScreen() {
    const qreal ratio = devicePixelRatio();
    // Both are compared since either alone changes the pixel count: 450 x 800 is reported as 450 x
    // 800 at ratio 1 and as 900 x 1600 at ratio 2.
    if (size() == reportedSize_ && ratio == reportedRatio_) return;
    reportedSize_ = size();
    reportedRatio_ = ratio;
    app_.ScreenResized(static_cast<float>(width() * ratio), static_cast<float>(height() * ratio));
}

void GameWindow::Step(float deltaTime) {
    // Moving to a screen with another ratio has no event of its own in Qt 6.4: look each frame.
    ReportScreen();
    app_.ui().Tick(deltaTime);
    // After the tick, so the editor follows the focus and the field's place as this frame leaves
    // them.
    editor_.Sync(app_.ui(), Mapping());
    if (app_.ui().Revision() != paintedRevision_) update();
}

// Like a step without the tick: a press that focuses a field shows its editor at once, even when
// no timer runs.
void GameWindow::AfterInput() {
    editor_.Sync(app_.ui(), Mapping());
    if (app_.ui().Revision() != paintedRevision_) update();
}

void GameWindow::paintEvent(QPaintEvent*) {
    // Noted before drawing: should the revision move on during the paint, the numbers differ and
    // the next step asks for another.
    paintedRevision_ = app_.ui().Revision();
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // The shown editor draws the field's text itself; without this the text would appear twice.
    renderer_.SetHidden(editor_.Covered());
    renderer_.Render(p, app_.ui(), QSizeF(size()));
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The order counts: the model hears of the new size, then lays itself out, and only then is
    // the editor placed over its field.
    ReportScreen();
    app_.ui().RunLayout();
    AfterInput();
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pointerDown_ = true;
    app_.ui().PointerDown(ToCanvas(event->position()));
    AfterInput();
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    app_.ui().PointerMove(ToCanvas(event->position()));
    AfterInput();
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no press on record is dropped, such as one whose press began elsewhere.
    if (event->button() != Qt::LeftButton || !pointerDown_) return;
    pointerDown_ = false;
    app_.ui().PointerUp(ToCanvas(event->position()));
    AfterInput();
}

void GameWindow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // During a drag the window goes on receiving moves from outside its edges, so a held pointer
    // keeps its real position.
    if (!pointerDown_) app_.ui().PointerMove(kNowhere);  // no hover left behind
    AfterInput();
}

void GameWindow::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    // The vertical turn wins; a sideways one counts only when there is no vertical part. A fine
    // step of 60 passes on as half a notch.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta == 0) return;
    // One notch is 120; positive turns away from the player.
    app_.ui().Wheel(ToCanvas(event->position()), static_cast<float>(delta) / 120.0f);
    event->accept();
    AfterInput();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Esc first ends typing, then closes the top panel or overlay.
    if (editor_.Editing()) editor_.Finish();
    else app_.ui().Back();
    AfterInput();
}

bool GameWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            // The first finger is the pointer; taking touches stops Qt making mouse events of them.
            auto* touch = static_cast<QTouchEvent*>(event);
            // A cancel is handled before the points are looked at, so it releases the pointer even
            // if the event carries none.
            if (event->type() == QEvent::TouchCancel) {
                if (pointerDown_) app_.ui().PointerUp(kNowhere);
                pointerDown_ = false;
            } else if (!touch->points().isEmpty()) {
                const ui::Vec2 at = ToCanvas(touch->points().front().position());
                if (event->type() == QEvent::TouchBegin) {
                    pointerDown_ = true;
                    app_.ui().PointerDown(at);
                } else if (event->type() == QEvent::TouchUpdate) {
                    app_.ui().PointerMove(at);
                } else if (pointerDown_) {
                    // The flag is shared with the mouse, so a press ends once, whichever kind of
                    // event ends it.
                    pointerDown_ = false;
                    app_.ui().PointerUp(at);
                }
            }
            // Qt sends the updates and the end of a touch only to a widget that accepted its
            // beginning.
            event->accept();
            AfterInput();
            return true;
        }
        default: return QWidget::event(event);
    }
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The place is saved only here, so a run that ends without a close event keeps the earlier
    // one.
    if (options_.rememberGeometry) Settings().setValue(QStringLiteral("window/geometry"), saveGeometry());
    QWidget::closeEvent(event);
}

}  // namespace desktop
