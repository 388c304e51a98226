#pragma once

#include <vector>

// How densely the pipe lies along one side of a rectangular coil.
struct SCoilPipeBdData {
    bool haveBoundary = true;
    double boundary = 1;    // the depth of the boundary zone, m
    double spaceOut = 200;  // the pitch inside that zone, mm
    double spaceIn = 200;   // the pitch beyond it, mm

    void VisitFields(class FieldTable& fields);
    bool operator==(const SCoilPipeBdData&) const = default;
};

// The places of parallel runs between two opposite walls, as distances from the first wall.
using Lanes = std::vector<double>;

// The runs keep their pitch from either wall inwards. Their number is even, since the pipe must come back; what the
// width then leaves over or lacks is shared by as few gaps in the middle as can take it, growing at most by the
// factor `widest`. Empty when two runs do not fit or a pitch is not positive.
Lanes SpreadLanes(double width, double wallDistance, const SCoilPipeBdData& first, const SCoilPipeBdData& second,
                  double widest);
