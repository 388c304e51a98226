#pragma once

#include "platform/base/StoredField.h"
#include "platform/ui/Ui.h"

// The panel of the comment label. It stores its settings when it is destroyed.
class CNTCommentLabelDialog : public KyUiDialog {
public:
    // What it leaves with OrvoSelect::SetPressKey before it cancels the command's prompt.
    enum Request { kEditTextStyles = 789, kTextPicked = 790 };

    CNTCommentLabelDialog();
    ~CNTCommentLabelDialog() override;

    // Lists the drawing's text styles, and chooses the current one.
    void FillTextStyles();
    void EnablePicking(bool enabled);

    CString m_strTextHeight = "2.5";
    bool m_bHorizontal = true;
    bool m_bShowArrow = false;
    bool m_bOutward = true;
    bool m_bBoldUnderline = false;
    CString m_strContent = "注释文字";
    CString m_strTextStyle;

private:
    StoredFields Fields();
    ui::Item SymbolButtons();
    void InsertSymbol(const CString& symbol);
    void PickText();
};
