/*
 * Cuts curves at crossings or at given points, and can put the pieces into the curve's group.
 * Crossings are left to CPipelinePro, while cuts at points are made here with the helpers of
 * CurveCutting. Both ways note the group before cutting, as the group itself is changed only
 * afterwards.
 */
#include "tools/shell/crossings/BreakLine.h"

#include <ranges>

#include "kernel/nt/NT.h"
#include "tools/shell/crossings/CPipelinePro.h"
#include "tools/shell/crossings/CurveCutting.h"

namespace {

constexpr double kChordTolerance = 0.0001;

// Where a curve stands in its group, noted before the curve is erased.
class PlaceInGroup {
public:
    explicit PlaceInGroup(AcDbObjectId curve) {
        if (NT::GetGroupID(curve, m_group) && NT::GetGroupEntitys(m_group, m_fromThere))
            m_fromThere.erase(m_fromThere.begin(), std::ranges::find(m_fromThere, curve));
    }

    void Insert(const AcDbObjectIdArray& pieces) const {
        const auto group = OpenForWrite<AcDbGroup>(m_group);
        if (!group)
            return;
        for (const AcDbObjectId id : m_fromThere)
            group->remove(id);
        for (const AcDbObjectIdArray* ids : {&pieces, &m_fromThere}) {
            for (const AcDbObjectId id : *ids)
                group->append(id);
        }
    }

private:
    AcDbObjectId m_group;
    AcDbObjectIdArray m_fromThere;
};

}  // namespace

AcDbObjectIdArray NT::BreakLine(AcDbObjectId curve, AcDbObjectId other, bool addToGroup, double gap) {
    return BreakLine(curve, AcDbObjectIdArray{other}, addToGroup, gap);
}

AcDbObjectIdArray NT::BreakLine(AcDbObjectId curve, const AcDbObjectIdArray& others, bool addToGroup, double gap) {
    const PlaceInGroup place(curve);
    const auto pieces = CPipelinePro(gap, CPipelinePro::Touching::Counted).BreakCurveAtCrossings(curve, others);
    if (pieces && addToGroup)
        place.Insert(*pieces);
    return pieces.value_or(AcDbObjectIdArray{curve});
}

bool NT::BreakLine(AcDbObjectId id, const AcGePoint3dArray& points, AcDbObjectIdArray& pieces, bool addToGroup) {
    const PlaceInGroup place(id);
    const auto curve = OpenForRead<AcDbCurve>(id);
    if (!curve || !CanCut(*curve))
        return false;
    const auto chord = CurveSegment::Line(curve->getStartPoint(), curve->getEndPoint());
    // Keyed by distance along the curve, so the cuts are in order whatever the order of the
    // points, and two at the same distance count once.
    std::map<double, AcGePoint3d> cuts;
    for (const AcGePoint3d& point : points) {
        // A point must lie on the chord, on the curve and away from its ends, so the middle of an
        // arc is passed over.
        if (chord.DistanceTo(point) <= kChordTolerance && !IsEndOf(*curve, point) && curve->getParamAtPoint(point))
            cuts.emplace(DistanceAlong(*curve, point), point);
    }
    if (cuts.empty() || curve->upgradeOpen() != Acad::eOk)
        return false;

    // With cuts at 30 and 70 on a line of 100, new pieces are made for 0 to 30 and 30 to 70, and
    // the curve itself keeps 70 to 100.
    double reached = 0;
    for (const double distance : std::views::keys(cuts)) {
        if (auto piece = PieceOf(*curve, std::exchange(reached, distance), distance))
            pieces.push_back(AddToCurrentSpace(std::move(piece)));
    }
    // Has to follow the loop, since the pieces are measured from the old start.
    ChangeCurveStart(curve.get(), cuts.rbegin()->second);
    pieces.push_back(id);
    if (addToGroup)
        place.Insert(pieces);
    return true;
}
