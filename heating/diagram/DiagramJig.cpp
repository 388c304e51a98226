/*
 * Shows borrowed entities at the cursor during a drag, and then clones them into the drawing.
 * Update sets the one placement that both the preview and Commit use, so a diagram lands where it
 * was last shown.
 */
#include "heating/diagram/DiagramJig.h"

#include "heating/common/Cloning.h"

DB_DEFINE_BASE_CLASS(DiagramPreview, KyDbEntity)

void DiagramPreview::Explode2d(EntityList& parts) const {
    // Clones are moved, never the source: otherwise the offsets would add up with each redraw.
    for (const auto& entity : *m_entities)
        parts.emplace_back(entity->clone())->transformBy(m_placement);
}

bool DiagramJig::Drag(const CString& prompt) {
    setDispPrompt(prompt);
    return drag() == kNormal;
}

bool DiagramJig::Update() {
    m_preview.m_placement = AcGeMatrix3d::translation(m_cursor.inPlan().asVector());
    return true;
}

AcDbObjectIdArray DiagramJig::Commit() const {
    return CloneEntitiesToDatabase(*m_preview.m_entities, WorkingDatabase(), m_preview.m_placement);
}
