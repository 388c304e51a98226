/*
 * Finds where the ends of plain pipes meet in plan at different elevations and draws a bend mark
 * there. AddKw first turns the pipes into one flat list of ends, then looks for a higher partner
 * for each end, and AddMark draws the pair. The mark stands on the lower end, turns towards the
 * upper pipe, and takes its layer, diameter and material from the lower one.
 */
#include "companions/pipekeeper/NTKwCl.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "companions/pipekeeper/PlainLibrary.h"
#include "kernel/nt/CNTManagerLayer.h"
#include "kernel/nt/NT.h"

namespace {

constexpr double kSameElevation = 0.001;  // m

struct PipeEnd {
    AcDbObjectId pipe;
    AcGePoint3d point;
    AcGeVector3d inwards;
    double elevation;
};

std::vector<PipeEnd> EndsOf(const AcDbObjectIdArray& pipes) {
    std::vector<PipeEnd> ends;
    for (const AcDbObjectId id : pipes) {
        const auto curve = OpenForRead<AcDbCurve>(id);
        // A pipe without length has no direction by which a mark could be turned.
        if (!curve || curve->getLength() <= g_distZero)
            continue;
        // Reversing the path makes the far end a start too, so the tangent at 0 points into the
        // pipe at both ends.
        for (const CurvePath& path : {curve->path(), curve->path().Reversed()})
            ends.push_back({id, path.StartPoint(), path.TangentAt(0), NT::GetElevation(id)});
    }
    return ends;
}

CString MarkLayer(AcDbObjectId pipe) {
    CString layer, id;
    NT::GetEntityLayer(pipe, layer);
    // GetKNtLayer fills the id that the right-hand side uses, so the order of the two tests
    // matters.
    const bool hasOwn = NT::GetKNtLayer(layer, id) && CNTManagerLayer::GetInstance()->IsExist(id + "扣弯");
    return hasOwn ? NT::GetUserLayer(id + "扣弯") : layer;
}

void AddMark(AcDbObjectId block, double radius, const PipeEnd& lower, const PipeEnd& upper) {
    auto reference = std::make_unique<AcDbBlockReference>(lower.point, block);
    reference->setScaleFactors({radius, radius, 1});
    reference->setRotation(upper.inwards.angle());
    reference->setLayer(MarkLayer(lower.pipe));
    CNTRiserPipe mark(AddToCurrentSpace(std::move(reference)));
    for (const char* key : {plain::kDiameter, plain::kMaterial}) {
        if (CString text; CNTPipe(lower.pipe).GetText(key, text))
            mark.SetText(key, text);
    }
    mark.SetStartElevation(lower.elevation);
    mark.SetEndElevation(upper.elevation);
}

}  // namespace

void NTKwCl::AddKw(const AcDbObjectIdArray& pipes) const {
    const std::vector<PipeEnd> ends = EndsOf(pipes);
    for (const PipeEnd& lower : ends) {
        // The partner must be strictly higher, so a meeting of two is marked once: of ends at 0 m
        // and 3 m, the one at 3 m finds none. A pipe's two ends share one elevation and never
        // pair.
        const auto upper = std::ranges::find_if(ends, [&](const PipeEnd& end) {
            return end.point.Equal2d(lower.point) && NT::Greater(end.elevation, lower.elevation, kSameElevation);
        });
        if (upper == ends.end())
            continue;
        if (const AcDbObjectId block = DefinePlainBlock(m_arcForm ? kArcBendBlock : kRingBendBlock))
            AddMark(block, m_radius, lower, *upper);
    }
}
