#include "platform/ui/DialogWindow.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/editor/Input.h"
#include "platform/ui/Frame.h"
#include "platform/ui/KyUiDialog.h"

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        m_dialog.Escape();
    } else if (m_dialog.m_modal) {
        // A dialog that a hot key opened does not take the Enter that went with the key, but one after a look at it.
        if (isEnter && !EndsHotKeywordAtOnce())
            m_dialog.Enter();
    } else if (isEnter) {
        FocusCommandLine();
        m_dialog.FinishEditing();
    } else if (!event->text().isEmpty()) {
        SendKeyToCommandLine(*event);
    }
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_dialog.Dispatch([this] { m_dialog.OnClose(); });
}

// What was typed into a panel counts as soon as the mouse goes back to the drawing.
void DialogWindow::leaveEvent(QEvent*) {
    if (!m_dialog.m_modal && !QApplication::activePopupWidget())
        m_dialog.FinishEditing();
}

// Controls that take double clicks keep them; the others pass them to the window.
void DialogWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dialog.Dispatch([this] { m_dialog.OnDoubleClick(); });
}
