#include "platform/ui/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

#include "platform/base/QtString.h"
#include "platform/editor/Screen.h"
#include "platform/ui/Questions.h"

namespace {

constexpr int kIconSize = 32;
constexpr int kTextMargin = 8;
constexpr int kMostTextWidth = 560;  // pixels, with the margins
constexpr MessageBox::Answer kOk{IDOK, "确定"}, kCancel{IDCANCEL, "取消"}, kYes{IDYES, "是"}, kNo{IDNO, "否"};

bool g_messageDismissed = false;

CString WithPlainLineEnds(CString text) {
    text.Replace("\r\n", "\n");
    return text;
}

// A message on lines no wider than a window may be, as it is never made wider than part of the screen. A line is
// wrapped at a blank or wherever else text may break, and a word wider than a whole line, such as a path, is broken
// where it must be: a label would cut it off at its edge.
class MessageText : public QLabel {
public:
    explicit MessageText(const QString& text) : QLabel(text) {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setContentsMargins(kTextMargin, kTextMargin, kTextMargin, kTextMargin);
    }

    QSize sizeHint() const override {
        QTextLayout layout;
        const int width = std::min(qCeil(LayOut(layout, kUnwrapped).width()) + MarginsWidth(), kMostTextWidth);
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    int heightForWidth(int width) const override {
        QTextLayout layout;
        const QMargins margins = contentsMargins();
        return qCeil(LayOut(layout, width - MarginsWidth()).height()) + margins.top() + margins.bottom();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QTextLayout layout;
        const QRect room = contentsRect();
        const qreal height = LayOut(layout, room.width()).height();
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, QPointF(room.left(), room.top() + (room.height() - height) / 2));
    }

private:
    static constexpr qreal kUnwrapped = 1e6;  // pixels, wider than any text

    int MarginsWidth() const { return contentsMargins().left() + contentsMargins().right(); }

    // Lays the text out on lines `width` wide; returns the size of what they hold.
    QSizeF LayOut(QTextLayout& layout, qreal width) const {
        layout.setText(QString(text()).replace('\n', QChar::LineSeparator));
        layout.setFont(font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        // Lines are spaced as a label spaces them, on whole pixels.
        const qreal leading = QFontMetricsF(font()).leading();
        QSizeF size(0, 0);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, qCeil(size.height() + leading)));
            size = {std::max(size.width(), line.naturalTextWidth()), line.y() + line.ascent() + line.descent()};
        }
        layout.endLayout();
        return size;
    }
};

void Print(const CString& text, const CString& caption) {
    PrintLine(Format("[%s] %s", caption, WithPlainLineEnds(text)));
}

int Ask(const CString& text, const CString& caption, std::vector<MessageBox::Answer> answers) {
    if (!HasEditorWindow())
        Print(text, caption);
    return MessageBox(text, caption, std::move(answers)).DoModal();
}

}  // namespace

MessageBox::MessageBox(const CString& text, const CString& caption, std::vector<Answer> answers)
    : KyUiDialog(caption), m_answers(std::move(answers)) {
    auto* icon = new QLabel;
    const auto kind = m_answers.size() > 1 ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation;
    icon->setPixmap(QApplication::style()->standardIcon(kind).pixmap(kIconSize));
    auto* message = new MessageText(ToQString(WithPlainLineEnds(text)));

    constexpr int kButtonWidth = 80;
    ui::Items buttons;
    for (const Answer& answer : m_answers)
        buttons.push_back(AddButton(answer.id, answer.text).Size(kButtonWidth));
    SetLayout({ui::Row({ui::Item(icon), ui::Item(message), ui::Stretch()}), ui::ButtonRow(buttons)});
}

void MessageBox::Reply(int id) {
    if (FindControl(id))
        EndDialog(id);
    else if (id == IDOK || id == IDYES)
        OnOK();
    else
        OnCancel();
}

bool TakeDismissedMessage() {
    return std::exchange(g_messageDismissed, false);
}

void ShowMessage(const CString& text, const CString& caption) {
    if (HasEditorWindow()) {
        Ask(text, caption, {kOk});
        return;
    }
    Print(text, caption);
    g_messageDismissed = true;
}

bool AskOkCancel(const CString& text, const CString& caption) {
    return Ask(text, caption, {kOk, kCancel}) == IDOK;
}

bool AskYesNo(const CString& text, const CString& caption) {
    return Ask(text, caption, {kYes, kNo}) == IDYES;
}

int AskYesNoCancel(const CString& text, const CString& caption) {
    return Ask(text, caption, {kYes, kNo, kCancel});
}
