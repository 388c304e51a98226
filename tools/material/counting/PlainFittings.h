#pragma once

#include "platform/drawing/entities/AcDbBlockReference.h"
#include "platform/geometry/CurveSegment.h"
#include "tools/material/counting/Tally.h"

// Line-drawn plans have no fitting entities: their fittings follow from how the pipes meet.

inline constexpr double kLevelTolerance = 0.001;  // m

inline constexpr char kRightElbow[] = "90度弯头";
inline constexpr char kTee[] = "三通";

// One straight piece of a plain pipe.
struct PipeLine {
    AcGePoint3d start;
    AcGePoint3d end;
    CString size;  // "DN25"
    bool inDiagram = false;
    AcDbObjectId riserGroup;  // a riser group counts the fittings among its own pipes

    bool EndsAt(const AcGePoint3d& point) const { return start.isEqualTo(point) || end.isEqualTo(point); }
    bool Touches(const AcGePoint3d& point) const {
        return CurveSegment::Line(start, end).ClosestPoint(point).isEqualTo(point);
    }
};

// An elbow, tee or cross; nothing for any other number of arms.
void AddJunction(Tally& tally, int arms, const CString& size);
// Nothing when the sizes are equal.
void AddReducer(Tally& tally, const CString& size, const CString& otherSize);

// The lines, polylines and arcs that reach the block and run through its insertion point, or would if extended.
AcDbObjectIdArray GetPipesThroughBlock(const AcDbBlockReference& block);

// Where pipes meet the blocks of risers, and where lines meet elsewhere.
void CountJunctionFittings(const AcDbObjectIdArray& risers, const std::vector<PipeLine>& lines, Tally& tally);
