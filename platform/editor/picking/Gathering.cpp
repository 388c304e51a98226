#include "platform/editor/picking/Gathering.h"

#include "platform/editor/Display.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/picking/Queries.h"

namespace {

using Event = InputEvent::Kind;

// Dragged to the left it is a crossing.
AcDbObjectIdArray DragWindow(const AcGePoint3d& corner, const ResBufList& filter, const TypedAnswers& typed) {
    ActivePrompt prompt("指定对角点: ", CursorShape::PickBox);
    for (;;) {
        ReceivedInput input = prompt.Wait();
        const bool ended = prompt.AcceptPoint(input).has_value();
        const bool isText = !ended && input.kind == Event::Line && !input.text.IsEmpty();
        // What the program sends, as a hot key's Enter or a panel's Esc, is meant for the prompt under the window.
        if ((input.sent && input.kind != Event::Move) || (isText && typed.takes(input.text))) {
            PutBackInput(std::move(input));
            return {};
        }
        prompt.Echo(input);
        if (isText) {
            RefuseInput(input, typed.wanted);
            continue;
        }
        if (!ended && input.kind != Event::Move)
            return {};
        const AcGePoint3d& opposite = CurrentScreen().cursor;
        const SelectionBox window{{corner, opposite}, opposite.x < corner.x};
        if (ended)
            return SelectInArea({window.box, window.crossing}, filter);
        prompt.Display().selectionBox = window;
    }
}

AcDbObjectIdArray SelectInWindowOf(const InputEvent& event, const ResBufList& filter) {
    const AcGeMatrix3d frame = event.exact ? UcsToWcsMatrix() : AcGeMatrix3d();
    const AcGeMatrix3d toFrame = frame.inverse();
    return SelectInArea({{toFrame * event.point, toFrame * event.opposite}, event.kind == Event::Crossing, frame},
                        filter);
}

}  // namespace

void GatheredEntities::Add(const AcDbObjectIdArray& ids) {
    const bool first = m_entities.empty();
    m_entities.insert(ids);
    // Then the list is known to hold no id twice.
    if (EntitySet& highlighted = CurrentScreen().highlighted; first && highlighted.empty())
        highlighted.insert(m_entities);
    else
        highlighted.insert(ids);
}

void GatheredEntities::Remove(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId id : ids) {
        if (m_entities.erase(id))
            acedRedraw(id, RedrawMode::Unhighlight);
    }
}

// All at once: taking them out one by one costs a search in the set for each. Mostly nothing but these entities is
// highlighted, and then the highlight goes as a whole.
AcDbObjectIdArray GatheredEntities::Take() {
    EntitySet& highlighted = CurrentScreen().highlighted;
    if (highlighted.size() <= m_entities.size() &&
        (highlighted == m_entities ||
         std::ranges::all_of(highlighted.Ids(), [&](AcDbObjectId id) { return m_entities.contains(id); }))) {
        highlighted.clear();
    } else {
        for (const AcDbObjectId id : m_entities.Ids())
            acedRedraw(id, RedrawMode::Unhighlight);
    }
    return m_entities.Take();
}

std::optional<AcDbObjectIdArray> SelectionBy(const ReceivedInput& input, const ActivePrompt& prompt,
                                             const ResBufList& filter, bool picksOnly, const TypedAnswers& typed) {
    if (input.kind == Event::All || input.text.EqualsNoCase("ALL"))
        return SelectAll(filter);
    if (input.kind == Event::Window || input.kind == Event::Crossing)
        return SelectInWindowOf(input, filter);
    if (input.kind == Event::Entities)
        return Filtered(input.entities, filter);

    const std::optional<AcGePoint3d> point = prompt.AcceptPoint(input);
    if (!point)
        return std::nullopt;
    if (const AcDbObjectId picked = PickEntity(*point, filter))
        return AcDbObjectIdArray{picked};
    return picksOnly || input.kind == Event::Line ? AcDbObjectIdArray() : DragWindow(*point, filter, typed);
}
