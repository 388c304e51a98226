/*
 * Builds a group of radiators with its risers and connecting pipes in memory, then places copies
 * of them in the drawing. Setters store a value and, unless m_needRedraw is set, also change the
 * held entities; a pending redraw needs no such change, as Draw builds everything from the stored
 * values. AddToDatabase calls Draw, forgets the ids of earlier copies and adds new ones, cutting
 * risers where the branches meet them. The cuts are made on a copy, so the held risers stay whole.
 */
#include "kernel/equipment/radiator/OrvoGroupRadiator.h"

#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/hvac/core/HvacGeometry.h"

AcDbObjectIdArray OrvoGroupRadiator::GetAllRadiator() const {
    AcDbObjectIdArray ids{m_leftRadiator, m_rightRadiator};
    std::erase(ids, AcDbObjectId());
    return ids;
}

AcDbObjectIdArray OrvoGroupRadiator::GetAllPipe() const {
    AcDbObjectIdArray ids;
    AcDbObjectIdSet seen;
    for (const AcDbObjectIdArray* pipes : {&m_sides.supply.risers, &m_sides.back.risers, &m_connectPipes})
        std::ranges::copy_if(*pipes, std::back_inserter(ids), [&](AcDbObjectId id) { return seen.insert(id).second; });
    return ids;
}

AcDbObjectIdArray OrvoGroupRadiator::GetAllEntID() const {
    AcDbObjectIdArray ids = GetAllPipe();
    std::ranges::copy(GetAllRadiator(), std::back_inserter(ids));
    return ids;
}

bool OrvoGroupRadiator::IsRiserInCenter() const {
    const auto left = OpenRadiator(m_leftRadiator), right = OpenRadiator(m_rightRadiator);
    // The riser is between the two when the steps from left to riser and from riser to right point
    // the same way. With x at 0, 500 and 1200 they are 500 and 700, so true; with the riser at
    // 1500 the second is -300, so false.
    return left && right &&
           (right->GetLocation() - GetImportPoint()).inPlan().IsSameDirection(GetImportPoint() - left->GetLocation());
}

void OrvoGroupRadiator::ResetIDData() {
    m_leftRadiator = m_rightRadiator = {};
    m_connectPipes.clear();
    // The points are kept, as AddToDatabase resets after Draw has set them and BreakRiser still
    // needs them.
    for (const FlowSide side : kFlowSides)
        m_sides[side] = {.point = m_sides[side].point};
}

// A change of height is drawn anew: risers stand on the floor.
void OrvoGroupRadiator::SetLocation(const AcGePoint3d& location) {
    if (location.isEqualTo(m_location, HVAC::GetGeTol()))
        return;
    if (NT::IsEqual(location.z, m_location.z, g_distZero) && !m_needRedraw)
        TransformBy(AcGeMatrix3d::translation(location - m_location));
    else
        m_needRedraw = true;
    // Stored last, since the shift above is measured from the old place.
    m_location = location;
}

void OrvoGroupRadiator::SetDirection(const AcGeVector3d& direction) {
    const AcGeVector3d unit = direction.normal();
    if (unit.isEqualTo(m_direction, HVAC::GetGeTol()))
        return;
    // Turns by the difference, about the group's location: from 30° to 90° is 60°. The old
    // direction is needed here, so the new one is stored afterwards.
    if (!m_needRedraw)
        TransformBy(AcGeMatrix3d::rotation(unit.angle() - m_direction.angle(), AcGeVector3d::kZAxis, m_location));
    m_direction = unit;
}

void OrvoGroupRadiator::SetModel(const CString& model) {
    m_model = model;
    for (KyDbHvacPipeEquipment& radiator : m_needRedraw ? std::span<KyDbHvacPipeEquipment>() : m_drawnRadiators)
        radiator.SetModel(model);
}

void OrvoGroupRadiator::SetHeatingLoad(double watts) {
    m_heatingLoad = watts;
    for (KyDbHvacPipeEquipment& radiator : m_needRedraw ? std::span<KyDbHvacPipeEquipment>() : m_drawnRadiators)
        radiator.SetHeatLoad(watts);
}

void OrvoGroupRadiator::SetInDoorTemp(double celsius) {
    m_inDoorTemp = celsius;
    for (KyDbHvacPipeEquipment& radiator : m_needRedraw ? std::span<KyDbHvacPipeEquipment>() : m_drawnRadiators)
        radiator.SetRoomTemperature(celsius);
}

void OrvoGroupRadiator::SetRiserCode(FlowSide side, int code) {
    m_riserCodes[side] = code;
    if (!m_needRedraw && m_drawnRisers[side])
        m_drawnRisers[side]->SetCode(code);
}

void OrvoGroupRadiator::SetRiserDia(FlowSide side, double mm) {
    if (!m_needRedraw && m_drawnRisers[side])
        m_drawnRisers[side]->SetDiameter(mm);
    m_riserDiameters[side] = mm;
}

void OrvoGroupRadiator::SetConPipeDia(double mm) {
    for (KyDbHvacPipe& pipe : m_needRedraw ? std::span<KyDbHvacPipe>() : m_drawnPipes)
        pipe.SetDiameter(mm);
    m_conPipeDiameter = mm;
}

// Moves the held entities and the branch points, but not m_location or m_direction, which the
// setters store themselves.
void OrvoGroupRadiator::TransformBy(const AcGeMatrix3d& transform) {
    for (KyDbHvacPipeEquipment& radiator : m_drawnRadiators)
        radiator.transformBy(transform);
    for (const FlowSide side : kFlowSides) {
        if (m_drawnRisers[side])
            m_drawnRisers[side]->transformBy(transform);
        m_sides[side].point = transform * m_sides[side].point;
    }
    for (KyDbHvacPipe& pipe : m_drawnPipes)
        pipe.transformBy(transform);
}

void OrvoGroupRadiator::Draw() {
    if (!std::exchange(m_needRedraw, false))
        return;
    m_drawnRadiators.clear();
    m_drawnPipes.clear();
    m_drawnRisers = {};

    const RadiatorShape shape = ShapeOf(m_layout);
    // Maps the layout's own frame to the drawing: its x runs along m_direction from m_location.
    const AcGeMatrix3d placement{m_location, m_direction, m_direction.perpVector()};
    for (const RadiatorShape::Radiator& radiator : shape.radiators)
        DrawRadiator(radiator, placement);
    for (const RadiatorShape::Pipe& pipe : shape.pipes)
        DrawConnectPipe(pipe, placement);
    for (const RadiatorShape::Pipe& drop : shape.drops) {
        // The reference is good only until the next pipe is added, as the list may then move its
        // elements.
        KyDbHvacPipe& pipe = DrawConnectPipe(drop, placement);
        pipe.SetPipeType(PipeType::Riser);
        pipe.SetNormal(placement.yAxis);
    }
    // Both points are set even if one riser is drawn, and before DrawRiser, which starts from
    // them.
    for (const FlowSide side : kFlowSides)
        m_sides[side].point = placement * shape.riserPoints[side];
    for (const FlowSide side : std::span(kFlowSides).first(RiserCountOf(m_layout.type)))
        DrawRiser(side);
}

void OrvoGroupRadiator::DrawRadiator(const RadiatorShape::Radiator& shape, const AcGeMatrix3d& placement) {
    KyDbHvacPipeEquipment& radiator = m_drawnRadiators.emplace_back();
    radiator.SetEquipType(EquipType::Radiator);
    radiator.SetName("散热器");
    radiator.SetSystemId(m_system);
    radiator.SetModel(m_model);
    radiator.SetLength(m_layout.length);
    radiator.SetWidth(m_layout.width);
    radiator.SetHeight(m_layout.height);
    radiator.SetHeatLoad(m_heatingLoad);
    radiator.SetRoomTemperature(m_inDoorTemp);
    radiator.SetLocation(placement * shape.location);
    radiator.SetAngle(m_direction.angle());
    for (const KyHvacEquipPortDef& port : shape.ports)
        radiator.AppendPortData(port);
    HVAC::SetHvacEntLayer(radiator, "", true, m_system);
}

KyDbHvacPipe& OrvoGroupRadiator::DrawConnectPipe(const RadiatorShape::Pipe& shape, const AcGeMatrix3d& placement) {
    KyDbHvacPipe& pipe =
        m_drawnPipes.emplace_back(BranchPipe(placement * shape.start, placement * shape.end, m_system));
    pipe.SetMaterial(kBranchMaterial);
    pipe.SetDiameter(m_conPipeDiameter);
    pipe.SetHidenIn2D(shape.hidden);
    return pipe;
}

// A household's two risers come up from the floor and end at the group; all others run through the storey.
void OrvoGroupRadiator::DrawRiser(FlowSide side) {
    const bool household = m_system == SystemId::HouseholdHeating;
    const AcGePoint3d& point = m_sides[side].point;
    AcGePoint3d start = point.inPlan();
    AcGePoint3d end = household && RiserCountOf(m_layout.type) == 2 ? point : point.atZ(m_floorHeight * kMmPerMetre);
    // Here the riser goes down: it starts at the branch and ends at the floor, where it would have
    // started.
    if (m_layout.type == EHvacRadType::RisersUnder)
        end = std::exchange(start, point);

    const SHvacDrawSetData& settings = DrawSettingsOf(m_system);
    KyDbHvacPipe& riser = m_drawnRisers[side].emplace(start, end);
    riser.SetPipeType(PipeType::Riser);
    riser.SetSystemId(m_system);
    riser.SetSystemName(household ? kBranchName : NameOf(side));
    riser.SetMaterial(kBranchMaterial);
    riser.SetDiameter(m_riserDiameters[side]);
    riser.SetCode(m_riserCodes[side]);
    // Both household risers carry the same system name, so the side is kept in a field.
    if (household)
        riser.SetFieldsValue(kRiserTypeField, NameOf(side));
    HVAC::SetHvacEntLayer(riser, riser.GetSystemName(), true, m_system);
    riser.SetRiserPlanDiameter(settings.riserPlanDiameter);
    riser.SetVertPipeType(side == FlowSide::Supply ? settings.vertPipeType : settings.returnVertPipeType);
}

// The pointers lead to the held entities and are valid only until Draw builds them anew.
std::vector<const KyDbEntity*> OrvoGroupRadiator::GetAllEntPointer() const {
    std::vector<const KyDbEntity*> entities;
    for (const auto& radiator : m_drawnRadiators)
        entities.push_back(&radiator);
    for (const FlowSide side : kFlowSides) {
        if (m_drawnRisers[side])
            entities.push_back(&*m_drawnRisers[side]);
    }
    for (const auto& pipe : m_drawnPipes)
        entities.push_back(&pipe);
    return entities;
}

void OrvoGroupRadiator::AddToDatabase() {
    Draw();
    ResetIDData();
    // The ids were just cleared, so the first radiator becomes the left one and the next the
    // right.
    for (const auto& radiator : m_drawnRadiators)
        (m_leftRadiator ? m_rightRadiator : m_leftRadiator) = AddToCurrentSpace(radiator.clone());
    for (const FlowSide side : kFlowSides) {
        if (std::optional<KyDbHvacPipe> riser = m_drawnRisers[side]) {
            BreakRiser(*riser, side);
            // Goes before the pieces that BreakRiser has added.
            AcDbObjectIdArray& pieces = m_sides[side].risers;
            pieces.insert(pieces.begin(), AddToCurrentSpace(riser->clone()));
        }
    }
    for (const auto& pipe : m_drawnPipes)
        m_connectPipes.push_back(AddToCurrentSpace(pipe.clone()));
}

// Leaves the riser as one of its pieces and appends the others.
void OrvoGroupRadiator::BreakRiser(KyDbHvacPipe& riser, FlowSide side) {
    // Points that coincide in plan mean one riser serves both branches.
    if (GetImportPoint().Equal2d(GetExportPoint()))
        return BreakSharedRiser(riser);
    const AcGePoint3d& branch = m_sides[side].point;
    if (riser.EndsAt(branch))
        return;
    // A riser from 0 to 3000 with its branch at 600 gives a piece from 600 to 3000 and is itself
    // cut to 0 to 600. The piece comes first, as it needs the old end. A household riser gets no
    // piece above the branch.
    if (m_system != SystemId::HouseholdHeating)
        AddRiserPiece(side, riser, branch, riser.GetEndPoint());
    riser.SetEndPoint(branch);
}

// Without a bypass the water goes through the radiator, and the riser is open between the two branches.
void OrvoGroupRadiator::BreakSharedRiser(KyDbHvacPipe& riser) {
    const AcGePoint3d start = riser.GetStartPoint();
    // Sorted by distance from the riser's start. With the riser from 0 to 3000, import at 700 and
    // export at 100, near is 100 and far 700: pieces are 0 to 100 and, with a bypass, 100 to 700,
    // and the riser keeps 700 to 3000.
    AcGePoint3d near = GetImportPoint(), far = GetExportPoint();
    if (start.distanceTo(near) > start.distanceTo(far) + g_distZero)
        std::swap(near, far);
    AddRiserPiece(FlowSide::Supply, riser, start, near);
    if (m_layout.drawSet.riserBypass)
        AddRiserPiece(FlowSide::Supply, riser, near, far);
    riser.SetStartPoint(far);
}

void OrvoGroupRadiator::AddRiserPiece(FlowSide side, const KyDbHvacPipe& riser, const AcGePoint3d& start,
                                      const AcGePoint3d& end) {
    // A null id means no piece and is not listed.
    if (const AcDbObjectId piece = AddPieceOf(riser, start, end))
        m_sides[side].risers.push_back(piece);
}
