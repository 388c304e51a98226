#pragma once

#include "heating/radiator/connect/NearestInPlan.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

// The riser pieces at one place of the plan.
class RiserStack {
public:
    explicit RiserStack(const AcGePoint3d& location) : m_location(location) {}

    const AcGePoint3d& Location() const { return m_location; }
    void Add(AcDbObjectId piece) { m_pieces.push_back(piece); }

    // Merges the pieces into the first, which then runs upwards and reaches that height.
    void Reach(double z);
    // Gaps are noted while branches are drawn, and cut when all are there.
    void NoteGap(double low, double high) { m_gaps.emplace_back(low, high); }
    void CutGaps();

private:
    AcGePoint3d m_location;
    AcDbObjectIdArray m_pieces;
    std::vector<std::pair<double, double>> m_gaps;
};

// The stacks of one side, in the order in which they were first met.
class RiserStacks {
public:
    void Add(const KyDbHvacPipe& piece);
    // Withdraws the stack of the first of the pieces that has one: it serves a radiator already.
    void Withdraw(const AcDbObjectIdArray& pieces);
    // Null when none is within reach.
    RiserStack* Nearest(const AcGePoint3d& point);
    void CutGaps();

private:
    std::vector<RiserStack> m_stacks;
    NearestInPlan m_index;
    std::unordered_map<AcDbObjectId, size_t> m_stackOfPiece;
    std::unordered_set<size_t> m_withdrawn;
};
