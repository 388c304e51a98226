#pragma once

#include "platform/base/Export.h"
#include "platform/ui/KyUiDialog.h"

// A panel that talks to its command through a word of bits, whose meaning the two agree on. Sending ends the waiting
// prompt; the command then reads the word, acts, and resets it.
class TALMIRO_EXPORT KyUiHvacDialog : public KyUiDialog {
public:
    using KyUiDialog::KyUiDialog;

    void SendDlgMessage(unsigned bits);
    bool IsSendDlgMessage() const { return m_message != 0; }
    unsigned GetDlgMessage() const { return m_message; }
    void ResetDlgMessage() { m_message = 0; }

    // The panel cannot be used between these two.
    void BeginModalState() { EnableWindow(false); }
    void EndModalState() { EnableWindow(true); }

private:
    unsigned m_message = 0;
};
