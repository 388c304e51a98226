#pragma once

#include <QDialog>

class KyUiDialog;

// A dialog's window: it turns Enter, Esc and the close box into the dialog's calls.
class DialogWindow : public QDialog {
public:
    explicit DialogWindow(KyUiDialog& dialog) : m_dialog(dialog) {}

private:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    KyUiDialog& m_dialog;
};
