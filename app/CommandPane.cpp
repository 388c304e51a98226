/*
 * Runs the command line: keys reach TakesKey before the edit handles them, and HandleKey turns
 * them into entered lines, history steps, proposals or hot keys. Enter is the one way a typed line
 * gets to the editor, whether from a key, a right click or a click on a proposal. The list's
 * visibility is shared state: it decides whether Step walks the proposals or the earlier lines,
 * and whether TakeProposal does anything.
 */
#include "app/CommandPane.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>

#include "platform/editor/Commands.h"
#include "platform/editor/Input.h"
#include "platform/editor/Screen.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr int kHistoryLines = 5000;
constexpr int kProposalRows = 10;
constexpr int kProposalWidth = 380;
constexpr int kInputWidth = 160;
constexpr int kInputMargin = 5;

}  // namespace

CommandPane::CommandPane() {
    m_history->setReadOnly(true);
    m_history->setFocusPolicy(Qt::NoFocus);
    m_history->setFrameShape(QFrame::NoFrame);
    // Beyond this many lines Qt drops the oldest ones.
    m_history->setMaximumBlockCount(kHistoryLines);
    m_history->setStyleSheet("QPlainTextEdit { background: #e4e7eb; color: #3c444d; }");
    m_prompt->setTextFormat(Qt::PlainText);
    // Lets a long prompt be cut off rather than force the window wider.
    m_prompt->setMinimumWidth(1);
    m_input->setFrame(false);
    m_input->setMinimumWidth(kInputWidth);
    m_proposals->setFocusPolicy(Qt::NoFocus);
    m_proposals->hide();

    auto* line = new QWidget;
    line->setStyleSheet("background: white; color: black;");
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(kInputMargin, kInputMargin, kInputMargin, kInputMargin);
    row->addWidget(m_prompt);
    row->addWidget(m_input, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(1);
    column->addWidget(m_history, 1);
    column->addWidget(line);

    ui::WatchEvents(*m_input, [this](QEvent& event) { return TakesKey(event); });
    // textEdited comes from typing and not from setText, so recalling a line or taking a proposal
    // does not rebuild the list.
    connect(m_input, &QLineEdit::textEdited, this, [this] { ProposeCommands(); });
    connect(m_proposals, &QListWidget::clicked, this, [this] { Enter(); });
}

void CommandPane::Append(const CString& text) {
    m_history->moveCursor(QTextCursor::End);
    // The last line end is held back, so that the history shows no empty line at its bottom.
    QString shown = (m_lineEnded ? "\n" : "") + ToQString(text);
    // "a\n" followed by "b\n" inserts "a" and then "\nb", with the last line end still owed.
    m_lineEnded = shown.endsWith('\n');
    shown.chop(m_lineEnded);
    m_history->insertPlainText(shown);
    m_history->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
}

void CommandPane::ShowPrompt() {
    m_prompt->setText(ToQString(CurrentScreen().prompt.text).trimmed());
}

void CommandPane::RightClick() {
    if (EndsKeyword())
        return;
    if (m_input->text().isEmpty())
        PostInput({InputEvent::Kind::RightClick, CurrentScreen().cursor});
    else
        Enter();
}

// What is typed goes on spelling the keyword of a hot key: the key has answered for it already.
bool CommandPane::EndsKeyword() {
    // Callers stop when this is true; going on would post the emptied edit as an empty line.
    if (!EndsHotKeyword(ToCString(m_input->text())))
        return false;
    m_input->clear();
    return true;
}

bool CommandPane::TakesKey(QEvent& event) {
    // With nothing typed, shortcuts such as undo belong to the window and not to the edit.
    if (event.type() == QEvent::ShortcutOverride)
        return m_input->text().isEmpty();
    return event.type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent&>(event));
}

bool CommandPane::HandleKey(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (EndsKeyword())
                return true;
            // Where the prompt takes blanks, a space is left to the edit as an ordinary character.
            if (key.key() == Qt::Key_Space && CurrentScreen().prompt.takesBlanks)
                return false;
            Enter();
            return true;
        case Qt::Key_Escape:
            m_input->clear();
            m_proposals->hide();
            PostInput({InputEvent::Kind::Escape});
            return true;
        case Qt::Key_Up: Step(-1); return true;
        case Qt::Key_Down: Step(1); return true;
        case Qt::Key_Tab:
            // Moves one row down in an open list; with the list hidden the step is 0, which leaves
            // the earlier lines alone.
            Step(m_proposals->isVisible());
            TakeProposal();
            return true;
        default: break;
    }
    // Only a single printable character typed into an empty edit is offered as a hot key; once
    // text is there, keys are plain typing.
    const QString character = key.text().toUpper();
    return m_input->text().isEmpty() && character.size() == 1 && character[0].isPrint() &&
           OfferKey({character[0].unicode(), key.isAutoRepeat(), key.modifiers().testFlag(Qt::AltModifier)});
}

void CommandPane::Enter() {
    // Has to come before hide, since a hidden list yields no proposal.
    TakeProposal();
    m_proposals->hide();
    const QString text = m_input->text();
    m_input->clear();
    // A line repeated straight after itself is kept once. An empty one is not kept, but is still
    // posted below.
    if (!text.isEmpty() && !m_entered.endsWith(text))
        m_entered << text;
    m_recalled = m_entered.size();
    PostInput({.kind = InputEvent::Kind::Line, .text = ToCString(text)});
}

// Through the proposals while there are any, otherwise through what was entered before.
void CommandPane::Step(int direction) {
    if (m_proposals->isVisible()) {
        const int count = m_proposals->count();
        // Wraps at both ends. With 3 rows, down from row 2 gives (3 + 3) % 3 = 0; up from row 0,
        // or with no row chosen, gives (-1 + 3) % 3 = 2. The list is visible only when it has
        // rows, so count is not zero.
        m_proposals->setCurrentRow((std::max(m_proposals->currentRow() + direction, -1) + count) % count);
    } else if (direction != 0) {
        m_recalled = std::clamp<qsizetype>(m_recalled + direction, 0, m_entered.size());
        // At the position past the last entry, value() returns an empty string, which is the new
        // line.
        m_input->setText(m_entered.value(m_recalled));
    }
}

// Matches the start of a name in either case, or any part of a title. While a command runs nothing
// is proposed, as the typing answers its prompt.
void CommandPane::ProposeCommands() {
    const QString typed = m_input->text();
    m_proposals->clear();
    for (const KyCmdTable& command :
         typed.isEmpty() || IsCommandRunning() ? std::vector<KyCmdTable>() : AllCommands()) {
        const QString name = command.name, title = command.title;
        if (name.startsWith(typed, Qt::CaseInsensitive) || title.contains(typed))
            (new QListWidgetItem(name + "    " + title, m_proposals))->setData(Qt::UserRole, name);
    }
    m_proposals->sortItems();
    // A child of the window and no popup, so that the keys stay with the command line.
    m_proposals->setParent(window());
    // Three matches make the list three rows high, 25 make it ten and leave the rest to scrolling.
    const int height =
        std::min(m_proposals->count(), kProposalRows) * m_proposals->sizeHintForRow(0) + 2 * m_proposals->frameWidth();
    m_proposals->setGeometry(
        {m_input->mapTo(window(), QPoint(0, -height - kInputMargin)), QSize(kProposalWidth, height)});
    // Set after setParent, because Qt hides a widget when its parent changes.
    m_proposals->setVisible(m_proposals->count() > 0);
    m_proposals->raise();
}

void CommandPane::TakeProposal() {
    // No row is current until one is chosen by key or click, so Enter on a fresh list keeps the
    // text as typed.
    if (const QListWidgetItem* chosen = m_proposals->currentItem(); chosen && m_proposals->isVisible())
        m_input->setText(chosen->data(Qt::UserRole).toString());
}
