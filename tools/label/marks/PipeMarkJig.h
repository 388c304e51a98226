#pragma once

#include "tools/label/common/CustomLabels.h"
#include "tools/label/common/LabelJig.h"

// What the grade and the elevation command share: a mark on the cursor's side of a pipe, which S turns round.
class PipeMarkJig : public LabelJig {
protected:
    using PlainLayout = std::function<EntityList(const PipeSegment& segment, bool reversed)>;
    // Gets a mark that stands on the pipe, and gives it its text.
    using CustomLayout = std::function<void(KyDbHvacPipeLabel& mark, const KyDbHvacPipe& pipe, const PipeSegment&)>;

    void PlacePlainMark(AcDbObjectId pipe, const PlainLayout& layOut);
    void PlaceCustomMark(AcDbObjectId pipe, PipeLabelType type, const CustomLayout& layOut);

private:
    bool m_switched = false;  // of custom marks; it holds for the whole command
};
