#pragma once

#include "platform/hvac/core/KyHvacEntProperty.h"

// Parts for the pictures of HVAC entities. Widths are in drawing units.
namespace Picture {

// A polyline when it has a width, else lines and arcs. Segments that have no length in plan are left out.
void AddPath(EntityList& parts, const CurvePath& path, double width = 0, const KyHvacEntProperty& looks = {});
void AddLine(EntityList& parts, const AcGePoint3d& from, const AcGePoint3d& to, double width = 0,
             const KyHvacEntProperty& looks = {});
// A line of the given length across the direction, with its middle at the point.
void AddCrossLine(EntityList& parts, const AcGePoint3d& point, const AcGeVector3d& direction, double length,
                  const KyHvacEntProperty& looks = {});
void AddPolygon(EntityList& parts, const AcGePoint3dArray& corners, double width = 0);
void AddCircle(EntityList& parts, const AcGePoint3d& center, double radius, double width = 0);

// The two sides of a band of this width along the path: one path for each segment and side.
std::vector<CurvePath> Edges(const CurvePath& axis, double width);

// The corners around a centre, counter-clockwise. The length lies along the unit vector.
AcGePoint3dArray Rectangle(const AcGePoint3d& center, const AcGeVector3d& along, double length, double width);

// Adds the block with the middle of its extents at the centre, stretched to the size. A width of 0 keeps its
// proportions. Mirroring exchanges its two sides along the length. False for a missing or empty block.
bool AddFittedBlock(EntityList& parts, AcDbObjectId block, const AcGePoint3d& center, double angle, double length,
                    double width, bool mirrored = false);

}  // namespace Picture
