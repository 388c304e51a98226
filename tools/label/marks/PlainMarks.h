#pragma once

#include "tools/label/common/CNTLabelPipe.h"

// Marks of plain entities. Each stands at the foot of its base point on the segment, and on that point's side.

// A slope line with a one-sided arrow, and the text beside it.
struct CNTGradeLabel {
    static constexpr char kPrefix[] = "i≥";

    CString grade;
    bool reversed = false;  // the arrow points against the pipe's direction

    EntityList Draw(const PipeSegment& segment, const AcGePoint3d& base) const;
};

// A triangle with its apex on the pipe, a shelf, and the text on the shelf.
struct CNTHeightLabel {
    CString text;
    bool reversed = false;   // the shelf runs against the pipe's direction
    bool floorLine = false;  // always on the left, with a longer shelf

    EntityList Draw(const PipeSegment& segment, const AcGePoint3d& base) const;
};

// A pipe code, which hides the pipe under it.
struct CNTMarkLabel {
    CString code;

    EntityList Draw(const PipeSegment& segment, const AcGePoint3d& base) const;
};
