/*
 * Declares a widget that holds the pointer, blink and painter state, while the view it pans and
 * zooms lives in the editor's CurrentScreen().
 */
#pragma once

#include <QTimer>
#include <QWidget>

#include "platform/editor/Input.h"
#include "platform/ui/ScreenPainter.h"

// The drawing area: it shows the editor's screen, zooms and pans it, and turns the mouse into input events.
class Canvas : public QWidget {
public:
    explicit Canvas(std::function<void()> onRightClick);

    void ShowWorkingDrawing();
    void ZoomToExtents();

private:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    void Post(InputEvent::Kind kind, const QPointF& pixel);
    void ChangeView(const std::function<void(Viewport&)>& change);

    std::function<void()> m_onRightClick;
    // Empty only until the constructor calls ShowWorkingDrawing; built anew whenever that is
    // called again.
    std::optional<ScreenPainter> m_painter;
    // In widget pixels; empty until the mouse first arrives and again after it leaves.
    std::optional<QPointF> m_pointer;
    QPointF m_pressedAt;
    QTimer m_blinkTimer;
    bool m_blinkOn = false;
};
