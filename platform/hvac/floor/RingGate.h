#pragma once

#include "platform/hvac/floor/CoilCourse.h"
#include "platform/hvac/floor/CoilRings.h"

// A ring cut open, with two parallel links from its ends out to what lies around it.
struct RingGate {
    CurvePath run;     // counter-clockwise, what is left of the ring
    AcGeVector3d out;  // along the links
    AcGePoint3d startFoot, endFoot;

    // The gates that the ring offers, without feet: at each corner in line with the side that starts there, which is
    // how a spiral steps inwards, and across the middle of each side. An entrance keeps its links one spacing apart;
    // any other gate follows the rings inside it.
    static std::vector<RingGate> AllOf(const CoilRing& ring, double spacing, bool isEntrance);

    // Finds the feet. False when a link misses the path.
    bool Reach(const CurvePath& around);
    double LinkLength() const;  // of the longer
    // Whether a link crosses the path, or a corner of it lies between the links or within the margin beside them.
    bool IsBlockedBy(const CurvePath& obstacle, double margin) const;
    bool PassesNear(const CurvePath& around, double margin) const;  // the same for corners beside the links only

private:
    bool HasCornerWithin(const CurvePath& path, double margin, bool betweenLinks) const;
};
