#pragma once

#include "platform/drawing/Entities.h"
#include "platform/drawing/KyDbEntity.h"

// The line of an outline along which the user draws.
enum class DrawnLine { LeftEdge, RightEdge, Centre };

// The preview of one segment of a trench or a pool: the drawn line, the edges and the length.
class OrvoHhDrawAuxiliaryGraph : public KyDbEntity {
    DB_CLASS(OrvoHhDrawAuxiliaryGraph)

    void Span(const AcGePoint3d& from, const AcGePoint3d& to, double width);
    std::unique_ptr<AcDbPolyline> ToPolyline(bool left) const;
    void Explode2d(EntityList& parts) const override;

    DrawnLine m_mode = DrawnLine::Centre;
    EntityTraits m_edgeTraits;
    CString m_dashes;  // the linetype of the drawn line

private:
    std::unique_ptr<AcDbText> LengthText() const;

    CurveSegment m_left, m_right, m_drawn;
};
