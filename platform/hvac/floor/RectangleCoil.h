#pragma once

#include "platform/hvac/floor/CoilCourse.h"
#include "platform/hvac/floor/Lanes.h"

// The numbers are stored in drawings and in the history.
enum class CoilPattern {
    Spiral,         // counterflow, with a straight link in the centre
    SlantedSpiral,  // the same with a slanted link, which widens the two bends beside it
    MeanderAlongY,  // one pipe to and fro, and back along the wall
    MeanderAlongX,
    PairedAlongY,  // supply and return to and fro, side by side
    PairedAlongX,
    Interleaved,    // strip by strip, out on every second lane and back on those between
    UTurnSpiral,    // counterflow, with a U-turn in the centre that takes up what the pitch leaves over
    HairpinSpiral,  // a pair that winds the other way round and ends in a hairpin
};

inline constexpr int kCoilPatternCount = 9;

// The directions in which a pattern takes its pitches from the side records.
bool UsesLeftAndRight(CoilPattern pattern);
bool UsesTopAndBottom(CoilPattern pattern);
bool UsesBoundaryZones(CoilPattern pattern);

struct CoilSides {
    SCoilPipeBdData top, bottom, left, right;

    void VisitFields(FieldTable& fields);
    bool operator==(const CoilSides&) const = default;
};

// A coil in its own frame: the origin is the bottom left corner, and both ports lie on the X axis.
struct RectangleCoil {
    CoilPattern pattern;
    double width, height;
    double wallDistance;
    double inletX, outletX;
    CoilSides sides;

    // Empty when one loop does not fit.
    CoilCourse LayOut() const;
};
