/*
 * Keeps a snapshot of the mains' courses and finds mains by distance and system name. A box index
 * narrows the candidates, and the exact distance to the course decides among them. The position in
 * m_mains is the key that ties the boxes, the ids and the courses together, so entries keep their
 * place once inserted. Lengthen is the one method that alters a main, and it brings course and box
 * up to date with the entity.
 */
#include "heating/equipment/mains/MainIndex.h"

#include "kernel/network/Pipes.h"
#include "platform/drawing/Open.h"

namespace {

constexpr double kFirstReach = 1000;
constexpr double kFarthestReach = 1e8;

}  // namespace

MainIndex::MainIndex(const AcDbObjectIdArray& mains) {
    for (const AcDbObjectId id : mains) {
        if (const auto main = OpenForRead<KyDbPipeBase>(id)) {
            const CurveSegment course = CurveSegment::Line(main->GetStartPoint(), main->GetEndPoint());
            // The size before push_back is the position the new main is about to get. Ids that do
            // not open as a pipe or duct are passed over.
            m_boxes.Insert(course.Extents(), m_mains.size());
            m_positions[id] = m_mains.size();
            m_systemNames.insert(main->GetSystemName());
            m_mains.push_back({id, main->GetSystemName(), course});
        }
    }
}

AcDbObjectId MainIndex::NearestInPlan(const AcGePoint3d& point,
                                      const std::function<bool(const CString&)>& takesSystem) const {
    return Search(point, 0, [&](const Main& main) {
        return takesSystem(main.systemName) ? std::optional(main.course.InPlan().DistanceTo(point.inPlan()))
                                            : std::nullopt;
    });
}

AcDbObjectId MainIndex::Nearest(const AcGePoint3d& point, const CString& systemName) const {
    // Spares an unknown system the search through ever larger squares.
    if (!m_systemNames.contains(systemName))
        return {};
    return Search(point, g_distZero, [&](const Main& main) {
        return main.systemName == systemName ? std::optional(main.course.DistanceTo(point)) : std::nullopt;
    });
}

AcDbObjectId MainIndex::FindMainAtPoint(const AcGePoint3d& point, const CString& systemName) const {
    // A box can contain the point while the slanting course inside it is far away, hence the exact
    // distance test.
    for (const BoxIndex::Key key : m_boxes.Find(AcDbExtents::Around(point, g_distZero))) {
        if (const Main& main = m_mains[key];
            main.systemName == systemName && main.course.DistanceTo(point) <= g_distZero)
            return main.id;
    }
    return {};
}

void MainIndex::Lengthen(AcDbObjectId id, const AcGePoint3d& point) {
    // The id must be one of the indexed mains; at() throws otherwise.
    const size_t position = m_positions.at(id);
    CurveSegment& course = m_mains[position].course;
    if (course.DistanceTo(point) <= g_distZero)
        return;
    if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id)) {
        HVAC::ExtenPipeToPt(*pipe, point);
        // The box must be removed under the old extents, before the course is overwritten with the
        // ends the pipe really has now.
        m_boxes.Remove(course.Extents(), position);
        course = CurveSegment::Line(pipe->GetStartPoint(), pipe->GetEndPoint());
        m_boxes.Insert(course.Extents(), position);
    }
}

// The square around the point grows until the best main in it is nearer than any outside can be.
AcDbObjectId MainIndex::Search(const AcGePoint3d& point, double tolerance,
                               const std::function<std::optional<double>(const Main&)>& distance) const {
    // A main whose box touches the first square may itself be 1300 away, while one outside at 1100
    // has not been seen yet. It is accepted only once the reach is 2000. A later candidate must be
    // nearer by more than the tolerance to replace the best.
    for (double reach = kFirstReach; reach < 2 * kFarthestReach; reach *= 2) {
        AcDbObjectId best;
        double bestDistance = kFarthestReach;
        for (const BoxIndex::Key key : m_boxes.Find(AcDbExtents::Around(point, reach + tolerance))) {
            if (const auto found = distance(m_mains[key]); found && *found < bestDistance - tolerance) {
                best = m_mains[key].id;
                bestDistance = *found;
            }
        }
        if (bestDistance <= reach)
            return best;
    }
    return {};
}
