#pragma once

#include "platform/drawing/AcDbDatabase.h"

// The unit in which a drawing's lengths are given, as its header variable INSUNITS names it. We draw in millimetres.
struct LengthUnit {
    int code;  // of INSUNITS
    const char* name;
    double millimetres;  // in one unit
};

inline constexpr int kMillimetreUnit = 4;

// Null for a code without a length.
const LengthUnit* LengthUnitOfCode(int code);
// Null when the drawing names no unit, or one without a length. A new drawing is in millimetres.
const LengthUnit* UnitOfDrawing(const AcDbDatabase& drawing);
// The factor that turns lengths of `from` into those of `to`: 1 unless both name a length and they differ.
double UnitRatio(const AcDbDatabase& from, const AcDbDatabase& to);

// Scales all that model space shows about the origin, with the header's lengths (LTSCALE, TEXTSIZE, the extents,
// the view ...) and the fixed heights of text styles. Block definitions stay as they are: their references are scaled.
// An entity that cannot follow a scaling itself, as a hatch or a dimension, goes into one new block whose reference at
// the origin is scaled. A change of the drawing, for the undo journal like any other; returns how many went there.
int ScaleDrawing(AcDbDatabase& drawing, double factor);
// Scales a drawing of another length unit to millimetres and says so in its header, as ScaleDrawing does. Does
// nothing to one without.
int ConvertToMillimetres(AcDbDatabase& drawing);
