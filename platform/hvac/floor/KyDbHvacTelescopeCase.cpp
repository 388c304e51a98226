/*
 * Rebuilds the sleeves of a joint by erasing those attached to it and cutting its line with the
 * floor heating pipes in its search box. Each crossing yields a clone of the joint, turned into a
 * sleeve and appended beside it. Nothing here calls the refresh, so a moved pipe keeps its old
 * sleeves until a caller asks.
 */
#include "platform/hvac/floor/KyDbHvacTelescopeCase.h"

#include "platform/drawing/AcDbDatabase.h"
#include "platform/hvac/core/Picture.h"
#include "platform/hvac/floor/KyDbHvacCoilPipe.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

DB_DEFINE_CLASS(KyDbHvacTelescopeCase, KyDbPipeAttachEntity, KyDbHvacTelescopeCase::kDxfName)

void KyDbHvacTelescopeCase::RefreshTelescopeCase() {
    if (m_type != TelescopeType::Joint || !database())
        return;
    // The old sleeves go first, or each refresh would lay a second set over them.
    for (AcDbObjectId id : GetAttachObjectId()) {
        if (const auto sleeve = OpenForUpkeep<KyDbHvacTelescopeCase>(id))
            sleeve->erase();
    }
    AcGePoint3dArray sleeved;
    for (AcDbObjectId id : database()->entitiesInBox(GetFindExtents2d())) {
        // A vertical pipe is a point in plan, with no direction there for a sleeve to take.
        const auto* pipe = Peek<KyDbHvacPipe>(id);
        if (const auto* coil = Peek<KyDbHvacCoilPipe>(id))
            AddSleeves(coil->path(), coil->GetDiameter(), sleeved);
        else if (pipe && pipe->GetSystemId() == SystemId::FloorHeating && !pipe->IsVertical())
            AddSleeves(pipe->path(), pipe->GetDiameter(), sleeved);
    }
}

// Two pipes that meet on the joint share one sleeve.
void KyDbHvacTelescopeCase::AddSleeves(const CurvePath& pipe, double diameter, AcGePoint3dArray& sleeved) const {
    for (const AcGePoint3d& point : Intersect(pipe, path(), AcDb::kOnBothOperands, AcGePlane::kXYPlane)) {
        if (std::ranges::any_of(sleeved, [&](const AcGePoint3d& other) { return other.Equal3d(point); }))
            continue;
        sleeved.push_back(point);
        const AcGeVector3d half = pipe.TangentAt(pipe.ClosestParam(point)) * (m_length / 2);
        // The clone brings the joint's width, thickness and length; what is set below makes it a
        // sleeve. At a length of 50 its ends lie 25 to either side of the crossing, along the
        // pipe.
        auto sleeve = clone();
        sleeve->m_type = TelescopeType::Sleeve;
        sleeve->m_start = point - half;
        sleeve->m_end = point + half;
        sleeve->m_diameter = diameter;
        sleeve->SetLocation(point);
        sleeve->Attach(objectId(), point);
        database()->append(std::move(sleeve), ownerId());
    }
}

void KyDbHvacTelescopeCase::Explode2d(EntityList& parts) const {
    if (m_type == TelescopeType::Joint)
        return Picture::AddPath(parts, path());
    // The ends give only the direction; the place comes from the location and the size from the
    // measures.
    const AcGeVector3d along = (m_end - m_start).inPlan().normal();
    Picture::AddPolygon(parts, Picture::Rectangle(GetLocation(), along, m_length, m_width), m_thickness);
}

void KyDbHvacTelescopeCase::VisitFields(FieldTable& fields) {
    KyDbPipeAttachEntity::VisitFields(fields);
    fields("type", m_type)("start", m_start)("end", m_end);
    fields("width", m_width)("thickness", m_thickness)("length", m_length)("diameter", m_diameter);
}

Acad::ErrorStatus KyDbHvacTelescopeCase::transformBy(const AcGeMatrix3d& matrix) {
    SetStartPoint(matrix * m_start);
    SetEndPoint(matrix * m_end);
    return KyDbPipeAttachEntity::transformBy(matrix);
}
