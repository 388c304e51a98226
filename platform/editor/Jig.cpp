/*
 * Runs drags in a loop that samples the cursor, applies the sample, shows the result and waits for
 * input. While drag() runs, m_drag points to the Drag on its stack: the acquire functions that a
 * sampler calls leave their request there and read their value from it. ReadValue then waits with
 * that request, and no answer from it means another round. acedDragGen does the same for entities
 * of the drawing, with a transform in place of the sampler.
 */
#include "platform/editor/Jig.h"

#include "kernel/containers/KyPushVar.h"
#include "platform/drawing/Open.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/input/ActivePrompt.h"

// The sampler says what it wants only by acquiring it, so each sample both gets an answer and shapes the request.
struct AcEdJig::Drag {
    ValueRequest request;
    std::optional<ValueAnswer> answer;  // nothing while the cursor is sampled

    // No answer yet counts as kNormal. Keyword indices start at 0, so index 2 gives kKW1 + 2,
    // which is kKW3.
    DragStatus Status() const {
        switch (answer ? answer->status : RTNORM) {
            case RTNORM: return kNormal;
            case RTNONE: return kNull;
            case RTKWORD: return static_cast<DragStatus>(kKW1 + answer->keyword);
            default: return kCancel;
        }
    }

    ValueAnswer Acquire(ValueRequest::Kind kind, const std::optional<AcGePoint3d>& base) {
        request.kind = kind;
        request.base = base;
        return answer ? *answer : AnswerAt(CurrentScreen().cursor, request);
    }

    DragStatus AcquireNumber(ValueRequest::Kind kind, const AcGePoint3d& base, double& result) {
        if (const ValueAnswer value = Acquire(kind, base); value.status == RTNORM)
            result = value.number;
        return Status();
    }
};

AcEdJig::DragStatus AcEdJig::drag() {
    Drag drag;
    const KyPushVar<Drag*> current(&m_drag, &drag);
    ActivePrompt prompt(m_prompt, CursorShape::Crosshair);
    for (bool starting = true;; starting = false) {
        const DragStatus status = Sample(drag);
        if (status != kNormal && status != kNoChange)
            return status;
        // kNoChange saves an update while the cursor moves, but the first round and the accepted
        // input update regardless, so the entity ends up at the final value.
        if (status == kNormal || starting || drag.answer)
            update();
        if (drag.answer)
            return kNormal;

        // Prompt text and keywords are passed on anew in each round, since the sampler may have
        // set others.
        prompt.SetText(m_prompt);
        if (const AcDbEntity* shown = entity())
            prompt.Display().preview.push_back(shown);
        drag.request.keywords = m_keywords;
        drag.answer = ReadValue(prompt, drag.request);
        // The sampler may replace the entity, and show a message box meanwhile.
        prompt.Display().preview.clear();
    }
}

// Enter, Esc and keywords end the drag whatever the sampler makes of them.
AcEdJig::DragStatus AcEdJig::Sample(Drag& drag) {
    // The sampler runs even when its result is about to be overruled, so it can still react to
    // Enter, Esc or a keyword.
    const DragStatus sampled = sampler();
    return drag.Status() == kNormal ? sampled : drag.Status();
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& result, const std::optional<AcGePoint3d>& base) {
    if (const ValueAnswer value = m_drag->Acquire(ValueRequest::Kind::Point, base); value.status == RTNORM)
        result = m_controls & kAccept3dCoordinates ? value.point : UcsToWcs(WcsToUcs(value.point).inPlan());
    return m_drag->Status();
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& radians, const AcGePoint3d& base) {
    return m_drag->AcquireNumber(ValueRequest::Kind::Angle, base, radians);
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& base) {
    return m_drag->AcquireNumber(ValueRequest::Kind::Distance, base, distance);
}

int acedDragGen(const AcDbObjectIdArray& entities, const CString& text,
                const std::function<AcGeMatrix3d(const AcGePoint3d&)>& place, AcGePoint3d& result,
                const std::optional<AcGePoint3d>& base) {
    ActivePrompt prompt(text, CursorShape::Crosshair);
    for (const AcDbObjectId id : entities) {
        if (const auto* entity = Peek<AcDbEntity>(id))
            prompt.Display().preview.push_back(entity);
    }
    // The caller's base is in the UCS, the request's in world coordinates.
    const ValueRequest request{.base = base ? std::optional(UcsToWcs(*base)) : std::nullopt};
    std::optional<ValueAnswer> answer;
    while (!answer) {
        prompt.Display().previewTransform = place(acedGrRead());
        answer = ReadValue(prompt, request);
    }
    if (answer->status == RTNORM) {
        result = WcsToUcs(answer->point);
        // The accepted point may differ from the last cursor point, so `place` is called once more
        // for what it records; the matrix is no longer needed.
        place(result);
    }
    return answer->status;
}
