/*
 * Lets the user choose entities. acedSSGet starts from what was selected beforehand and, if that
 * yields nothing, has Gather prompt until Enter or Esc, or for one answer only. Gather tries an
 * input as a keyword first, then as a switch between adding and removing, and last as a selection,
 * whose ids go into or out of the gathered set.
 */
#include "platform/editor/Selection.h"

#include "platform/editor/input/Transcript.h"
#include "platform/editor/picking/Gathering.h"
#include "platform/editor/picking/Preselection.h"
#include "platform/editor/picking/Queries.h"

namespace {

using Event = InputEvent::Kind;

CString PromptText(const SelectionPrompt& request, bool removing) {
    if (removing)
        return request.removePrompt.IsEmpty() ? "移除对象: " : request.removePrompt;
    return request.prompt.IsEmpty() ? "选择对象: " : request.prompt;
}

// False when the user cancels.
bool Gather(const SelectionPrompt& request, const ResBufList& filter, GatheredEntities& gathered) {
    const Keywords keywords(request.keywords);
    // A single pick has nothing to add to or remove from, so the two words are not recognised
    // there.
    const Keywords modes(request.single ? "" : "Add Remove");
    const TypedAnswers typed{
        [&](const CString& text) { return keywords.Find(text) || modes.Find(text) || text.EqualsNoCase("ALL"); },
        "需要对角点、选项关键字或 ALL。"};
    ActivePrompt prompt(PromptText(request, false), CursorShape::PickBox);
    prompt.Display().keywords = keywords;
    for (bool removing = false;;) {
        const ReceivedInput input = prompt.Next();
        if (input.kind == Event::Escape)
            return false;
        if (input.kind == Event::Line && input.text.IsEmpty())
            return true;

        // The caller's keywords come before Add and Remove, so they win where both match.
        if (const std::optional<int> keyword = keywords.Find(input.text)) {
            if (request.onKeyword)
                request.onKeyword(keywords.Name(*keyword));
        } else if (const std::optional<int> mode = modes.Find(input.text)) {
            // The mode holds for the following inputs until the other word is typed.
            removing = modes.Name(*mode) == "Remove";
            prompt.SetText(PromptText(request, removing));
        } else if (const std::optional<AcDbObjectIdArray> found =
                       SelectionBy(input, prompt, filter, request.single, typed)) {
            removing ? gathered.Remove(*found) : gathered.Add(*found);
            if (!request.single)
                EchoLine(Format("找到 %d 个，总计 %d 个", found->size(), gathered.Ids().size()));
        } else {
            RefuseInput(input, "需要点、窗口或 ALL。");
            // Refused input must not reach the exit below, or a single pick would end without an
            // answer. A keyword does reach it, after onKeyword has run.
            continue;
        }
        if (request.single)
            return true;
    }
}

}  // namespace

int acedSSGet(const SelectionPrompt& request, const ResBufList& filter, AcDbObjectIdArray& result) {
    // While input is fed in, the preselection is not even taken. Otherwise a filter that leaves
    // none of it brings up the prompt.
    result = InputFeed::IsActive() ? AcDbObjectIdArray() : Filtered(TakePreselection(), filter);
    if (result.empty()) {
        GatheredEntities gathered;
        if (!Gather(request, filter, gathered))
            return RTCAN;
        // A panel may have erased some meanwhile.
        result = Filtered(gathered.Take(), {});
    }
    return result.empty() ? RTERROR : RTNORM;
}
