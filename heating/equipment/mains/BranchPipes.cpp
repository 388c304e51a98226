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
    if (pipe->IsVertical()) {
        const SHvacDrawSetData& settings = DrawSettingsOf(pipe->GetSystemId());
        pipe->SetPipeType(verticalType);
        pipe->SetVertPipeType(settings.vertPipeType);
        pipe->SetRiserPlanDiameter(settings.riserPlanDiameter);
    }
    return pipe;
}

BranchPipes LayBranch(const Branch& branch, const KyDbHvacPipe& model, const AcGePoint3d& end) {
    const auto add = [&](const AcGePoint3d& from, const AcGePoint3d& to, PipeType verticalType) {
        return from.Equal3d(to) ? AcDbObjectId() : AddToCurrentSpace(PipeLike(model, from, to, verticalType));
    };
    CurveSegment lead = branch.lead;
    AcGePoint3d atLevel = lead.end.atZ(end.z), pieceStart = branch.PieceStart();
    // A lead is cut back rather than having the next pipe run back over it.
    if (branch.IsVertical() && (atLevel - lead.end).dotProduct(branch.leadDirection) < 0)
        lead.end = atLevel;
    else if (branch.sidestep.isZeroLength() && lead.DistanceTo(end) <= g_distZero)
        lead.end = atLevel = pieceStart = end;

    BranchPipes pipes{.lead = add(lead.start, lead.end, PipeType::Riser)};
    add(lead.end, atLevel, PipeType::LevelChange);
    add(atLevel, pieceStart, PipeType::LevelChange);
    pipes.piece = add(pieceStart, end, PipeType::LevelChange);
    return pipes;
}
