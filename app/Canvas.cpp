/*
 * Feeds mouse activity to the editor as points in plan and paints the editor's current screen. A
 * handler that pans or zooms changes the view first and then calls Post, which converts the pixel
 * with the changed view. m_pointer carries the last pixel from event to event: pans are measured
 * from it, and the painter receives it.
 */
#include "app/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/editor/Commands.h"
#include "platform/ui/Frame.h"

namespace {

constexpr int kBlinkMilliseconds = 400;
constexpr double kZoomPerNotch = 1.25;
constexpr int kShortestDrag = 12;  // pixels

}  // namespace

Canvas::Canvas(std::function<void()> onRightClick) : m_onRightClick(std::move(onRightClick)) {
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    // Qt does not clear the background for such a widget, so each paint has to cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The phase flips every 400 ms, but a repaint is asked for only while something blinks.
    m_blinkTimer.callOnTimeout([this] {
        m_blinkOn = !m_blinkOn;
        if (!CurrentScreen().blinking.empty())
            update();
    });
    m_blinkTimer.start(kBlinkMilliseconds);
    // Fills m_painter, which paintEvent needs from the first paint on.
    ShowWorkingDrawing();
}

void Canvas::ShowWorkingDrawing() {
    m_painter.emplace(WorkingDatabase(), [this] { update(); });
    update();
}

void Canvas::ZoomToExtents() {
    FitViewToDrawing();
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter device(this);
    m_painter->Paint(device, CurrentScreen(), m_pointer, m_blinkOn);
}

void Canvas::resizeEvent(QResizeEvent*) {
    CurrentScreen().view.width = width();
    CurrentScreen().view.height = height();
}

void Canvas::leaveEvent(QEvent*) {
    m_pointer.reset();
    update();
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    // Taken before Post overwrites m_pointer; with no earlier position the step is zero.
    const QPointF step = event->position() - m_pointer.value_or(event->position());
    if (event->buttons() & Qt::MiddleButton)
        ChangeView([&](Viewport& view) { view.Pan(step.x(), step.y()); });
    Post(InputEvent::Kind::Move, event->position());
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    FocusCommandLine();
    m_pressedAt = event->position();
    if (event->button() == Qt::MiddleButton)
        m_pointer = event->position();
    else if (event->button() == Qt::LeftButton)
        Post(InputEvent::Kind::Click, event->position());
    else if (event->button() == Qt::RightButton)
        m_onRightClick();
}

// A selection window may be dragged as well as clicked.
void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    // 7 pixels right and 5 down make 12, which is a drag: the press gave the first corner and the
    // release gives the second.
    const bool dragged = (event->position() - m_pressedAt).manhattanLength() >= kShortestDrag;
    if (event->button() == Qt::LeftButton && dragged && CurrentScreen().prompt.selectionBox)
        Post(InputEvent::Kind::Click, event->position());
}

// While a command runs, a quick second click counts as another press, so neither of two fast
// points is lost.
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton)
        ZoomToExtents();
    else if (event->button() == Qt::LeftButton && !IsCommandRunning())
        Post(InputEvent::Kind::DoubleClick, event->position());
    else
        mousePressEvent(event);
}

void Canvas::wheelEvent(QWheelEvent* event) {
    // An angle of 240 is two notches and a factor of 1.5625; -120 gives 0.8.
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    const QPointF at = event->position();
    ChangeView([&](Viewport& view) { view.ZoomAt(at.x(), at.y(), std::pow(kZoomPerNotch, notches)); });
    Post(InputEvent::Kind::Move, at);
}

void Canvas::Post(InputEvent::Kind kind, const QPointF& pixel) {
    m_pointer = pixel;
    PostInput({kind, CurrentScreen().view.PointAt(pixel.x(), pixel.y()).inPlan()});
    update();
}

// Asks for no repaint itself: both callers go on to Post, which does.
void Canvas::ChangeView(const std::function<void(Viewport&)>& change) {
    change(CurrentScreen().view);
}
