#pragma once

#include <functional>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/editor/CommandLine.h"
#include "platform/geometry/Point.h"

// The one way in: what the mouse, the keyboard and a script do, and how the editor waits for it.

struct InputEvent {
    enum class Kind {
        Line,  // `text` was typed and ended with Enter; no text is Enter alone
        Escape,
        Move,
        Click,  // the editor snaps it, and makes a selection window of two clicks on empty space
        DoubleClick,
        RightClick,
        Window,  // from `point` to `opposite`
        Crossing,
        All,
        Entities,  // from acedCommandS
    };

    Kind kind;
    AcGePoint3d point;  // in world coordinates
    AcGePoint3d opposite;
    CString text;
    AcDbObjectIdArray entities;
    bool exact = false;  // its points were written, not pointed at: they don't snap, and a window lies along the UCS
};

// The event is handled once control is back in the editor's wait.
void PostInput(InputEvent event);

// Offers a key that is pressed while nothing is typed yet to the key hook and the prompt's hot keys. True: it was a hot
// key, and is used up.
bool OfferKey(const KeyPress& key);
// What the user does straight after a hot key may still be part of its keyword. Asked as Enter, Space or a right
// click ends the `typed` text; true: they belong to the keyword, and are used up. So they do with nothing typed,
// however long after the key, as long as nothing else was typed or clicked since; and when `typed` is all the rest of
// the keyword, whose first letter came straight after the key (OfferKey leaves such letters to the command line). Any
// other text answers the prompt that the key brought up.
bool EndsHotKeyword(const CString& typed);
// The same for the Enter of a modal dialog that the hot key opened: only one pressed straight after the key belongs
// to the keyword, a later one is the dialog's.
bool EndsHotKeywordAtOnce();
// Something other than the keyword was done since its hot key: a click or typing in a panel, a menu's action.
void EndHotKeyword();

// From now on every prompt and dialog gets Esc, and RunCommandLoop returns: the window is closing.
void EndInput();

// Takes commands until the input ends. With a window it stands in place of the application's event loop.
void RunCommandLoop();

// What a modal dialog, a message box or a file dialog waits for. With a window the keys reach it through Qt, and
// `escape` is called only when the input ends.
struct ModalWait {
    std::function<bool()> isDone;
    std::function<void()> escape;
    std::function<void()> enter;  // a script's empty line; may be missing
};

// Runs a nested event loop with a window, and the script's next lines without one.
void WaitModal(const ModalWait& wait);
// How many modal waits have begun: for whether a piece of work showed a dialog.
int ModalWaitsBegun();
