#pragma once

#include "platform/hvac/members/KyDbHvacPipe.h"

// Where two straight legs meet.
struct Corner {
    AcGePoint3d from, at, to;

    // False when the legs lie on one line, or one has no length.
    bool Turns() const;
    // From the corner to where an arc of that radius touches the legs.
    double Setback(double radius) const;
    // The same, but leaving half of each leg.
    double SetbackWithinHalves(double radius) const;
    // The arc that touches both legs that far from the corner.
    CurveSegment TangentArc(double setback) const;
};

// The corner at an end that two pipes share; a polyline pipe's leg is its segment there. Nothing when either is an arc
// or vertical there, or when they do not turn.
std::optional<Corner> CornerBetween(const KyDbHvacPipe& first, const KyDbHvacPipe& second);

// Cuts both pipes back from their corner, and returns the bend from the first to the second. It keeps the radius also
// where the setback is too short for it. Ordinary pipes are laid anew: the first away from the corner, the second
// towards it.
CurveSegment OpenCorner(KyDbHvacPipe& first, KyDbHvacPipe& second, const Corner& corner, double setback, double radius);

// Moves the end that is nearer to `near`, also of a polyline pipe.
void MoveNearerEnd(KyDbHvacPipe& pipe, const AcGePoint3d& near, const AcGePoint3d& to);
