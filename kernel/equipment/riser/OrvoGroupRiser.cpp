/*
 * Rebuilds the data of one diagram riser from a picked entity. Attach reduces the pick to a supply
 * piece, gathers the connected supply pieces, and turns them into floors by way of their
 * radiators. Reading the radiators also sets the riser's system form and arrangement, which the
 * search for the two end pieces relies on, so the floors must come first. The end pieces then lead
 * to the joints and give the extent from which the floor elevations are worked out. The drawing
 * serves as a graph: connections between pipes and equipment are followed throughout.
 */
#include "kernel/equipment/riser/OrvoGroupRiser.h"

#include "kernel/equipment/radiator/RadiatorParts.h"
#include "kernel/equipment/riser/RadiatorPiping.h"
#include "kernel/nt/XData.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/hvac/Hvac.h"

namespace {

using Pipe = KyDbHvacPipe;
using Equipment = KyDbHvacPipeEquipment;

template <class T>
std::vector<const T*> Connected(const KyDbPipeEntity& entity) {
    std::vector<const T*> others;
    for (const AcDbObjectId id : entity.GetConnectEnt(T::desc()))
        others.push_back(Peek<T>(id));
    return others;
}

std::vector<const Equipment*> Connected(const KyDbPipeEntity& entity, EquipType type) {
    std::vector<const Equipment*> others = Connected<Equipment>(entity);
    std::erase_if(others, [&](const Equipment* other) { return other->GetEquipType() != type; });
    return others;
}

bool IsUpright(const Pipe& pipe) {
    // A diagram is drawn in the XY plane with height along Y. Parallel covers both senses, so flow
    // up and flow down both count.
    return pipe.GetFlowDirection().isParallelTo(AcGeVector3d::kYAxis);
}

bool IsIn(const KyDbPipeEntity& entity, FlowSide side) {
    return entity.GetSystemName().Contains(NameOf(side));
}

bool IsRiserPiece(const Pipe& pipe, FlowSide side) {
    return IsIn(pipe, side) && IsUpright(pipe);
}

std::pair<double, double> HeightsOf(const Pipe& pipe) {
    // std::minmax yields a pair of references; the declared return type copies the two numbers out
    // of it, which auto would not do.
    return std::minmax(pipe.GetStartPoint().y, pipe.GetEndPoint().y);
}

// The supply piece from which the search starts; null for an entity that is no piece of a diagram's riser.
const Pipe* StartPiece(AcDbObjectId id) {
    const Pipe* pipe = Peek<Pipe>(id);
    // The mark's text is not used, its presence is enough. The null test has to come first, since
    // the later conditions read the pipe.
    if (CString mark; !pipe || !NT::GetXdata(pipe, kRiserMarkName, mark) || pipe->GetPipeType() != PipeType::Ordinary)
        return nullptr;
    if (IsRiserPiece(*pipe, FlowSide::Supply))
        return pipe;
    if (!IsRiserPiece(*pipe, FlowSide::Return))
        return nullptr;
    // The search runs over supply pieces, so a return piece is exchanged for a supply pipe on one
    // of its radiators. Without such a pipe the pick fails.
    for (const Equipment* radiator : Connected(*pipe, EquipType::DiagramRadiator)) {
        for (const Pipe* other : Connected<Pipe>(*radiator)) {
            if (IsIn(*other, FlowSide::Supply))
                return other;
        }
    }
    return nullptr;
}

// The pipe for which a picked entity stands.
AcDbObjectId PipeBehind(AcDbObjectId picked) {
    if (const auto* label = Peek<KyDbHvacPipeLabel>(picked))
        return label->GetSubjectId();
    if (const auto* equipment = Peek<Equipment>(picked)) {
        // Horizontal branches are passed over, as StartPiece needs an upright piece on the riser.
        // If none is found, the picked id goes back unchanged.
        for (const Pipe* pipe : Connected<Pipe>(*equipment)) {
            if (pipe->GetPipeType() == PipeType::Ordinary && IsUpright(*pipe))
                return pipe->objectId();
        }
    }
    return picked;
}

// All supply (gongshui) pieces that hang together with one, directly, over return pieces or over radiators.
class SupplySearch {
public:
    AcDbObjectIdArray GetAllGsPipeId(const Pipe& start) {
        Add(start);
        AddOverPipes(start);
        // m_found is both the result and the work list: it grows while it is walked, hence the
        // index instead of iterators, which an append could invalidate. m_known lets a piece in
        // once, so the loop ends even when the connections form a ring. The order found matters
        // too, as the radiator read last decides the group's settings.
        for (size_t i = 0; i < m_found.size(); ++i) {
            const Pipe& piece = *Peek<Pipe>(m_found[i]);
            // Goes two radiators deep: the pipes of the piece's own radiators, return pipes
            // included, may lead to further radiators whose supply is not joined to this piece
            // directly.
            for (const Pipe* fellow : AddOverRadiators(piece))
                AddOverRadiators(*fellow);
            AddOverPipes(piece);
        }
        return m_found;
    }

private:
    void Add(const Pipe& piece) {
        if (m_known.insert(piece.objectId()).second)
            m_found.push_back(piece.objectId());
    }

    void AddAt(const Pipe& pipe) {
        if (IsRiserPiece(pipe, FlowSide::Supply))
            return Add(pipe);
        if (!IsRiserPiece(pipe, FlowSide::Return))
            return;
        // A return piece is not stored itself; it serves as a bridge to the supply pieces that
        // touch it.
        for (const Pipe* next : Connected<Pipe>(pipe)) {
            if (IsRiserPiece(*next, FlowSide::Supply))
                Add(*next);
        }
    }

    void AddOverPipes(const Pipe& pipe) {
        for (const Pipe* next : Connected<Pipe>(pipe)) {
            AddAt(*next);
            AddOverRadiators(*next);
        }
    }

    // Returns the pipes of the radiators.
    std::vector<const Pipe*> AddOverRadiators(const Pipe& pipe) {
        std::vector<const Pipe*> fellows;
        for (const Equipment* radiator : Connected(pipe, EquipType::DiagramRadiator))
            std::ranges::copy(Connected<Pipe>(*radiator), std::back_inserter(fellows));
        for (const Pipe* fellow : fellows)
            AddAt(*fellow);
        return fellows;
    }

    AcDbObjectIdArray m_found;
    AcDbObjectIdSet m_known;
};

AcDbObjectId FindLabel(const AcDbObjectIdArray& pieces) {
    for (const AcDbObjectId id : OrvoGroupRiser::GetAllLabelIds()) {
        const KyDbHvacPipeLabel& label = *Peek<KyDbHvacPipeLabel>(id);
        // The subject is dereferenced only once it is known to be one of the pieces. The label
        // must also stand at the x of that pipe's start, so a label set elsewhere is not taken.
        if (std::ranges::find(pieces, label.GetSubjectId()) != pieces.end() &&
            std::abs(label.GetLocation().x - Peek<Pipe>(label.GetSubjectId())->GetStartPoint().x) <= g_fZero)
            return id;
    }
    return {};
}

// A piece belongs to the radiator within whose band it lies, or from which it leads towards its main.
bool Accepts(const Equipment& radiator, const Pipe& piece, FlowSide side) {
    const RiserArrangement arrangement = radiator.GetDiagramRadiator().arrangement;
    if (!IsIn(piece, side) || arrangement < RiserArrangement::TopBottom || arrangement > RiserArrangement::BottomBottom)
        return false;
    const auto [low, high] = radiator.GetRiserBand();
    const auto [bottom, top] = HeightsOf(piece);
    // Take a band from 1000 to 1600 and a supply main at the top. A piece from 1600 to 4000 rises
    // above the band and is accepted, one from -1400 to 1000 is refused. A piece between two
    // storeys thus goes to one radiator and not to both.
    const bool above = top > high + g_fZero, below = bottom < low - g_fZero;
    const bool mainAtTop = side == FlowSide::Supply ? IsSupplyAtTop(arrangement) : IsReturnAtTop(arrangement);
    return (!above && !below) || (mainAtTop ? above : below);
}

void SortLeftAndRight(const Equipment& radiator, SHvacFloorData& floor) {
    // A step towards the body tells two radiators at one location apart.
    constexpr double kStep = 20;
    const auto towardsRiser = [](const Equipment& one) {
        return kStep * one.GetDiagramRadiator().direction.normal().x;
    };
    const auto bodyX = [&](const Equipment& one) { return one.GetLocation().x - towardsRiser(one); };

    const std::vector<const Equipment*> partners = Connected(radiator, EquipType::DiagramRadiator);
    // With both radiators at x 500, the one whose direction is +x gets a body x of 480 and the
    // other 520, so the first is the left one. A lone radiator counts as left when it points to +x
    // and no other equipment is connected to it.
    const bool isLeft = partners.empty() ? Connected<Equipment>(radiator).empty() && towardsRiser(radiator) > g_fZero
                                         : bodyX(*partners.front()) >= bodyX(radiator) - g_fZero;
    floor.leftRadId = radiator.objectId();
    floor.rightRadId = partners.empty() ? AcDbObjectId() : partners.front()->objectId();
    if (!isLeft)
        std::swap(floor.leftRadId, floor.rightRadId);
}

// Until the floors get their elevations, these hold the top and the bottom of the radiator's pipes.
SHvacFloorData FloorOfRadiator(const Equipment& radiator) {
    SHvacFloorData floor;
    SortLeftAndRight(radiator, floor);
    AcDbExtents reach;
    for (const Pipe* pipe : Connected<Pipe>(radiator)) {
        if (Accepts(radiator, *pipe, FlowSide::Supply))
            floor.supplyPipeIds.push_back(pipe->objectId());
        else if (Accepts(radiator, *pipe, FlowSide::Return))
            floor.returnPipeIds.push_back(pipe->objectId());
        reach.addExt({pipe->GetStartPoint(), pipe->GetEndPoint()});
    }
    floor.lowElevation = reach.maxPoint().y / kMmPerMetre;
    floor.highElevation = reach.minPoint().y / kMmPerMetre;
    return floor;
}

SHvacFloorData FloorOfPiece(const Pipe& piece) {
    for (const Equipment* radiator : Connected(piece, EquipType::DiagramRadiator)) {
        // The first radiator that accepts the piece decides the floor. If none does, the floor has
        // no radiators.
        if (Accepts(*radiator, piece, FlowSide::Supply) || Accepts(*radiator, piece, FlowSide::Return))
            return FloorOfRadiator(*radiator);
    }
    return {};
}

AcDbObjectId GetRiserConnectId(AcDbObjectId piece) {
    const Pipe* pipe = Peek<Pipe>(piece);
    const auto joints = pipe ? Connected(*pipe, EquipType::RiserJoint) : std::vector<const Equipment*>();
    return joints.empty() ? AcDbObjectId() : joints.front()->objectId();
}

std::optional<double> InletHeight(const SHvacFloorData& floor) {
    const auto* radiator = Peek<Equipment>(floor.leftRadId ? floor.leftRadId : floor.rightRadId);
    return radiator ? std::optional(radiator->GetDiagramRadiator().inlet.point.y) : std::nullopt;
}

}  // namespace

AcDbObjectIdArray OrvoGroupRiser::GetAllLabelIds() {
    AcDbObjectIdArray ids;
    OrvoSelect::GetInstance()->AllSelectEntity(
        ids, {{AcDb::kDxfStart, KyDbHvacPipeLabel::kDxfName}, {kFilterKind, static_cast<int>(LabelType::RiserNumber)}});
    return ids;
}

bool OrvoGroupRiser::Attach(AcDbObjectId picked) {
    // Nothing in the group has been changed when this fails.
    const Pipe* start = StartPiece(PipeBehind(picked));
    if (!start)
        return false;
    const AcDbObjectIdArray pieces = SupplySearch().GetAllGsPipeId(*start);
    // A picked label is taken as it is; otherwise one is looked up by the pieces it may belong to.
    labelSet.labelId = Peek<KyDbHvacPipeLabel>(picked) ? picked : FindLabel(pieces);
    GetAnalysicLabel();
    AddFloors(pieces);
    floorNum = floorData.Length();

    // Needs the floors, whose ids it goes through, and the system form and arrangement that
    // AddFloors has read.
    const Ends ends = GetRiserTwoPipeId();
    supJointId = GetRiserConnectId(ends.first);
    retJointId = GetRiserConnectId(ends.second);
    GetInfoFromRiserConnect(retJointId);
    // The joint's own system name picks the record that is filled, not the call. Should both
    // joints be of one system, the one at the first end wins because it is read last.
    GetInfoFromRiserConnect(supJointId);
    ResetFloorElv(ends.lowestY, ends.extent);
    // Floors were appended in the order of the search, so they are sorted once their elevations
    // are set.
    std::ranges::stable_sort(floorData, {}, &SHvacFloorData::lowElevation);
    return true;
}

void OrvoGroupRiser::AddFloors(const AcDbObjectIdArray& supplyPieces) {
    AcDbObjectIdSet lefts, rights;
    for (const AcDbObjectId piece : supplyPieces) {
        SHvacFloorData floor = FloorOfPiece(*Peek<Pipe>(piece));
        // Several supply pieces can lead to the same radiators, and a floor whose left or right
        // one is known already is dropped. Null ids are not put into the sets, so floors without
        // radiators pass.
        if (lefts.contains(floor.leftRadId) || rights.contains(floor.rightRadId))
            continue;
        if (floor.leftRadId) {
            lefts.insert(floor.leftRadId);
            floor.leftRad = GetInfoFromRad(floor.leftRadId);
        }
        if (floor.rightRadId) {
            rights.insert(floor.rightRadId);
            floor.rightRad = GetInfoFromRad(floor.rightRadId);
        }
        floorData.Append(std::move(floor));
    }
}

SAnalysisRad OrvoGroupRiser::GetInfoFromRad(AcDbObjectId id) {
    const Equipment& radiator = *Peek<Equipment>(id);
    const DiagramRadiator& data = radiator.GetDiagramRadiator();
    // Overwrites the group's settings with those of this radiator. The start elevation goes from
    // metres to mm, while the offset goes from mm to metres: inlet at x 1000 and outlet at 1200
    // give 0.2.
    riserStartElevation = data.riserStartElevation * kMmPerMetre;
    riserSysStyle = data.systemForm;
    riserStyle = data.riserForm;
    supRetType = data.arrangement;
    riserOffset = std::abs(data.inlet.point.x - data.outlet.point.x) / kMmPerMetre;
    return workRad = {.enValveId = data.inlet.valveBlock,
                      .exValveId = data.outlet.valveBlock,
                      .radCount = data.bodyCount,
                      .isMiddle = data.betweenRisers,
                      .model = radiator.GetModel(),
                      .radElevation = data.elevation,
                      .drawAirVent = data.hasAirVent,
                      .drawInletValve = data.inlet.hasValve,
                      .enValveName = data.inlet.valveName,
                      .drawOutletValve = data.outlet.hasValve,
                      .exValveName = data.outlet.valveName,
                      .drawCrossover = data.hasCrossover,
                      .elbowCount = GetWantouNumFromRad(data),
                      .pipeLength = GetRadPipeLength(radiator)};
}

void OrvoGroupRiser::GetAnalysicLabel() {
    // Without a label the default code and prefix stay.
    if (const auto* label = Peek<KyDbHvacPipeLabel>(labelSet.labelId)) {
        labelCode = label->GetLabelDataAt(0).value;
        labelPrefix = label->GetLabelDataAt(0).prefix;
        labelId = labelSet.labelId;
    }
}

OrvoGroupRiser::Ends OrvoGroupRiser::GetRiserTwoPipeId() const {
    std::vector<const Pipe*> pieces, jointed;
    AcDbExtents reach;
    for (const AcDbObjectId id : GetEntities()) {
        const Pipe* piece = Peek<Pipe>(id);
        // The ids include the label and the radiators, which are no pipes.
        if (!piece)
            continue;
        pieces.push_back(piece);
        reach.addExt({piece->GetStartPoint(), piece->GetEndPoint()});
        for (const Equipment* joint : Connected(*piece, EquipType::RiserJoint)) {
            jointed.push_back(piece);
            // Joints count towards the extent, so it may reach beyond the pieces themselves.
            reach.addExt({joint->GetLocation(), joint->GetRiserJoint().riserPoint});
        }
    }
    if (pieces.empty())
        return {};

    const double lowest = reach.minPoint().y, highest = reach.maxPoint().y;
    const bool bothOnOneSide = riserSysStyle != RiserSystemForm::SinglePipe &&
                               (supRetType == RiserArrangement::TopTop || supRetType == RiserArrangement::BottomBottom);
    Ends ends{.lowestY = lowest, .extent = highest - lowest};
    for (const Pipe* piece : pieces) {
        const auto [bottom, top] = HeightsOf(*piece);
        const bool atTop = top >= highest - g_fZero, atBottom = bottom <= lowest + g_fZero;
        // With pieces from 0 to 3000 and from 3000 to 6000, the upper becomes first and the lower
        // second; a piece that reaches both limits counts as the top one. When both mains lie on
        // one side, the two ends share a height, so they are filled in the order in which the
        // pieces come.
        if (!bothOnOneSide && (atTop || atBottom))
            (atTop ? ends.first : ends.second) = piece->objectId();
        else if (bothOnOneSide && (IsSupplyAtTop(supRetType) ? atTop : atBottom))
            (ends.first ? ends.second : ends.first) = piece->objectId();
    }
    if (ends.first && ends.second)
        return ends;
    // Joints that stretch the extent can leave the pieces short of its limits. Then the pieces
    // that carry a joint are told apart by system name, which must match exactly here.
    for (const Pipe* piece : jointed) {
        if (piece->GetSystemName() == kSupplyName)
            ends.first = piece->objectId();
        else if (piece->GetSystemName() == kReturnName)
            ends.second = piece->objectId();
    }
    return ends;
}

AcDbObjectIdArray OrvoGroupRiser::GetEntities() const {
    AcDbObjectIdArray ids;
    AcDbObjectIdSet seen;
    const auto add = [&](const AcDbObjectIdArray& more) {
        // The insertion doubles as the test for duplicates, and null ids are dropped before it.
        std::ranges::copy_if(more, std::back_inserter(ids),
                             [&](AcDbObjectId id) { return id && seen.insert(id).second; });
    };
    add({labelSet.labelId});
    for (const SHvacFloorData& floor : floorData) {
        add({floor.leftRadId, floor.rightRadId});
        add(floor.returnPipeIds);
        add(floor.supplyPipeIds);
    }
    return ids;
}

void OrvoGroupRiser::GetInfoFromRiserConnect(AcDbObjectId id) {
    using Position = SAnalysisRiserConnect::EValvePosition;
    const auto* joint = Peek<Equipment>(id);
    if (!joint)
        return;
    const RiserJoint& data = joint->GetRiserJoint();
    SAnalysisRiserConnect& found = IsIn(*joint, FlowSide::Supply) ? supConnect : retConnect;
    found = {.conStyle = data.style,
             .wallPosition = data.offsetToFront ? WallPosition::InFront : WallPosition::Behind,
             .hasValve = data.hasValve,
             .valvePosition = data.valveNearRiser ? Position::NearRiser : Position::NearMain,
             .valveId = data.valveBlock,
             .valveScale = data.valveScale,
             .viewAngle = data.viewAngle,
             .pipeLength = data.firstLegLength,
             .location = joint->GetLocation(),
             .riserPoint = data.riserPoint};
    if (data.style != RiserJointStyle::OneOffset && data.style != RiserJointStyle::TwoOffsets)
        return;
    const bool twice = data.style == RiserJointStyle::TwoOffsets;
    // With legs of 300 and 400 and connections of 200 and 100, two offsets give 1000 and three
    // elbows, one offset 600 and two. Other styles keep the first leg alone.
    found.elbowCount = twice ? 3 : 2;
    found.pipeLength += data.mainConnectionLength + data.riserConnectionLength + (twice ? data.secondLegLength : 0);
}

// A storey is as high as its inlet is below the next one; the top storey takes what is left of the extent.
void OrvoGroupRiser::ResetFloorElv(double lowestY, double extent) {
    std::vector<double> levels;  // above the riser's lowest point
    for (const SHvacFloorData& floor : floorData) {
        if (const auto inlet = InletHeight(floor))
            levels.push_back(*inlet);
    }
    if (levels.empty())
        return;
    // Sorting puts the lowest inlet in front, where it becomes the zero from which the others are
    // measured. Inlets at 1000, 4000 and 7000 with an extent of 6500 give 0, 3000, 6000 and 6500.
    std::ranges::sort(levels);
    std::ranges::transform(levels, levels.begin(), [first = levels.front()](double y) { return y - first; });
    levels.push_back(extent);

    for (SHvacFloorData& floor : floorData) {
        const auto inlet = InletHeight(floor);
        if (!inlet || *inlet < lowestY - g_fZero)
            continue;
        // With both mains below, the top inlet is the riser's highest point, and still lies in the top storey.
        const auto next = std::upper_bound(levels.begin() + 1, levels.end() - 1, *inlet - lowestY + g_fZero);
        // The search leaves out the first and last level, so next[-1] and *next both exist, even
        // with a single floor, which gets 0 up to the extent. With the levels above and a lowest
        // point of 800, the inlet at 4000 lies 3200 up, so its storey runs from 3000 to 6000.
        floor.lowElevation = (riserStartElevation + next[-1]) / kMmPerMetre;
        floor.highElevation = (riserStartElevation + *next) / kMmPerMetre;
    }
}
