/*
 * Provides the entity with which the tests try out how custom fields are stored, drawn and moved.
 */
#pragma once

#include "platform/drawing/Entities.h"
#include "platform/drawing/KyDbEntity.h"

// A custom entity with a field of each kind: a line, and its block if it has one.
class Marker : public KyDbEntity {
    DB_CLASS(Marker)

    AcGePoint3d start, end{1000, 0};
    double size = 0;
    CString note;
    AcDbObjectId partner, block;
    std::vector<int> numbers;

    // A member that is not named here is not part of the entity's stored fields. The call to the
    // base class adds the inherited ones.
    void VisitFields(FieldTable& fields) override {
        KyDbEntity::VisitFields(fields);
        fields("start", start)("end", end)("size", size)("note", note)("partner", partner)("block", block)("numbers",
                                                                                                           numbers);
    }

    void Explode2d(EntityList& parts) const override {
        parts.push_back(std::make_unique<AcDbLine>(start, end));
        parts.back()->setTraits({.layer = "轴线"});
        // A null block adds no part, so a marker without one is just its line.
        if (block)
            parts.push_back(std::make_unique<AcDbBlockReference>(start, block));
    }

    // The block reference needs no step of its own, as Explode2d places it at `start` each time.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override {
        Set(start, matrix * start);
        end = matrix * end;
        return Acad::eOk;
    }
};
