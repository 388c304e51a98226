/*
 * Checks the settings of a riser and draws it as a flat diagram. RiserLayout fixes the x of each
 * riser, then the levels of the mains, and Build cuts the risers at the radiators' ports before it
 * adds radiators and label. The radiator of each floor comes from RadiatorOn, which serves the
 * levels, the cuts, the drawing and the check alike, so these agree on where the ports are.
 * Heights count from the lowest floor until Build finally shifts everything to the supply main.
 */
#include "heating/diagram/RiserDiagram.h"

#include "heating/common/DiagramParts.h"
#include "heating/diagram/RiserPieces.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr double kMainBelowFloor = 500;
constexpr double kLabelDistance = 800;  // beyond the main

// Lays a riser out with the supply at x = 0 and the lowest floor at y = 0.
class RiserLayout {
public:
    explicit RiserLayout(const OrvoGroupRiser& settings)
        : m_settings(settings), m_single(settings.pipeSet.sysType == RiserSystemForm::SinglePipe) {
        const STHDrawRiserPipeSet& pipes = settings.pipeSet;
        // A distance of 0.2 m puts the return at x = 200, or at -200 when the supply is on the
        // right.
        if (!m_single)
            m_x.back = pipes.riserDistance * kMmPerMetre * (pipes.riserType == RiserForm::SupplyRight ? -1 : 1);

        const int floors = settings.floorSet.floorCount;
        // RadiatorOn is called here while the levels below are still unset. It may therefore use
        // the settings and m_x, but not m_bottom, m_top or m_mainY.
        const DiagramRadiator lowest = RadiatorOn(0), highest = RadiatorOn(floors - 1);
        m_bottom =
            std::min(-kMainBelowFloor, std::min(lowest.inlet.point.y, lowest.outlet.point.y) - kShortestEndPiece);
        // Normally the top of the last storey, 9000 for three floors of 3 m. Ports close to it
        // push the end up, so that a piece of riser remains above them.
        m_top = std::max(FloorY(floors), std::max(highest.inlet.point.y, highest.outlet.point.y) + kShortestEndPiece);
        m_mainY = {IsSupplyAtTop(pipes.supRetType) ? m_top : m_bottom,
                   IsReturnAtTop(pipes.supRetType) ? m_top : m_bottom};
    }

    EntityList Build() const {
        EntityList entities;
        for (const RiserPiece& piece : Pieces()) {
            const double x = m_x[piece.side];
            entities.push_back(DiagramPipe({x, piece.from}, {x, piece.to}, NameOf(piece.side)));
        }
        for (int floor = 0; floor < m_settings.floorSet.floorCount; ++floor) {
            // The left radiators stand at the riser with the smaller x and face right, whichever
            // side that riser carries; the right ones mirror this.
            if (m_settings.radPairSet.hasLeft)
                entities.push_back(Radiator(floor, std::min(m_x.supply, m_x.back), AcGeVector3d::kXAxis));
            if (m_settings.radPairSet.hasRight)
                entities.push_back(Radiator(floor, std::max(m_x.supply, m_x.back), -AcGeVector3d::kXAxis));
        }
        if (m_settings.labelSet.hasLabel)
            entities.push_back(Label());
        // Comes last because the parts above are placed from the lowest floor. With the supply
        // main at 9000, that floor ends up at y = -9000.
        for (const auto& entity : entities)
            entity->transformBy(AcGeMatrix3d::translation({0, -m_mainY.supply}));
        return entities;
    }

    DiagramRadiator RadiatorOn(int floor) const {
        const STHDrawRiserPipeSet& pipes = m_settings.pipeSet;
        DiagramRadiator radiator{.inlet = {.point = {m_x.supply, 0}, .valveName = m_settings.radPairSet.inValveName},
                                 .outlet = {.point = {m_x.back, 0}, .valveName = m_settings.radPairSet.outValveName},
                                 .elevation = m_settings.floorSet.radElevation,
                                 .systemForm = pipes.sysType,
                                 .riserForm = pipes.riserType,
                                 .arrangement = pipes.supRetType};
        SetUpDiagramRadiator(radiator, m_settings.radPairSet);
        radiator.hasCrossover = pipes.riserType == RiserForm::Crossover2;
        // The points start at y = 0, and the floor's height enters here. Port heights must not be
        // read from the record before this call.
        LayoutPorts(radiator, FloorY(floor));
        return radiator;
    }

private:
    double FloorY(int floor) const { return floor * m_settings.floorSet.floorHeight * kMmPerMetre; }

    // A single pipe is cut once, from one main to the other through the taps. With two pipes, each
    // side is cut on its own from its main to its ports.
    std::vector<RiserPiece> Pieces() const {
        std::vector<SinglePipeTap> taps;
        PerSide<std::vector<double>> ports;
        for (int floor = 0; floor < m_settings.floorSet.floorCount; ++floor) {
            const DiagramRadiator radiator = RadiatorOn(floor);
            taps.push_back(
                {radiator.inlet.point.y, radiator.outlet.point.y, radiator.riserForm == RiserForm::Crossover1});
            ports.supply.push_back(taps.back().inlet);
            ports.back.push_back(taps.back().outlet);
        }
        if (m_single)
            return CutSinglePipe(m_mainY, taps);
        std::vector<RiserPiece> pieces;
        for (const FlowSide side : kFlowSides)
            std::ranges::copy(CutDoublePipe(side, m_mainY[side], ports[side]), std::back_inserter(pieces));
        return pieces;
    }

    std::unique_ptr<AcDbEntity> Radiator(int floor, double x, const AcGeVector3d& toRiser) const {
        DiagramRadiator data = RadiatorOn(floor);
        data.direction = toRiser;
        // Storey height and elevation are in metres, the drawing in millimetres. Floor 1 at 3 m
        // with an elevation of 0.15 m has its radiator's bottom at 3150; the location lies a fixed
        // share of the radiator's height above that.
        const double bottom = FloorY(floor) + data.elevation * kMmPerMetre;
        return DiagramRadiatorAt({x, bottom + DiagramRadiator::kLocationLevel * kDiagramRadiatorHeight}, data);
    }

    // Above the riser, unless both mains lie below it. It is found again by standing in line with the supply.
    std::unique_ptr<AcDbEntity> Label() const {
        const bool below = m_settings.pipeSet.supRetType == RiserArrangement::BottomBottom;
        const double y = below ? m_bottom : m_top;
        auto label = std::make_unique<KyDbHvacPipeLabel>();
        label->SetLabelType(LabelType::RiserNumber);
        label->AddLabelData({"CODE", m_settings.labelSet.labelCode, m_settings.labelSet.labelPrefix});
        label->SetTextStyle(KyHvacDrawSetManager::GetLabelTextStyle());
        // Attached to the riser whose main lies at the label's end. When the supply comes from
        // below and the return leaves at the top, that is the return riser, while the location
        // keeps the supply's x.
        label->SetPtAttach({m_mainY.supply == y ? m_x.supply : m_x.back, y});
        label->SetLocation({m_x.supply, y + (below ? -kLabelDistance : kLabelDistance)});
        PutInDiagram(*label, kSupplyName);
        return label;
    }

    // A reference, so the settings must outlive the layout. Both users build the layout as a
    // temporary within one expression.
    const OrvoGroupRiser& m_settings;
    bool m_single;
    PerSide<double> m_x;
    double m_bottom;
    double m_top;
    PerSide<double> m_mainY;
};

}  // namespace

CString ObjectionTo(const OrvoGroupRiser& settings) {
    if (!settings.radPairSet.hasLeft && !settings.radPairSet.hasRight)
        return "请至少选择一侧散热器。";
    const STHDrawRiserFloorSet& floors = settings.floorSet;
    // The elevation is taken off twice, which leaves as much room above the radiator as below it.
    // A storey of 3 m with 0.15 m leaves 2700 for the radiator.
    if ((floors.floorHeight - 2 * floors.radElevation) * kMmPerMetre <= kDiagramRadiatorHeight)
        return "层高太小，放不下散热器。";
    if (settings.pipeSet.sysType != RiserSystemForm::SinglePipe)
        return {};
    const bool downwards = IsSupplyAtTop(settings.pipeSet.supRetType);
    // One pipe passes the radiators from end to end, so supply and return at the same end cannot
    // work.
    if (downwards == IsReturnAtTop(settings.pipeSet.supRetType))
        return "单管系统只能上供下回或下供上回。";
    // The port heights follow from several settings, so they are taken from a real layout. The
    // lowest floor is enough, since the floors differ in height alone.
    const DiagramRadiator radiator = RiserLayout(settings).RadiatorOn(0);
    if (downwards != (radiator.inlet.point.y > radiator.outlet.point.y))
        return downwards ? "单管上供下回时，入水口须高于出水口。" : "单管下供上回时，入水口须低于出水口。";
    return {};
}

EntityList RiserDiagram(const OrvoGroupRiser& settings) {
    return RiserLayout(settings).Build();
}
