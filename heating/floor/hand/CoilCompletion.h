#pragma once

#include "platform/drawing/AcDbObjectId.h"

// The pipes of one hand-drawn path.
struct DrawnPath {
    AcDbObjectId start;                       // the coil or the pipe that it goes on from, or null
    AcDbObjectIdArray labels;                 // those of the start, as they were before the path was drawn
    std::vector<AcDbObjectIdArray> segments;  // at least one; none is empty
};

struct CoilFinish {
    bool closes = false;  // the two pipes of the last segment are joined
    double diameter = 0;  // of the pipes that are added
    double radius = 0;
};

// Closes the path, joins its return pipe to the coil at its start, rounds its corners, and hands the labels of the
// start on to its last pipe.
void CompleteCoil(const DrawnPath& path, const CoilFinish& finish);
