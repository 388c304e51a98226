#pragma once

#include "platform/ui/KyUiDialog.h"

// Carries out one of a script's lines for dialogs.
class DialogScript {
public:
    static ui::Refusal Play(const CString& verb, const CString& arguments);

private:
    explicit DialogScript(const CString& arguments);

    CString NextWord();
    ui::Control* ControlNamed(const CString& name) const;
    ui::Refusal Act(ui::ControlAction::Verb verb);
    ui::Refusal Get();
    ui::Refusal Answer(bool afterMessage);
    ui::Refusal GiveFile();
    ui::Refusal Shoot() const;

    CString m_rest;
    KyUiDialog* m_dialog = nullptr;  // the topmost that is shown
};
