#pragma once

#include "platform/ui/KyUiDialog.h"

// A text with buttons that end it with their id. Esc gives the last one, and Enter the first.
class MessageBox : public KyUiDialog {
public:
    struct Answer {
        int id;
        const char* text;
    };

    MessageBox(const CString& text, const CString& caption, std::vector<Answer> answers);

    // OK stands for Yes and Cancel for No, or the other way round, where the box lacks the one that is named.
    void Reply(int id);

private:
    void OnOK() override { EndDialog(m_answers.front().id); }
    void OnCancel() override { EndDialog(m_answers.back().id); }
    bool AnnouncesTitle() const override { return false; }

    std::vector<Answer> m_answers;
};

// Stands for a file dialog while a script runs.
class FileQuestion : public KyUiDialog {
public:
    FileQuestion(const CString& title, bool saves, const CString& extension)
        : KyUiDialog(title), m_saves(saves), m_extension(extension) {}

    CString m_path;
    const bool m_saves;         // asks where to save a file
    const CString m_extension;  // added to a name that has none
};

// True once after a box with only OK was dismissed by itself, so that a script may still answer it.
bool TakeDismissedMessage();
