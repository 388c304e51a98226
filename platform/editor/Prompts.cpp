/*
 * Asks the user for one value at a time and reports how the prompt ended. acedInitGet stores flags
 * and keywords that the next prompt takes away with it. Points, numbers and keywords go through
 * Ask, which repeats ReadValue until there is an answer; strings and entity picks read the raw
 * input in loops of their own. Both ways leave an accepted keyword in g_lastKeyword, where
 * acedGetInput finds it.
 */
#include "platform/editor/Prompts.h"

#include <utility>

#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/input/ActivePrompt.h"

namespace {

using Event = InputEvent::Kind;
using Kind = ValueRequest::Kind;

ValueRequest g_nextRequest;
CString g_lastKeyword;

// Leaves an empty request behind, so the flags and keywords of one acedInitGet cannot reach a
// second prompt.
ValueRequest TakeRequest() {
    return std::exchange(g_nextRequest, {});
}

bool AcceptKeyword(const CString& text, const Keywords& keywords) {
    const std::optional<int> keyword = keywords.Find(text);
    if (keyword)
        g_lastKeyword = keywords.Name(*keyword);
    return keyword.has_value();
}

// ReadValue works in world coordinates, so the base is converted on the way in; a point in the
// answer is still in world coordinates and is converted by acedGetPoint.
ValueAnswer Ask(Kind kind, const CString& text, const std::optional<AcGePoint3d>& base = {}) {
    ValueRequest request = TakeRequest();
    request.kind = kind;
    if (base)
        request.base = UcsToWcs(*base);
    ActivePrompt prompt(text, CursorShape::Crosshair);
    std::optional<ValueAnswer> answer;
    while (!answer)
        answer = ReadValue(prompt, request);
    if (answer->status == RTKWORD)
        g_lastKeyword = request.keywords.Name(answer->keyword);
    return *answer;
}

template <class Number>
int DeliverNumber(const ValueAnswer& answer, Number& result) {
    if (answer.status == RTNORM)
        result = static_cast<Number>(answer.number);
    return answer.status;
}

}  // namespace

void acedInitGet(int flags, const CString& keywords) {
    g_nextRequest = {.refused = flags, .keywords = keywords};
}

// A prompt that ends without a keyword does not clear the text, so it tells something new only
// straight after RTKWORD.
CString acedGetInput() {
    return g_lastKeyword;
}

int acedGetPoint(const std::optional<AcGePoint3d>& base, const CString& prompt, AcGePoint3d& result) {
    const ValueAnswer answer = Ask(Kind::Point, prompt, base);
    if (answer.status == RTNORM)
        result = WcsToUcs(answer.point);
    return answer.status;
}

int acedGetAngle(const std::optional<AcGePoint3d>& base, const CString& prompt, double& radians) {
    return DeliverNumber(Ask(Kind::Angle, prompt, base), radians);
}

int acedGetDist(const std::optional<AcGePoint3d>& base, const CString& prompt, double& result) {
    return DeliverNumber(Ask(Kind::Distance, prompt, base), result);
}

int acedGetReal(const CString& prompt, double& result) {
    return DeliverNumber(Ask(Kind::Real, prompt), result);
}

int acedGetInt(const CString& prompt, int& result) {
    return DeliverNumber(Ask(Kind::Integer, prompt), result);
}

// Here a keyword is the wanted value, so RTKWORD becomes RTNORM. With any other status `result`
// keeps what the caller put in, which KyPtAskYesNo uses for its default.
int acedGetKword(const CString& prompt, CString& result) {
    const int status = Ask(Kind::Keyword, prompt).status;
    if (status != RTKWORD)
        return status;
    result = g_lastKeyword;
    return RTNORM;
}

int acedGetString(bool allowBlanks, const CString& text, CString& result) {
    const ValueRequest request = TakeRequest();
    ActivePrompt prompt(text, CursorShape::Crosshair);
    prompt.Display().takesBlanks = allowBlanks;
    for (;;) {
        const ReceivedInput input = prompt.Next();
        if (input.kind == Event::Escape)
            return RTCAN;
        // Text is the only answer; a click or window is refused and the wait goes on.
        if (input.kind != Event::Line) {
            RefuseInput(input, "需要文字。");
        } else if (AcceptKeyword(input.text, request.keywords)) {
            return RTKWORD;
        } else {
            result = input.text;
            return RTNORM;
        }
    }
}

int acedEntSel(const CString& text, AcDbObjectId& entity, AcGePoint3d& pickPoint) {
    const ValueRequest request = TakeRequest();
    ActivePrompt prompt(text, CursorShape::PickBox);
    prompt.Display().hotKeys = request.keywords.HotKeys();
    prompt.Display().keywords = request.keywords;
    for (;;) {
        const ReceivedInput input = prompt.Next();
        if (input.kind == Event::Escape)
            return RTCAN;
        if (input.kind == Event::Line && input.text.IsEmpty())
            return RTNONE;
        // Keywords are tried before AcceptPoint, so text that matches one is never taken for a
        // point.
        if (AcceptKeyword(input.text, request.keywords))
            return RTKWORD;

        const std::optional<AcGePoint3d> point = prompt.AcceptPoint(input);
        if (!point && input.entities.empty()) {
            RefuseInput(input, "需要拾取一个对象。");
            continue;
        }
        const AcDbObjectId picked = point ? PickEntity(*point) : input.entities.front();
        // A point with nothing under it ends the prompt instead of asking again; the caller
        // decides whether to repeat.
        if (!picked.isLive())
            return RTERROR;
        entity = picked;
        // Input that brought entities instead of a point has no pick point of its own, so the
        // cursor's place stands in for it.
        pickPoint = acedGrRead();
        return RTNORM;
    }
}

std::optional<bool> KyPtAskYesNo(const CString& question, bool byDefault) {
    CString answer = byDefault ? "Yes" : "No";
    // Names after the "_" pair up with those before it by position: 是 is the third, and so is the
    // second "Yes". Either language thus ends as "Yes" or "No", and the comparison below needs no
    // other spelling.
    acedInitGet(0, "Yes No 是 否 _ Yes No Yes No");
    if (acedGetKword(Format("%s [是(Y)/否(N)] <%s>: ", question, answer.Left(1)), answer) == RTCAN)
        return std::nullopt;
    return answer == "Yes";
}

AcGePoint3d acedGrRead() {
    return WcsToUcs(CurrentScreen().cursor);
}
