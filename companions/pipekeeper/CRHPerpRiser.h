#pragma once

#include "companions/pipekeeper/CHKRadiator.h"
#include "platform/geometry/Point.h"

// The riser groups of line-drawn building heating; see docs/formats/plain-entities.md.

// The pipe that joins a riser to a main.
struct CRHPerpLink {
    AcDbObjectId pipe;
    AcGePoint3d point;  // where it meets the main
    double length = 0;  // m
    int elbows = 0;
    CString valve;  // empty: none

    bool IsValid() const { return !pipe.isNull(); }
};

struct SRHRiserSys {
    AcDbObjectIdArray pipes;  // from the supply main to the return main
    AcDbObjectIdArray radiators;
    CRHPerpLink supplyLink;
    CRHPerpLink returnLink;
};

// What stands between a radiator and its riser.
struct SRHDrawRiserRadSet {
    CString inletValve;  // empty: none
    CString outletValve;
    bool hasBypass = false;
    int elbows = 0;
};

// A radiator on a riser.
class CRHPerpRadiator : public CHKRadiator {
public:
    using CHKRadiator::CHKRadiator;

    SRHDrawRiserRadSet GetSettings() const;
    double GetRadPipeLength() const;  // m

    // Where its inlet and its outlet branch meet the riser.
    std::optional<AcGePoint3d> GetRSK() const { return GetPoint(plain::kInlet); }
    std::optional<AcGePoint3d> GetCSK() const { return GetPoint(plain::kOutlet); }

private:
    std::optional<AcGePoint3d> GetPoint(const CString& key) const;
};

// One riser with its radiators and links. An entity belongs to its first named group only, so to one riser at most.
class CRHPerpRiser {
public:
    // False unless the entity's group is a riser group.
    bool Attach(AcDbObjectId member);

    const SRHRiserSys& GetAllInfo() const { return m_system; }
    AcDbObjectId GetFirstSupPipeId() const { return m_system.pipes.front(); }
    AcDbObjectId GetLastRetPipeId() const { return m_system.pipes.back(); }

private:
    SRHRiserSys m_system;
};
