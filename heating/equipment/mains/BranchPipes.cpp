/*
 * Turns a planned branch into entities of the drawing. A pipe built for a port carries system,
 * size and layer but no ends; it serves as the model that PipeLike copies onto a course.
 * BranchCourse divides the way to the main into four segments, each starting where the one before
 * ends, and LayBranch lays a copy of the model on those that have length. Ducts are built singly,
 * with their ends given at once.
 */
#include "heating/equipment/mains/BranchPipes.h"

#include "platform/catalog/Catalog.h"
#include "platform/drawing/AcDbDatabase.h"

std::unique_ptr<KyDbHvacPipe> PortPipe(const PipePort& port, SystemId system, const CString& material) {
    auto pipe = std::make_unique<KyDbHvacPipe>();
    pipe->SetSystemId(system);
    pipe->SetSystemName(port.systemName);
    pipe->SetMaterial(material);
    pipe->SetDiameter(port.diameter);
    if (port.IsRefrigerant()) {
        pipe->SetVrvWtPipeDiameter(port.liquidDiameter);
        pipe->SetVrvAirPipeDiameter(port.gasDiameter);
        // Replaces the diameter set above: liquid 10 and gas 16 give a pipe of 26.
        pipe->SetDiameter(port.liquidDiameter + port.gasDiameter);
    }
    HVAC::SetHvacEntLayer(*pipe, port.systemName, true, system);
    return pipe;
}

std::unique_ptr<KyDbHvacPipe> PipeLike(const KyDbHvacPipe& model, const AcGePoint3d& start, const AcGePoint3d& end,
                                       PipeType verticalType) {
    auto pipe = model.clone();
    pipe->SetStartPoint(start);
    pipe->SetEndPoint(end);
    // The test reads the course, so both ends must be set before it.
    if (pipe->IsVertical()) {
        const SHvacDrawSetData& settings = DrawSettingsOf(pipe->GetSystemId());
        pipe->SetPipeType(verticalType);
        pipe->SetVertPipeType(settings.vertPipeType);
        pipe->SetRiserPlanDiameter(settings.riserPlanDiameter);
    }
    return pipe;
}

std::unique_ptr<KyDbHvacDuct> PortDuct(const DuctPort& port, const AcGePoint3d& start, const AcGePoint3d& end) {
    auto duct = std::make_unique<KyDbHvacDuct>(start, end);
    duct->SetSystemName(port.systemName);
    duct->SetSectionShape(port.shape);
    duct->SetWidth(port.ductWidth);
    duct->SetHeight(port.ductHeight);
    if (duct->IsVertical()) {
        duct->SetDuctType(DuctType::Vertical);
        duct->SetHoleSymbolType(KyHvacDuctFitManager::GetInstance().holeSymbolType);
    }
    HVAC::SetHvacEntLayer(*duct, port.systemName, true);
    return duct;
}

std::array<CurveSegment, 4> BranchCourse(const Branch& branch, const AcGePoint3d& end) {
    // Take a lead that rises from z 0 to 300 with `end` at z 200: going on to that level would run
    // against the lead, so it is cut at 200 and the vertical has no length. In the other case
    // `end` lies on the lead itself and there is no sidestep; the lead then stops at `end`, and
    // the three segments after it shrink to nothing.
    CurveSegment lead = branch.lead;
    AcGePoint3d atLevel = lead.end.atZ(end.z), pieceStart = branch.PieceStart();
    // A lead is cut back rather than having the next pipe run back over it.
    if (branch.IsVertical() && (atLevel - lead.end).dotProduct(branch.leadDirection) < 0)
        lead.end = atLevel;
    else if (branch.sidestep.isZeroLength() && lead.DistanceTo(end) <= g_distZero)
        lead.end = atLevel = pieceStart = end;
    return {lead, CurveSegment::Line(lead.end, atLevel), CurveSegment::Line(atLevel, pieceStart),
            CurveSegment::Line(pieceStart, end)};
}

BranchPipes LayBranch(const Branch& branch, const KyDbHvacPipe& model, const AcGePoint3d& end) {
    const auto add = [&](const CurveSegment& course, PipeType verticalType = PipeType::LevelChange) {
        return course.start.Equal3d(course.end)
                   ? AcDbObjectId()
                   : AddToCurrentSpace(PipeLike(model, course.start, course.end, verticalType));
    };
    const auto [lead, vertical, sidestep, piece] = BranchCourse(branch, end);
    // The type counts only if the lead is vertical, as PipeLike ignores it otherwise.
    BranchPipes pipes{.lead = add(lead, PipeType::Riser)};
    add(vertical);
    add(sidestep);
    pipes.piece = add(piece);
    return pipes;
}
