#pragma once

#include <memory>

#include "platform/base/CString.h"

class QProgressDialog;

// Shows the progress of long work while it lives. Without a window it does nothing.
class CProgressWnd {
public:
    // Without steps it only shows that work goes on.
    explicit CProgressWnd(const CString& caption, int steps = 0);
    ~CProgressWnd();

    void SetRange(int lower, int upper, int step = 1);
    void SetText(const CString& text);
    void SetPos(int position);
    void StepIt() { SetPos(m_position + m_step); }

private:
    std::unique_ptr<QProgressDialog> m_window;
    int m_position = 0;
    int m_step = 1;
};
