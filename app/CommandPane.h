#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/base/CString.h"

// The command line with its history above it. It turns keys into input events, and proposes command names.
class CommandPane : public QWidget {
public:
    CommandPane();

    QWidget* Input() const { return m_input; }
    void Append(const CString& text);
    void ShowPrompt();
    // Enters what is typed; with nothing typed it is the editor's right click.
    void RightClick();

private:
    bool TakesKey(QEvent& event);
    bool HandleKey(const QKeyEvent& key);
    bool EndsKeyword();
    void Enter();
    void Step(int direction);
    void ProposeCommands();
    void TakeProposal();

    QPlainTextEdit* m_history = new QPlainTextEdit;
    QLabel* m_prompt = new QLabel;
    QLineEdit* m_input = new QLineEdit;
    QListWidget* m_proposals = new QListWidget(this);
    bool m_lineEnded = false;
    QStringList m_entered;
    qsizetype m_recalled = 0;  // position in m_entered; its size stands for a new line
};
