/*
 * Drags label parts that the caller owns, without adding them to the drawing. For each new point
 * the jig runs the caller's layout function, which refreshes the list, and then draws that list
 * through a preview entity. List and captured variables must therefore outlive the drag.
 */
#include "tools/label/common/LabelJig.h"

#include "kernel/containers/KyPushVar.h"
#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/drawing/KyDbEntity.h"
#include "tools/label/common/CNTLabelPipe.h"

namespace {

// Shows a list that someone else keeps.
class LabelPreview : public KyDbEntity {
    DB_CLASS(LabelPreview)

    const EntityList* m_parts = nullptr;

    void Explode2d(EntityList& parts) const override {
        // Hands out clones, because the list keeps its own parts.
        for (const auto& part : *m_parts)
            parts.push_back(part->clone());
    }
    void worldDraw(AcGiWorldDraw& draw) const override {
        for (const auto& part : *m_parts)
            draw.entity(*part);
    }
};

DB_DEFINE_BASE_CLASS(LabelPreview, KyDbEntity)

}  // namespace

KeyedDrag LabelJig::Drag(const CString& prompt, const EntityList& shown, Layout layOut, const CString& keywords,
                         const CString& hotKeys) {
    LabelPreview preview;
    preview.m_parts = &shown;
    // The preview lives on the stack, so the pointer to it is put back when the drag ends, however
    // it ends.
    const KyPushVar<AcDbEntity*> showing(&m_preview, &preview);
    m_layOut = std::move(layOut);
    return DragWithKeys(*this, prompt, keywords, hotKeys);
}

bool LabelJig::DragWithDirection(const EntityList& shown, const Layout& layOut, bool& reversed) {
    // Flips the flag between two drags. The layout function has to capture `reversed` by reference
    // to show the new direction.
    for (;; reversed = !reversed) {
        const KeyedDrag answer = Drag("\n指定标注位置或 [切换方向(S)] <确定>:", shown, layOut, "S", "S");
        if (answer.key != "S")
            return answer.status == kNormal;
    }
}

void LabelJig::ForEachPickedPipe(const CString& prompt, const std::function<void(AcDbObjectId)>& label) {
    const ResBufList filter = {{AcDb::kDxfStart, kAllPipeTypes}};
    // Any result other than a picked entity ends the loop, a cancel included.
    for (AcDbObjectId id; OrvoSelect::GetInstance()->SelectEntity(prompt, id, filter) == SelectStatus::Normal;)
        label(id);
}

bool LabelJig::update() {
    // m_point has been set by sampler() by now, so the layout works with the newest position.
    m_layOut();
    return true;
}
