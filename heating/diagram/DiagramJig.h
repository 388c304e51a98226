#pragma once

#include "platform/drawing/KyDbEntity.h"
#include "platform/editor/Jig.h"

// Entities that are not in the drawing yet, shown at an offset.
class DiagramPreview : public KyDbEntity {
    DB_CLASS(DiagramPreview)

    void Explode2d(EntityList& parts) const override;

    const EntityList* m_entities = nullptr;
    AcGeMatrix3d m_placement;
};

// Drags a diagram by its origin, and adds it to the drawing at z = 0.
class DiagramJig : public PelkEdJig {
public:
    // The diagram may change during the drag.
    explicit DiagramJig(const EntityList& diagram) { m_preview.m_entities = &diagram; }

    // False when the user gives no point.
    bool Drag(const CString& prompt);
    AcDbObjectIdArray Commit() const;

private:
    DragStatus sampler() override { return acquirePoint(m_cursor); }
    bool Update() override;
    AcDbEntity* entity() const override { return const_cast<DiagramPreview*>(&m_preview); }

    DiagramPreview m_preview;
    AcGePoint3d m_cursor;
};
