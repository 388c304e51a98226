#pragma once

#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

// One of the parallel pipes that OrvoDrawMultiPipeJig draws.
struct SMultiPipeData {
    double m_dOffset = 0;  // to the left of the pipe before it; for the first, of the dragged line
    KyHvacEntProperty m_entProp;
    double m_dDiameter = 20;
    double m_dElevation = 0;  // m
    CString m_strSysName;
    CString m_strMaterial;
    SystemId m_nSysType = SystemId::Water;

    double Level() const { return m_dElevation * kMmPerMetre; }
};

// A riser from which a new pipe starts.
struct SMultiRiserData {
    AcDbObjectId m_idRiser;
    AcGePoint3d m_ptLocation;
    double m_dBottomZ = 0;
    double m_dTopZ = 0;
    double m_dRadius = 0;  // as drawn in plan

    static SMultiRiserData Of(const KyDbHvacPipe& riser) {
        const auto [bottom, top] = std::minmax(riser.GetStartPoint().z, riser.GetEndPoint().z);
        return {riser.objectId(), riser.GetLocation(), bottom, top,
                riser.GetPrintScale() * riser.GetRiserPlanDiameter() / 2};
    }

    // The height of the riser that is nearest to the level.
    double Reach(double level) const { return std::clamp(level, m_dBottomZ, m_dTopZ); }
};

// A pipe from which a new one starts. The jig opens it whenever it needs it.
struct SMultiPipeLeadsPipeData {
    AcDbObjectId m_idPipe;
    bool m_bEndPort = true;  // joined at its end, else at its start
};

// A committed pipe as it was before it was merged.
struct SMultiPipeClone {
    std::shared_ptr<const KyDbHvacPipe> m_pClone;
    AcDbObjectId m_idPipe;
};
