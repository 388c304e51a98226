#include "platform/ui/Frame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

QWidget* g_drawingArea = nullptr;
QWidget* g_commandLine = nullptr;

}  // namespace

void SetFrameWidgets(QWidget* drawingArea, QWidget* commandLine) {
    g_drawingArea = drawingArea;
    g_commandLine = commandLine;
}

QWidget* FrameWindow() {
    return g_drawingArea ? g_drawingArea->window() : nullptr;
}

void PlaceOverDrawing(QWidget& panel) {
    constexpr QPoint kInset(12, 12);
    if (g_drawingArea)
        panel.move(g_drawingArea->mapToGlobal(kInset));
}

void FocusCommandLine() {
    if (!g_commandLine)
        return;
    g_commandLine->activateWindow();
    g_commandLine->setFocus();
}

void SendKeyToCommandLine(QKeyEvent& key) {
    if (!g_commandLine)
        return;
    FocusCommandLine();
    QApplication::sendEvent(g_commandLine, &key);
}
