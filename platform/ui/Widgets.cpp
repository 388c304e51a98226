#include "platform/ui/Widgets.h"

#include <QLabel>

namespace ui {

namespace {

class EventWatcher : public QObject {
public:
    EventWatcher(QObject& object, std::function<bool(QEvent&)> watch) : QObject(&object), m_watch(std::move(watch)) {}

    bool eventFilter(QObject*, QEvent* event) override { return m_watch(*event); }

private:
    std::function<bool(QEvent&)> m_watch;
};

}  // namespace

void WatchEvents(QObject& object, std::function<bool(QEvent&)> watch) {
    object.installEventFilter(new EventWatcher(object, std::move(watch)));
}

QWidget* NewLabel(const CString& text) {
    auto* label = new QLabel(ToQString(text));
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

QStringList ToQStringList(const CStringArray& texts) {
    QStringList list;
    for (const CString& text : texts)
        list << ToQString(text);
    return list;
}

}  // namespace ui
