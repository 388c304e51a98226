#pragma once

#include "tools/label/size/CNTPipeLabel.h"
#include "tools/label/size/SizeLabelGroup.h"

// One leader across plain pipes, with their labels stacked on shelves along its continuation. A cursor whose leader
// would not cross every pipe exactly once leaves the group where it was.
class CNTPipeLabelLeadGroup : public SizeLabelGroup {
public:
    // At least one; the pipe of the innermost shelf comes first.
    explicit CNTPipeLabelLeadGroup(std::vector<CNTPipeLabel> leads) : m_leads(std::move(leads)) {}

    // The plain pipes with a material that the line crosses, the one nearest to its start first.
    static AcDbObjectIdArray SelectByLine(const AcGePoint3d& from, const AcGePoint3d& to);

    void Update(const PipeLabelSettings& settings, const AcGePoint3d& cursor) override;
    bool Commit() override;

private:
    CurveSegment GetLeaderSegment(const AcGePoint3d& userPoint, const PipeLabelSettings& settings) const;
    void SetUserPoint(const AcGePoint3d& point, const PipeLabelSettings& settings);
    void DrawLeads(const PipeLabelSettings& settings);
    void DrawSlashes();

    std::vector<CNTPipeLabel> m_leads;
    std::optional<CurveSegment> m_leader;  // from the labels to the farthest pipe
    AcGePoint3dArray m_crossings;
};
