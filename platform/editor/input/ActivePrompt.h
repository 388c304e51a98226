#pragma once

#include "platform/editor/Prompts.h"
#include "platform/editor/Screen.h"
#include "platform/editor/input/InputQueue.h"
#include "platform/editor/input/Keywords.h"

// Shows a prompt for its own length; one that was waiting, as under a panel's button, comes back afterwards.
class ActivePrompt {
public:
    ActivePrompt(const CString& text, CursorShape shape);
    ActivePrompt(const ActivePrompt&) = delete;
    ~ActivePrompt();

    PromptDisplay& Display() const { return CurrentScreen().prompt; }
    void SetText(const CString& text);

    // Waits for the next event and moves the cursor with it. Under the crosshair its point is snapped.
    ReceivedInput Wait();
    // Adds the prompt and its answer to the transcript.
    void Echo(const ReceivedInput& input) const;
    ReceivedInput Next();  // both

    // The world point that was clicked or typed. It becomes the cursor's place and the base of the next "@".
    std::optional<AcGePoint3d> AcceptPoint(const ReceivedInput& input) const;

private:
    CString m_text;
    PromptDisplay m_outer;
};

// Tells the user that a prompt has no use for the event, in these words if it was typed.
void RefuseInput(const ReceivedInput& input, const CString& message);

struct ValueRequest {
    enum class Kind { Point, Angle, Distance, Real, Integer, Keyword };

    Kind kind = Kind::Point;
    std::optional<AcGePoint3d> base;  // in world coordinates
    int refused = 0;                  // RSG_ flags
    Keywords keywords;
};

struct ValueAnswer {
    int status = RTNORM;
    AcGePoint3d point;  // in world coordinates
    double number = 0;  // an angle is in radians from the X axis of the UCS
    int keyword = 0;
};

// What a point means as an answer to the request.
ValueAnswer AnswerAt(const AcGePoint3d& point, const ValueRequest& request);

// Handles one event. Nothing while the prompt goes on: after a move, or after bad input and its message.
std::optional<ValueAnswer> ReadValue(ActivePrompt& prompt, const ValueRequest& request);
