#include "kernel/preview/KyUiHvacDialog.h"

#include "platform/editor/CommandLine.h"

void KyUiHvacDialog::SendDlgMessage(unsigned bits) {
    m_message |= bits;
    KySendCmdString(" ");
}
