#pragma once

#include <deque>

#include "platform/editor/Input.h"

// The editor's inner side of Input.h.

struct ReceivedInput : InputEvent {
    bool sent = false;  // by the program, not by the user
    CString echo;       // what the transcript shows as the answer
};

// Waits for the next event. A right click comes as Enter, and a line ends at its first blank unless `takesBlanks`.
ReceivedInput NextInput(bool takesBlanks);
// The next NextInput gives it again: for a prompt that ends on an input that belongs to the prompt it stands in.
void PutBackInput(ReceivedInput input);

// While it lives, prompts are answered from its events alone, and then with Esc.
class InputFeed {
public:
    explicit InputFeed(std::deque<InputEvent> events);
    InputFeed(const InputFeed&) = delete;
    ~InputFeed();

    static bool IsActive();
    bool IsUsedUp() const { return m_events.empty(); }
    bool RanDry() const { return m_ranDry; }
    InputEvent Take();
    void PutBack(InputEvent event) { m_events.push_front(std::move(event)); }

private:
    std::deque<InputEvent> m_events;
    InputFeed* m_outer;
    bool m_ranDry = false;
};

// Thrown at a command that goes on asking though it gets nothing but Esc.
struct EndlessPrompting {};

void RestartInput();
bool HasInputEnded();
// After CancelCommandThen, prompts get Esc until the command prompt has taken the action.
std::function<void()> TakeIdleAction();

// Plays the running script's next line, and ends the input after the last.
void PlayScriptLine();
// Stops a running script at its current line; otherwise only tells the user.
void RejectInput(const CString& reason);
