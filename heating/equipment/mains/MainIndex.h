#pragma once

#include "platform/geometry/BoxIndex.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

// Straight mains, pipes or ducts, found by place. Of equally near ones the earlier wins.
class MainIndex {
public:
    explicit MainIndex(const AcDbObjectIdArray& mains);

    // Both are null when there is none. In plan, of the mains whose system name passes.
    AcDbObjectId NearestInPlan(const AcGePoint3d& point, const std::function<bool(const CString&)>& takesSystem) const;
    AcDbObjectId Nearest(const AcGePoint3d& point, const CString& systemName) const;
    AcDbObjectId FindMainAtPoint(const AcGePoint3d& point, const CString& systemName) const;

    const CurveSegment& CourseOf(AcDbObjectId main) const { return m_mains[m_positions.at(main)].course; }
    // Moves a pipe's nearer end to a point on its line, unless it reaches that far. A locked main stays as it is.
    void Lengthen(AcDbObjectId main, const AcGePoint3d& point);

private:
    struct Main {
        AcDbObjectId id;
        CString systemName;
        CurveSegment course;
    };

    // `distance` gives nothing for a main that is out of the question, and never less than the distance in plan.
    AcDbObjectId Search(const AcGePoint3d& point, double tolerance,
                        const std::function<std::optional<double>(const Main&)>& distance) const;

    std::vector<Main> m_mains;
    std::unordered_map<AcDbObjectId, size_t> m_positions;
    std::set<CString> m_systemNames;
    BoxIndex m_boxes;
};
