#include "platform/ui/CProgressWnd.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "platform/base/QtString.h"
#include "platform/ui/Frame.h"

CProgressWnd::CProgressWnd(const CString& caption, int steps) {
    constexpr int kWidth = 320;
    if (!FrameWindow())
        return;
    m_window = std::make_unique<QProgressDialog>(ToQString(caption), QString(), 0, steps, FrameWindow());
    m_window->setWindowTitle(ToQString(caption));
    m_window->setMinimumWidth(kWidth);
    m_window->setAutoReset(false);
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    m_window->show();
    SetPos(0);
}

CProgressWnd::~CProgressWnd() = default;

void CProgressWnd::SetRange(int lower, int upper, int step) {
    m_step = step;
    if (m_window)
        m_window->setRange(lower, upper);
    SetPos(lower);
}

void CProgressWnd::SetText(const CString& text) {
    if (m_window)
        m_window->setLabelText(ToQString(text));
    SetPos(m_position);
}

void CProgressWnd::SetPos(int position) {
    m_position = position;
    if (!m_window)
        return;
    m_window->setValue(position);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
