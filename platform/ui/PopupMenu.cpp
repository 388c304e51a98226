/*
 * Builds a menu from a list of entries, runs it at the mouse cursor and waits for the choice.
 */
#include "platform/ui/PopupMenu.h"

#include <QMenu>

#include "platform/base/QtString.h"
#include "platform/editor/Screen.h"

std::optional<int> TrackPopupMenu(const std::vector<MenuEntry>& entries) {
    if (!HasEditorWindow())
        return {};
    QMenu menu;
    for (const MenuEntry& entry : entries) {
        QAction* action = menu.addAction(ToQString(entry.text));
        action->setSeparator(entry.text.IsEmpty());
        action->setCheckable(entry.checked);
        action->setChecked(entry.checked);
        action->setData(entry.id);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    // Closing the menu gives a null action, which keeps "nothing chosen" apart from an entry whose
    // id is 0.
    return chosen ? std::optional(chosen->data().toInt()) : std::nullopt;
}
