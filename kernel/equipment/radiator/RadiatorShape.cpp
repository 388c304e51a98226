/*
 * Turns a radiator layout into plain geometry: radiators with ports, level pipes, drops and riser
 * points. ShapeOf makes a short-lived ShapeBuilder, whose Build picks one drawing routine by type.
 * That routine places the radiators first, because ports are stored relative to their radiator's
 * location and pipes start from its ends. AddLead then records port, drop, riser point and pipe
 * together. X runs along the group and z is the height above the radiators' bottom.
 */
#include "kernel/equipment/radiator/RadiatorShape.h"

namespace {

using enum EHvacRadType;

// The two ends of a radiator, as the sign of x.
constexpr double kLeft = -1;
constexpr double kRight = 1;

class ShapeBuilder {
public:
    explicit ShapeBuilder(const RadiatorLayout& layout) : m_layout(layout), m_half(layout.length / 2) {}

    RadiatorShape Build() {
        switch (m_layout.type) {
            case PairOneRiser:
            case PairTwoRisers:
            case PairRiserAtEachEnd: DrawDoubleRadSide(); break;
            case OneRiserBetween:
            case TwoRisersBetween: DrawDoubleRadCenter(); break;
            default: DrawSingleRad();
        }
        // A member is not moved implicitly on return, and the move empties m_shape, so Build can
        // run once per builder.
        return std::move(m_shape);
    }

private:
    using Radiator = RadiatorShape::Radiator;

    // Where a pipe leaves a radiator: `inset` and `drop` count for a bottom connection.
    struct Tap {
        double centre;
        double end;
        double inset;
        double drop;
    };

    // A single radiator is both First and Last, which lets the same routines serve one radiator
    // and a pair. The radiators must be in place before either is called.
    Radiator& First() { return m_shape.radiators.front(); }
    Radiator& Last() { return m_shape.radiators.back(); }
    double RiserSpacing() const { return RiserCountOf(m_layout.type) == 2 ? m_layout.riserDist : 0; }
    // Whether the side has the place that is the supply's unless the risers are exchanged.
    bool IsOnTheRight(FlowSide side) const { return (side == FlowSide::Supply) != m_layout.supplyPipeLeft; }

    double PortHeight(FlowSide side) const {
        const SHvacRadDrawSetData& set = m_layout.drawSet;
        return side == FlowSide::Supply ? m_layout.height - set.upperPortDistance : set.lowerPortDistance;
    }

    bool IsUnderConnect() const {
        const SHvacRadDrawSetData& set = m_layout.drawSet;
        const auto connection = RiserCountOf(m_layout.type) == 1 ? set.OneRiserConnection() : set.twoRiserConnection;
        return connection == SHvacRadDrawSetData::Connection::Bottom;
    }

    // The return goes two steps inwards and down where the supply goes one, so that their bottom
    // connections do not coincide.
    static int StepsOf(FlowSide side) { return side == FlowSide::Supply ? 1 : 2; }

    static void AddPort(Radiator& radiator, const CString& name, const AcGePoint3d& point,
                        const AcGeVector3d& direction, double length = 0) {
        radiator.ports.push_back(RadiatorPort(name, point - radiator.location.asVector(), direction, length));
    }

    // The port, and the pipes from it to the riser.
    void AddLead(Radiator& owner, FlowSide side, const Tap& tap, double riserX, bool hidden) {
        AcGePoint3d start(tap.centre + tap.end * m_half, 0, PortHeight(side));
        if (IsUnderConnect()) {
            // A bottom port sits at z 0, and the sign of the end makes the inset point inwards at
            // either end. After this, start is the foot of the drop, so the riser point and the
            // level pipe take that height.
            const AcGePoint3d port(start.x - tap.end * tap.inset, 0, 0);
            AddPort(owner, NameOf(side), port, -AcGeVector3d::kZAxis, StepsOf(side) * kUnderPipeDrop);
            start = port.atZ(-tap.drop);
            m_shape.drops.push_back({port, start, true});
        } else {
            AddPort(owner, NameOf(side), start, {tap.end, 0});
        }
        m_shape.riserPoints[side] = {riserX, 0, start.z};
        m_shape.pipes.push_back({start, m_shape.riserPoints[side], hidden});
    }

    // Both sides from one end of a radiator. Of the two pipes, the one to the farther riser is hidden.
    void DrawSide(Radiator& radiator, double end, double leftRiserX) {
        for (const FlowSide side : kFlowSides) {
            const Tap tap{radiator.location.x, end, StepsOf(side) * kUnderPortSpace, StepsOf(side) * kUnderPipeDrop};
            // At a right end the right riser is the farther one, at a left end the left riser.
            // With one riser the spacing is 0 and both pipes end at the same x.
            const bool right = IsOnTheRight(side);
            AddLead(radiator, side, tap, leftRiserX + (right ? RiserSpacing() : 0), right == (end == kRight));
        }
    }

    void DrawRisersBeyond() { DrawSide(Last(), kRight, Last().location.x + m_half + m_layout.pipeDist1); }

    // A riser at each end. The supply port is the right radiator's, also when it lies at the left end.
    void DrawDSide(double leftLength) {
        for (const FlowSide side : kFlowSides) {
            const bool right = IsOnTheRight(side);
            const Tap tap = right ? Tap{Last().location.x, kRight, kUnderPortSpace, kUnderPipeDrop}
                                  : Tap{First().location.x, kLeft, kUnderPortSpace, 2 * kUnderPipeDrop};
            const double riserX = tap.centre + tap.end * (m_half + (right ? m_layout.pipeDist1 : leftLength));
            AddLead(side == FlowSide::Supply ? Last() : First(), side, tap, riserX, false);
        }
    }

    void DrawRisersUnder() {
        for (const FlowSide side : kFlowSides) {
            // With length 1000, pipeDist1 100 and riserDist 80, the right riser stands at 500 -
            // 100 = 400 and the left one at 320. No pipes are drawn here.
            m_shape.riserPoints[side] = {m_half - m_layout.pipeDist1 - (IsOnTheRight(side) ? 0 : RiserSpacing()), 0};
            AddPort(First(), NameOf(side), m_shape.riserPoints[side], -AcGeVector3d::kZAxis);
        }
    }

    void DrawSingleRad() {
        m_shape.radiators.resize(1);
        if (m_layout.type == OneRiser || m_layout.type == TwoRisers)
            DrawRisersBeyond();
        else if (m_layout.type == RiserAtEachEnd)
            DrawDSide(m_layout.pipeDist2);
        else if (m_layout.type == RisersUnder)
            DrawRisersUnder();
    }

    void PlacePair(double leftGap, double rightGap) {
        m_shape.radiators = {{{-m_half - leftGap, 0}}, {{m_half + rightGap, 0}}};
    }

    void DrawDoubleRadSide() {
        // A length of 1000 and a pipeDist2 of 200 put the centres at -600 and 600, so the links
        // run from -100 to 100, between the inner ends.
        const double gap = m_layout.pipeDist2 / 2;
        PlacePair(gap, gap);
        for (const FlowSide side : kFlowSides) {
            const char* name = side == FlowSide::Supply ? kFirstLinkPort : kSecondLinkPort;
            const RadiatorShape::Pipe link{{-gap, 0, PortHeight(side)}, {gap, 0, PortHeight(side)}};
            AddPort(First(), name, link.start, {kRight, 0});
            AddPort(Last(), name, link.end, {kLeft, 0});
            m_shape.pipes.push_back(link);
        }
        if (m_layout.type == PairRiserAtEachEnd)
            DrawDSide(m_layout.pipeDist3);
        else
            DrawRisersBeyond();
    }

    void DrawDoubleRadCenter() {
        const double spacing = RiserSpacing();
        // With pipeDist2 300, pipeDist1 200 and a spacing of 80, the inner ends lie at -190 and
        // 140, the risers at -40 and 40.
        PlacePair((m_layout.pipeDist2 + spacing) / 2, (m_layout.pipeDist1 + spacing) / 2);
        DrawSide(Last(), kLeft, -spacing / 2);
        // Sets the riser points again to the same values, as heights and riser positions do not
        // depend on the radiator.
        DrawSide(First(), kRight, -spacing / 2);
    }

    const RadiatorLayout& m_layout;
    double m_half;
    RadiatorShape m_shape;
};

}  // namespace

RadiatorShape ShapeOf(const RadiatorLayout& layout) {
    return ShapeBuilder(layout).Build();
}
