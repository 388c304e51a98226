#pragma once

class QKeyEvent;
class QWidget;

// The main window, as dialogs know it. All of this is harmless without one.

// Panels open over the drawing area and hand their keys to the command line. Null takes them away.
void SetFrameWidgets(QWidget* drawingArea, QWidget* commandLine);

QWidget* FrameWindow();
void PlaceOverDrawing(QWidget& panel);
void FocusCommandLine();
void SendKeyToCommandLine(QKeyEvent& key);
