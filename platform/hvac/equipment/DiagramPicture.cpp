/*
 * Draws the radiators and riser joints of system diagrams into a part list. A radiator's painter
 * works in a local frame, finds the routes of both connections before drawing either, and maps
 * points to the world as it adds them. A riser joint takes its corners from Course and shifts the
 * last ones onto the riser. Both send their pipes through AddLeg, which leaves the gap for a
 * valve.
 */
#include "platform/hvac/equipment/DiagramPicture.h"

#include "platform/drawing/Entities.h"
#include "platform/drawing/Open.h"
#include "platform/drawing/SymbolTables.h"
#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/core/Picture.h"
#include "platform/hvac/fittings/KyDbHvacValve.h"

namespace Picture {
namespace {

constexpr double kValveSymbolLength = 4;  // in the library's drawings
constexpr double kPipeWidthShare = 0.5;   // a radiator's pipes are thinner than its outline
constexpr int kMostBodies = 50;
constexpr double kBendRoom = 40;  // between the body's end and a pipe that passes it
constexpr double kVentLength = 70;
constexpr double kVentRadius = 25;

struct Valve {
    AcDbObjectId block;
    double scale;
    AcGePoint3d center;
};

// A straight pipe, which is open under its valve.
void AddLeg(EntityList& parts, const AcGePoint3d& from, const AcGePoint3d& to, double width,
            const std::optional<Valve>& valve = {}) {
    // Ends that coincide in plan give no direction for the valve, so such a leg is drawn without
    // one.
    if (!valve || !(valve->scale > 0) || from.Equal2d(to))
        return AddLine(parts, from, to, width);
    // Half the gap: with valve scale 0.2 and a print scale of 100 the factor is 20 and the gap
    // runs 40 to either side of the centre.
    const double factor = valve->scale * KyDbGetPrintScale(), half = factor * kValveSymbolLength / 2;
    const AcGeVector3d along = (to - from).normal();
    // When the gap reaches the end of the leg, the piece on that side is left out; otherwise it
    // would run backwards.
    if (from.distanceTo(valve->center) > half)
        AddLine(parts, from, valve->center - along * half, width);
    if (to.distanceTo(valve->center) > half)
        AddLine(parts, valve->center + along * half, to, width);

    const double angle = (along.x < -g_fZero ? -along : along).angle();  // keeps a valve's stem up
    // Without a readable block the built-in valve symbol stands in, so the gap is not left empty.
    if (!Peek<AcDbBlockTableRecord>(valve->block))
        return DrawValveSymbol(parts, {}, valve->center, angle, valve->scale);
    auto symbol = std::make_unique<AcDbBlockReference>(valve->center, valve->block);
    symbol->setRotation(angle);
    symbol->setScaleFactors({factor, factor, 1});
    parts.push_back(std::move(symbol));
}

// Works in the radiator's own slanted frame: x runs from the left end of the first body along it, y up from its bottom.
class RadiatorPainter {
public:
    RadiatorPainter(EntityList& parts, const KyDbHvacPipeEquipment& radiator, double lineWidth)
        : m_parts(parts),
          m_data(radiator.GetDiagramRadiator()),
          m_length(radiator.GetLength()),
          m_height(radiator.GetHeight()),
          m_bodies(std::clamp(m_data.bodyCount, 1, kMostBodies)),
          m_lineWidth(lineWidth) {
        // A body along the risers would have no area.
        const AcGeVector3d along = std::abs(m_data.direction.x) > g_distZero ? -m_data.direction : AcGeVector3d::kXAxis;
        // The origin is the lower corner of the first body next to the riser. The location
        // therefore lies at x = -pipeLength and 0.75 of the height, and x grows away from the
        // riser even when the body stands to its left.
        m_frame = {radiator.GetLocation() + along * m_data.pipeLength -
                       AcGeVector3d::kYAxis * (DiagramRadiator::kLocationLevel * m_height),
                   along};
    }

    void Draw() {
        DrawBodies();
        // Only the outlet of a radiator between two risers comes from the right; the inlet belongs
        // to the left riser in each case.
        const AcGePoint3dArray inlet = Route(m_data.inlet, false), outlet = Route(m_data.outlet, m_data.betweenRisers);
        DrawConnection(inlet, m_data.inlet, false);
        DrawConnection(outlet, m_data.outlet, m_data.betweenRisers);
        if (m_data.hasCrossover && !m_data.betweenRisers) {
            // With pipe length 200 the crossover stands at -160, between the riser at -200 and the
            // usual valve place at -90, so it joins the two pipes ahead of their valves.
            const double x = -0.8 * m_data.pipeLength;
            DrawPipe({x, inlet.front().y}, {x, outlet.front().y});
        }
        if (m_data.hasAirVent)
            DrawVent();
    }

private:
    // The distance between the left ends of neighbouring bodies. For length 1000 and height 600 it
    // is 1150, a gap of 150, and two bodies span 2150.
    double Pitch() const { return m_length + m_height / 4; }
    double Span() const { return (m_bodies - 1) * Pitch() + m_length; }

    void DrawPipe(const AcGePoint3d& from, const AcGePoint3d& to, const std::optional<Valve>& valve = {}) {
        AddLeg(m_parts, m_frame * from, m_frame * to, m_lineWidth * kPipeWidthShare, valve);
    }

    void DrawBodies() {
        for (int body = 0; body < m_bodies; ++body) {
            const double left = body * Pitch(), right = left + m_length;
            AcGePoint3dArray corners{{left, 0}, {right, 0}, {right, m_height}, {left, m_height}};
            for (AcGePoint3d& corner : corners)
                corner = m_frame * corner;
            AddPolygon(m_parts, corners, m_lineWidth);
            if (body == 0)
                continue;
            // Two short pipes bridge the gap from the previous body's right end to this one's left
            // end.
            for (const double y : {0.25 * m_height, 0.75 * m_height})
                DrawPipe({left - Pitch() + m_length, y}, {left, y});
        }
    }

    void DrawVent() {
        const AcGePoint3d foot(Span(), 0.9 * m_height);
        AddLine(m_parts, m_frame * foot, m_frame * (foot + AcGeVector3d(kVentLength, 0)));
        // The centre lies one radius beyond the end of the line, so the circle just touches it.
        AddCircle(m_parts, m_frame * (foot + AcGeVector3d(kVentLength + kVentRadius, 0)), kVentRadius);
    }

    // From the riser to the port. One that comes from the right is worked out as its mirror image.
    AcGePoint3dArray Route(const DiagramRadiator::Connection& connection, bool fromRight) const {
        using enum RadiatorPortPosition;
        // Indexed by the position's number, so its order must follow the enum. It exchanges left
        // and right but keeps upper, lower, top and bottom.
        constexpr RadiatorPortPosition kMirrored[] = {RightUpper, RightLower, BottomRight, BottomLeft,
                                                      LeftUpper,  LeftLower,  TopRight,    TopLeft};
        // A stored position outside the enum falls back to LeftUpper, which keeps the table lookup
        // in range.
        const RadiatorPortPosition position = IsValidPosition(connection.position) ? connection.position : LeftUpper;
        const AcGePoint3d start = m_frame.inverse() * connection.point;
        if (!fromRight)
            return RouteFromLeft(start, position);
        // Undoes itself, so it serves for the start and for the finished route. With a span of
        // 1000, a riser at 1200 becomes -200.
        const auto mirror = [this](const AcGePoint3d& point) { return AcGePoint3d(Span() - point.x, point.y); };
        AcGePoint3dArray route = RouteFromLeft(mirror(start), kMirrored[static_cast<int>(position)]);
        std::ranges::transform(route, route.begin(), mirror);
        return route;
    }

    // The route has at least two points, which DrawConnection relies on for its first leg.
    AcGePoint3dArray RouteFromLeft(const AcGePoint3d& start, RadiatorPortPosition position) const {
        using enum RadiatorPortPosition;
        const double elevation = m_data.elevation * kMmPerMetre;
        const bool above = position >= TopLeft, direct = position <= LeftLower;
        // A riser point already at a usable level is kept, so the pipe runs on from it without a
        // jog: beside the body for a left port, clear above or below it for the others.
        const bool onCourse = direct ? start.y > 0 && start.y < m_height : above ? start.y > m_height : start.y < 0;
        const double run = onCourse ? start.y : RadiatorPortLevel(position, m_height, elevation);

        AcGePoint3dArray route{start};
        // Steps to the needed level just before the body. With height 600, a LeftUpper pipe
        // starting at y 700 goes level to x -40, down to 450, then into the body.
        if (!onCourse)
            route.insert(route.end(), {{-kBendRoom, start.y}, {-kBendRoom, run}});
        if (direct) {
            route.emplace_back(0, run);
        } else if (position == RightUpper || position == RightLower) {
            // The upper port's pipe turns back farther out than the lower one's, 160 against 80
            // beyond the end, so the two don't run on top of each other.
            const double x = Span() + kBendRoom * (position == RightUpper ? 4 : 2);
            // Asked as if from the right to get the port's own level, 0.25 or 0.75 of the height,
            // instead of the level for passing the body.
            const double y = RadiatorPortLevel(position, m_height, elevation, true);
            route.insert(route.end(), {{x, run}, {x, y}, {Span(), y}});
        } else {
            // Enters a quarter of a body length in from the left end of the first body or from the
            // right end of the last.
            const double x = position == BottomLeft || position == TopLeft ? m_length / 4 : Span() - m_length / 4;
            route.insert(route.end(), {{x, run}, {x, above ? m_height : 0}});
        }
        return route;
    }

    // The valve stands on the first leg, between the nearer riser and the body.
    void DrawConnection(const AcGePoint3dArray& route, const DiagramRadiator::Connection& connection, bool fromRight) {
        std::optional<Valve> valve;
        if (connection.hasValve) {
            const auto [least, most] = std::minmax(route[0].x, route[1].x);
            const double x = fromRight ? (route[0].x + Span()) / 2 : -0.45 * m_data.pipeLength;
            // The clamp keeps the valve on the first leg when a jog shortens it: with pipe length
            // 60 the wanted x is -27, but the leg ends at -40, so the valve stands there.
            valve = {connection.valveBlock, m_data.valveScale,
                     m_frame * AcGePoint3d(std::clamp(x, least, most), route[0].y)};
        }
        for (size_t i = 1; i < route.size(); ++i)
            DrawPipe(route[i - 1], route[i], i == 1 ? valve : std::nullopt);
    }

    EntityList& m_parts;
    const DiagramRadiator& m_data;
    double m_length;
    double m_height;
    int m_bodies;
    double m_lineWidth;
    AcGeMatrix3d m_frame;
};

}  // namespace

void AddDiagramRadiator(EntityList& parts, const KyDbHvacPipeEquipment& radiator, double lineWidth) {
    RadiatorPainter(parts, radiator, lineWidth).Draw();
}

void AddRiserJoint(EntityList& parts, const KyDbHvacPipeEquipment& joint, double lineWidth) {
    const RiserJoint& data = joint.GetRiserJoint();
    AcGePoint3dArray corners = data.Course(joint.GetLocation(), data.riserPoint.y > joint.GetLocation().y);
    // A mirrored or scaled joint still has to reach its riser.
    const AcGeVector3d miss = data.riserPoint - corners.back();
    // Moves the last two corners together, so the leg at the riser keeps its direction and length
    // and the leg before it takes up the miss. A straight joint has two corners, and there just
    // the end moves.
    for (size_t i = corners.size() > 2 ? corners.size() - 2 : 1; i < corners.size(); ++i)
        corners[i] += miss;

    // Leg i ends at corner i, so the last leg has the number of the last corner; for a straight
    // joint both choices give leg 1.
    const size_t valveLeg = data.valveNearRiser ? corners.size() - 1 : 1;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Valve valve{data.valveBlock, data.valveScale, MidPoint(corners[i - 1], corners[i])};
        AddLeg(parts, corners[i - 1], corners[i], lineWidth,
               data.hasValve && i == valveLeg ? std::optional(valve) : std::nullopt);
    }
}

}  // namespace Picture
