#pragma once

#include "platform/drawing/Entities.h"
#include "platform/editor/Jig.h"

// A detour: leads a section of a plain pipe aside, at another elevation. The drawing changes only when the drag is
// accepted.
class CNTEditGXRLJig : public AcEdJig {
public:
    void Go();

private:
    Acad::ErrorStatus Prepare(const AcGePoint3d& firstPick, const AcGePoint3d& secondPick);
    void Apply(const CString& elevation);
    // From the first cut out to the cursor's distance, along the pipe, and back to the second cut.
    AcGePoint3dArray Course() const;

    DragStatus sampler() override { return acquirePoint(m_cursor); }
    bool update() override;
    AcDbEntity* entity() const override { return m_preview.get(); }

    AcDbObjectId m_pipe;
    CurveSegment m_section;  // the chord between the cuts, in the pipe's direction
    AcGePoint3d m_cursor;
    std::unique_ptr<AcDbPolyline> m_preview;
};
