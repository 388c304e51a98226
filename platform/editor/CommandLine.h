#pragma once

#include "platform/base/CString.h"

void acedPrompt(const CString& text);

template <class... Arguments>
void acutPrintf(const CString& format, const Arguments&... arguments) {
    acedPrompt(Format(format, arguments...));
}

// Queued input. It answers the waiting prompt, or the next, and bypasses the key hook and the message filter. A blank
// or "\n" is Enter and the character 27 is Esc. An Enter that no prompt takes is dropped.
void KySendCmdString(const CString& text, bool echo = true);
void KySendRETURN();
void KySendESC();

// A key typed at the command line, by the user or a script.
struct KeyPress {
    int code;  // the upper-case character; 13 for Enter
    bool isRepeat = false;
    bool withAlt = false;
};

// Sees each key that is pressed while nothing is typed yet, and returns true to swallow it. Of a script it sees the
// empty lines and those of one character; a typed point thus acts exactly like a click. Null removes it.
using KeyHook = bool (*)(const KeyPress& key);
void acedSetKeyHook(KeyHook hook);

// Is told of each right click before the editor takes it as Enter. False for a filter already there, or not there.
using RightClickFilter = void (*)();
bool acedRegisterFilterWinMsg(RightClickFilter filter);
bool acedRemoveFilterWinMsg(RightClickFilter filter);
