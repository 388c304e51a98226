/*
 * Shows prompts, waits at them and turns the input into points, numbers or keywords. ReadValue
 * handles one round: it fills the display, lets Next wait and echo, tries the input as a point,
 * then as a line of text, and checks a number against the refused flags. An empty result asks the
 * caller for another round on the same prompt. Prompts share the one display of CurrentScreen()
 * and cover each other, so the inner one must be destroyed first.
 */
#include "platform/editor/input/ActivePrompt.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/input/Coordinates.h"
#include "platform/editor/input/Transcript.h"
#include "platform/editor/picking/Snap.h"

namespace {

using Event = InputEvent::Kind;
using Kind = ValueRequest::Kind;

// The base of a typed "@" at prompts that have no rubber band base; it outlives the prompt that
// set it.
AcGePoint3d g_lastPoint;

// An exact double click is no click: Wait does not move the cursor to it, AcceptPoint gives no
// point, and ReadValue refuses it.
bool IsClick(const InputEvent& event) {
    return event.kind == Event::Click || (event.kind == Event::DoubleClick && !event.exact);
}

CString AnswerText(const ReceivedInput& input) {
    switch (input.kind) {
        case Event::Escape: return "*取消*";
        case Event::Click:
        case Event::DoubleClick: return PointText(input.point);
        case Event::Window:
        case Event::Crossing: return PointText(input.point) + " " + PointText(input.opposite);
        case Event::All: return "ALL";
        default: return input.echo;
    }
}

bool TakesPoints(Kind kind) {
    return kind == Kind::Point || kind == Kind::Angle || kind == Kind::Distance;
}

const char* WhatIsWanted(Kind kind) {
    switch (kind) {
        case Kind::Point: return "需要点或选项关键字。";
        case Kind::Angle: return "需要角度或第二点。";
        case Kind::Distance: return "需要距离或第二点。";
        case Kind::Real: return "需要数值。";
        case Kind::Integer: return "需要整数。";
        case Kind::Keyword: break;
    }
    return "无效的选项关键字。";
}

// A length typed at a point prompt is laid off from the base point towards the cursor.
std::optional<ValueAnswer> AnswerToLength(double length, const ValueRequest& request) {
    const AcGeVector3d direction = request.base ? (CurrentScreen().cursor - *request.base).inPlan() : AcGeVector3d();
    // Without a base, or with the cursor on it, there is no direction to normalise, so the number
    // is refused.
    if (direction.isZeroLength())
        return std::nullopt;
    // With the base at 10,0 and the cursor at 10,50, a typed 20 gives the point 10,20.
    g_lastPoint = CurrentScreen().cursor = *request.base + direction.normal() * length;
    return ValueAnswer{.point = g_lastPoint};
}

std::optional<ValueAnswer> AnswerToNumber(const CString& text, const ValueRequest& request) {
    const std::optional<double> number = ParseNumber(text);
    if (!number || request.kind == Kind::Keyword || (request.kind == Kind::Integer && !ParseInt(text)))
        return std::nullopt;
    if (request.kind == Kind::Point)
        return AnswerToLength(*number, request);
    return ValueAnswer{.number = request.kind == Kind::Angle ? GetStdAngle(ToRadians(*number)) : *number};
}

const char* Objection(double number, int refused) {
    if (number == 0 && (refused & RSG_NOZERO))
        return "值不能为零。";
    return number < 0 && (refused & RSG_NONEG) ? "值不能为负。" : nullptr;
}

std::optional<ValueAnswer> AnswerToLine(const CString& text, const ValueRequest& request) {
    if (text.IsEmpty())
        return request.refused & RSG_NONULL ? std::nullopt : std::optional(ValueAnswer{RTNONE});
    // Keywords go before numbers, so a keyword spelt like a number wins.
    if (const std::optional<int> keyword = request.keywords.Find(text))
        return ValueAnswer{.status = RTKWORD, .keyword = *keyword};
    return AnswerToNumber(text, request);
}

}  // namespace

ActivePrompt::ActivePrompt(const CString& text, CursorShape shape)
    : m_outer(std::exchange(Display(), {.cursorShape = shape})) {
    SetText(text);
}

// A dialog that asked for the input goes on without waiting anew: the window must not keep showing this prompt.
ActivePrompt::~ActivePrompt() {
    Display() = std::move(m_outer);
    NotifyScreenChanged();
}

void ActivePrompt::SetText(const CString& text) {
    // Inner line breaks stay in m_text for the transcript; only the display gets blanks in their
    // place.
    m_text = CString(text).TrimLeft("\r\n");
    Display().text = m_text.IsEmpty() ? " " : m_text;
    Display().text.Replace("\n", " ");
}

ReceivedInput ActivePrompt::Wait() {
    ReceivedInput input = NextInput(Display().takesBlanks);
    if (input.kind != Event::Move && !IsClick(input))
        return input;
    // Cleared for exact points too, so that no snap from an earlier cursor place remains.
    Display().snap.reset();
    if (!input.exact && Display().cursorShape == CursorShape::Crosshair) {
        const std::optional<AcGePoint3d>& base = Display().rubberBandBase;
        Display().snap = FindSnap(input.point, base);
        input.point = Display().snap ? Display().snap->point : PlaceInUcs(input.point, base);
    }
    CurrentScreen().cursor = input.point;
    CurrentScreen().cursorIsExact = input.exact || Display().snap;
    return input;
}

void ActivePrompt::Echo(const ReceivedInput& input) const {
    if (input.kind == Event::Move)
        return;
    const CString answer = AnswerText(input);
    EchoLine(m_text + (answer.IsEmpty() || m_text.EndsWith(" ") ? "" : " ") + answer);
}

ReceivedInput ActivePrompt::Next() {
    ReceivedInput input = Wait();
    // Echoed before the answer is checked, so refused input shows in the transcript as well. Wait
    // must come first, as it puts the snapped point into the input.
    Echo(input);
    return input;
}

std::optional<AcGePoint3d> ActivePrompt::AcceptPoint(const ReceivedInput& input) const {
    std::optional<AcGePoint3d> point;
    if (IsClick(input))
        point = input.point;
    else if (input.kind == Event::Line)
        point = ParsePoint(input.text, Display().rubberBandBase.value_or(g_lastPoint));
    if (point) {
        g_lastPoint = CurrentScreen().cursor = *point;
        CurrentScreen().cursorIsExact |= input.kind == Event::Line;
    }
    return point;
}

// A click, window or the like that is not exact is passed over in silence.
void RefuseInput(const ReceivedInput& input, const CString& message) {
    if (input.kind == Event::Line || input.kind == Event::Entities)
        PrintLine(message);
    else if (input.kind != Event::Move && input.exact)
        RejectInput("当前提示不接受此输入: " + CurrentScreen().prompt.text);
}

ValueAnswer AnswerAt(const AcGePoint3d& point, const ValueRequest& request) {
    // Without a base the offset is zero, and so is the number.
    const AcGeVector3d offset = WcsToUcs(point - request.base.value_or(point)).inPlan();
    return {RTNORM, point, request.kind == Kind::Angle ? offset.angle() : offset.length()};
}

std::optional<ValueAnswer> ReadValue(ActivePrompt& prompt, const ValueRequest& request) {
    prompt.Display().rubberBandBase = request.base;
    // Set anew for each event, because OfferKey empties hotKeys once a key has answered.
    prompt.Display().hotKeys = request.keywords.HotKeys();
    prompt.Display().keywords = request.keywords;
    const ReceivedInput input = prompt.Next();
    if (input.kind == Event::Escape)
        return ValueAnswer{RTCAN};

    std::optional<ValueAnswer> answer;
    // A typed 10,20 is a point here, while a plain 10 is none and goes on to AnswerToLine.
    if (const auto point = TakesPoints(request.kind) ? prompt.AcceptPoint(input) : std::nullopt) {
        // An angle or distance without a base needs two points. The first becomes the base of a
        // nested prompt, so the recursion goes one level deep. There an empty Enter is refused,
        // Esc ends the loop with RTCAN, and the outer request's keywords do not apply.
        if (request.kind != Kind::Point && !request.base) {
            ActivePrompt second("指定第二点: ", CursorShape::Crosshair);
            while (!answer)
                answer = ReadValue(second, {request.kind, point, request.refused | RSG_NONULL});
            return answer;
        }
        answer = AnswerAt(*point, request);
    } else if (input.kind == Event::Line) {
        answer = AnswerToLine(input.text, request);
    }

    // Objection is not heeded for points, whose number is at most a distance from the base, nor
    // for keywords and Enter, whose number stays 0.
    if (!answer) {
        RefuseInput(input, WhatIsWanted(request.kind));
    } else if (const char* objection = Objection(answer->number, request.refused);
               objection && answer->status == RTNORM && request.kind != Kind::Point) {
        PrintLine(objection);
        answer.reset();
    }
    return answer;
}
