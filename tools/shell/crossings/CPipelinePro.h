#pragma once

#include "platform/drawing/Entities.h"
#include "tools/shell/crossings/WorkingSet.h"

// Opens plain pipes where other pipes or blocks lie over them. A pipe that is cut is erased and replaced by copies.
class CPipelinePro {
public:
    enum class Touching {
        Ignored,  // for crossings: what only ends on a pipe does not open it
        Counted,  // under symbols: it does, and a pipe that ends inside a block loses that end
    };

    // The gap is trimmed on each side of every cut, in drawing units.
    CPipelinePro(double gap, Touching touching) : m_gap(gap), m_touching(touching) {}

    // The pieces in their order along the curve; nothing when it was left as it was.
    std::optional<AcDbObjectIdArray> BreakCurveAtCrossings(AcDbObjectId curve, const AcDbObjectIdArray& others);
    // Opens the pipes of the set that the upper one crosses.
    void BreakCrossedPipes(AcDbObjectId upper, WorkingSet& pipes);
    // Cuts each pipe at the blocks, then at each crossing all but the highest pipes.
    void AutoBreak(const AcDbObjectIdArray& ids);

private:
    // What is taken out of a curve, between two of its points. At a crossing they are the same.
    struct Span {
        AcGePoint3d from;
        AcGePoint3d to;
    };
    using Spans = std::vector<Span>;

    std::optional<AcDbObjectIdArray> CutCurveAtPoints(AcDbObjectId curve, const Spans& spans) const;
    void CutInSet(AcDbObjectId curve, const Spans& spans, WorkingSet& set) const;
    void OpenLowerPipes(const AcGePoint3d& crossing, WorkingSet& set) const;

    Spans SpansUnder(const AcDbCurve& curve, const AcDbEntity& other);
    std::optional<Span> GetBlockCrossings(const AcDbCurve& curve, const AcDbBlockReference& block, Touching touching);
    const EntityList& PartsOf(const AcDbBlockReference& block);

    double m_gap;
    Touching m_touching;
    std::unordered_map<const AcDbBlockReference*, EntityList> m_parts;
};
