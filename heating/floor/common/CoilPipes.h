#pragma once

#include "kernel/equipment/radiator/RadiatorParts.h"
#include "platform/hvac/floor/KyDbHvacCoilPipe.h"

// The pipes that the floor-heating commands make. None of them is in the drawing yet.

inline constexpr char kCoilMaterial[] = "耐热聚乙烯(PE-RT)";
inline constexpr char kLinkMaterial[] = "聚乙烯管(PE)";  // of bends, stubs and links

// The unit vector along which both leads leave the coil. A polygon's cannot always follow its first side.
inline AcGeVector3d LeadDirection(const KyDbHvacCoilPipe& coil) {
    if (coil.GetCoilPipeType() == CoilPipeType::Polygon && coil.IsValidArea())
        return -coil.path().segments.front().TangentAt(0);
    return -coil.GetDirection().perpVector();
}

inline AcGePoint3d HalfwayAlong(const AcDbCurve& pipe) {
    return pipe.path().MidPoint();
}

// Gives the pipe the system, and its layer there.
void PutInSystem(KyDbHvacPipe& pipe, const CString& name, SystemId system = SystemId::FloorHeating);

std::unique_ptr<KyDbHvacPipe> NewCoilPipe(const AcGePoint3d& start, const AcGePoint3d& end, const CString& systemName,
                                          const CString& material);

// Copies of a pipe: an ordinary one over another course, and a vertical one between two levels.
std::unique_ptr<KyDbHvacPipe> PieceLike(const KyDbHvacPipe& pipe, const CurveSegment& course);
std::unique_ptr<KyDbHvacPipe> LevelChangeLike(const KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to);

// An ordinary piece in the plan system of the pipe, with the material of links.
std::unique_ptr<KyDbHvacPipe> LinkLike(const KyDbHvacPipe& pipe, const CurveSegment& course);
