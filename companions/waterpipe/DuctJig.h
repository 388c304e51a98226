#pragma once

#include "companions/waterpipe/Options.h"
#include "platform/base/StoredField.h"
#include "platform/editor/Jig.h"
#include "platform/hvac/members/KyDbHvacDuct.h"
#include "platform/hvac/preview/KyMyPipeEntAndScalePan.h"

// The duct that follows the cursor, with its angle dial.
class DuctPreview : public KyMyPipeEntAndScalePan {
    DB_CLASS(DuctPreview)

    void Explode2d(EntityList& parts) const override;

    KyDbHvacDuct duct;
};

// Draws one run of straight ducts. A new elevation on the way adds a vertical duct.
class DuctJig : public AcEdJig {
public:
    void Run();

private:
    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override { return &m_preview; }

    StoredFields Fields();
    CString Summary() const;
    Options SectionOptions();
    // False when the run is finished.
    bool DragSegment();
    void Commit();
    KyDbHvacDuct Duct(const AcGePoint3d& start, const AcGePoint3d& end) const;

    CString m_name = "送风";
    CString m_material;
    SectionShape m_shape = SectionShape::Rectangular;
    double m_width = 500;
    double m_height = 250;
    double m_diameter = 250;
    double m_elevation = 0;  // m

    AcGePoint3dArray m_vertices;
    AcGePoint3d m_cursor;
    mutable DuctPreview m_preview;
};
