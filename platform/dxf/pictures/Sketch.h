/*
 * Holds what is drawn for an entity that is shown but not edited; the functions below add to a
 * sketch that the caller owns, and Draw sends it out.
 */
#pragma once

#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/dxf/tags/RecordTags.h"

namespace dxf {

// A picture, in world coordinates.
struct Sketch {
    std::vector<CurvePath> curves;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
    // The outlines of one element go to a single fill call.
    std::vector<std::vector<AcGePoint3dArray>> fills;
    EntityList parts;

    void AddCurve(const AcGePoint3dArray& points, bool closed = false);
    void Draw(AcGiWorldDraw& draw) const;
};

void SketchHatch(const Record& record, const TagList& body, Sketch& sketch);
void SketchDimension(const Record& record, const TagList& body, Sketch& sketch);
void SketchLeader(const Record& record, const TagList& body, Sketch& sketch);
void SketchMultiLeader(const Record& record, const TagList& body, Sketch& sketch);

}  // namespace dxf
