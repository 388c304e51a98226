/*
 * Sorts riser pieces into stacks by their place in the plan and turns each stack that is used into
 * one riser. A stack has the same number in m_stacks, m_index, m_stackOfPiece and m_withdrawn, so
 * stacks may be added but not removed or reordered. Reach has to come before CutGaps, which works
 * on the first piece alone and expects it to run upwards.
 */
#include "heating/radiator/connect/RiserStacks.h"

#include "kernel/equipment/radiator/RadiatorParts.h"

namespace {

constexpr double kFarthestRiser = 99999;

}  // namespace

void RiserStack::Reach(double z) {
    const auto riser = OpenForWrite<KyDbHvacPipe>(m_pieces.front());
    if (!riser)
        return;
    AcDbExtents span(riser->GetStartPoint(), riser->GetEndPoint());
    // Pieces from 0 to 3000 and from 3500 to 6000 and a branch at 6500 give one riser from 0 to
    // 6500. The space between the pieces is closed as well.
    span.addPoint(m_location.atZ(z));
    for (const AcDbObjectId id : std::span(m_pieces).subspan(1)) {
        if (const auto piece = OpenForWrite<KyDbHvacPipe>(id)) {
            span.addExt({piece->GetStartPoint(), piece->GetEndPoint()});
            piece->erase();
        }
    }
    m_pieces.resize(1);
    riser->SetStartPoint(m_location.atZ(span.minPoint().z));
    riser->SetEndPoint(m_location.atZ(span.maxPoint().z));
}

// The riser stays as the top piece.
void RiserStack::CutGaps() {
    if (m_gaps.empty())
        return;
    const auto riser = OpenForWrite<KyDbHvacPipe>(m_pieces.front());
    if (!riser)
        return;
    std::ranges::sort(m_gaps);
    double from = riser->GetStartPoint().z;
    // Sorted gaps may overlap. In a riser from 0 to 9000 with gaps 1000 to 1500 and 1200 to 2000,
    // one piece is added from 0 to 1000, nothing between the gaps, and the riser goes on from
    // 2000.
    for (const auto& [low, high] : m_gaps) {
        if (low > from)
            AddPieceOf(*riser, m_location.atZ(from), m_location.atZ(low));
        from = std::max(from, high);
    }
    riser->SetStartPoint(m_location.atZ(from));
    // A gap up to the top leaves nothing of it.
    if (!riser->HasLength())
        riser->erase();
}

void RiserStacks::Add(const KyDbHvacPipe& piece) {
    const AcGePoint3d& location = piece.GetLocation();
    const std::vector<BoxIndex::Key> near = m_index.Around(location, g_distZero);
    const auto found = std::ranges::find_if(near, [&](size_t i) { return m_stacks[i].Location().Equal2d(location); });
    const size_t stack = found == near.end() ? m_stacks.size() : *found;
    if (found == near.end()) {
        m_stacks.emplace_back(location);
        m_index.Add({location, location});
    }
    m_stacks[stack].Add(piece.objectId());
    m_stackOfPiece[piece.objectId()] = stack;
}

void RiserStacks::Withdraw(const AcDbObjectIdArray& pieces) {
    for (const AcDbObjectId piece : pieces) {
        const auto found = m_stackOfPiece.find(piece);
        // A stack that is withdrawn already doesn't count, and the next piece is tried.
        if (found != m_stackOfPiece.end() && m_withdrawn.insert(found->second).second)
            return;
    }
}

// The pointer goes into m_stacks, so it holds only until another stack is added.
RiserStack* RiserStacks::Nearest(const AcGePoint3d& point) {
    const auto nearest = m_index.Find(point, [&](size_t i) {
        return m_withdrawn.contains(i) ? std::nullopt : std::optional(m_stacks[i].Location().Distance2d(point));
    });
    const bool inReach = nearest && m_stacks[*nearest].Location().Distance2d(point) < kFarthestRiser - g_distZero;
    return inReach ? &m_stacks[*nearest] : nullptr;
}

void RiserStacks::CutGaps() {
    for (RiserStack& stack : m_stacks)
        stack.CutGaps();
}
