/*
 * Projects the pipes, valves and radiators of a plan model onto one sheet as a system diagram.
 * RecutRisers first settles the risers and gives one form for each radiator; the Projector then
 * draws the model piece by piece, collecting the results until Take hands them over. Positions
 * come from the projection, while sizes, materials and names come from the plan's own entities.
 */
#include "heating/diagram/PlanDiagram.h"

#include "heating/common/DiagramParts.h"
#include "heating/diagram/PlanRisers.h"
#include "kernel/nt/CurveUtilities.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

// 15 degrees.
constexpr double kLongestArcStep = kPi / 12;
constexpr double kSteepestBody = 0.1;  // the least share of its length that a radiator shows across the sheet

// Take moves the collected entities out, so it must be the last call.
class Projector {
public:
    // The stop valve is loaded once here, and each radiator connection then shares its block and
    // path.
    Projector(SystemId system, double radians) : m_system(system), m_radians(radians) {
        LoadValve(kStopValveSymbol, m_valveBlock, m_valvePath);
    }

    void AddPipe(const KyDbHvacPipe& source) {
        for (const CurveSegment& segment : source.path().segments) {
            // A projected arc is no longer an arc, so it is drawn as chords: a sweep of 100
            // degrees gives 7 of them, and a straight segment with no sweep gives 1. The count is
            // a double so that step / steps is not a whole-number division.
            const double steps = std::max(1.0, std::ceil(std::abs(segment.sweep) / kLongestArcStep));
            for (int step = 0; step < steps; ++step)
                AddPiece(source, Project(segment.PointAt(step / steps)), Project(segment.PointAt((step + 1) / steps)));
        }
    }

    void AddValve(const KyDbHvacValve& source) {
        auto valve = source.clone();
        valve->SetLocation(Project(source.GetLocation()));
        // The projection doesn't keep angles, so the valve's direction is projected as a vector
        // and its angle measured on the sheet.
        valve->SetAngle(Project(AcGeVector3d::FromAngle(source.GetAngle())).angle());
        PutInDiagram(*valve, source.GetSystemName(), m_system);
        m_entities.push_back(std::move(valve));
    }

    // `data` comes with the forms of its riser.
    void AddRadiator(const PlanModel::Radiator& source, DiagramRadiator data) {
        const KyDbHvacPipeEquipment& body = source.body;
        const AcGeVector3d axis = AcGeVector3d::FromAngle(body.GetAngle());
        // Signed distance of a connection point from the body's middle, along its axis.
        const auto along = [&](FlowSide side) { return (source.points[side] - body.GetLocation()).dotProduct(axis); };
        const double toInlet = along(FlowSide::Supply), toOutlet = along(FlowSide::Return);
        // Different signs mean that the pipes join at opposite ends. Supply at -600 and return at
        // 600 is such a case; -600 and -700 means that both are at one end.
        data.betweenRisers = toInlet * toOutlet < 0;
        // Between two risers the inlet's side always leads. Otherwise the nearer connection does,
        // or the farther one if the radiator is turned: with -600 and -700 that is the inlet, or
        // the outlet when turned.
        const bool inletIsNearer = data.betweenRisers || (std::abs(toInlet) <= std::abs(toOutlet)) != source.turned;
        const double toRiser = inletIsNearer ? toInlet : toOutlet;

        // Points from the body towards its riser, or the other way when the radiator is turned.
        AcGeVector3d seen = Project((toRiser < 0) != source.turned ? -axis : axis);
        // A body seen almost end on would have next to no width. It is laid level instead, to the
        // right if it ran up the sheet and to the left if down, at its full length.
        if (std::abs(seen.x) < kSteepestBody)
            seen = {seen.y < 0 ? -1.0 : 1.0, 0};
        // Only the direction is made a unit vector. The length of `seen` stays as the scale for
        // the pipe and the body: at 0.7, a body of 1000 is drawn 700 long.
        data.direction = seen.normal();
        // From the connection to the near end of the body: 600 from the middle of a body 1000 long
        // leaves 100, before scaling. A turned radiator keeps the length that came with its form.
        if (!source.turned)
            data.pipeLength = (std::abs(toRiser) - body.GetLength() / 2) * seen.length();
        data.elevation = std::max(source.elevation, 0.0) / kMmPerMetre;
        data.hasAirVent = data.hasCrossover = false;
        data.inlet = Connection(source, FlowSide::Supply, false);
        data.outlet = Connection(source, FlowSide::Return, data.betweenRisers);

        // Half way between the two risers' levels, so that the radiators on either side of them are abreast.
        const double z = body.GetLocation().z + DiagramRadiator::kLocationLevel * body.GetHeight();
        const AcGePoint3d middle =
            data.betweenRisers ? source.points.supply : MidPoint(source.points.supply, source.points.back);
        // The x is that of the leading connection, so the radiator lines up with its pipe; the y
        // comes from the body's level alone.
        const AcGePoint3d location((inletIsNearer ? data.inlet : data.outlet).point.x, Project(middle.atZ(z)).y);
        auto radiator = DiagramRadiatorAt(location, data, m_system);
        radiator->SetLength(body.GetLength() * seen.length());
        radiator->SetHeight(body.GetHeight());
        radiator->SetModel(body.GetModel());
        radiator->SetHeatLoad(body.GetHeatLoad());
        m_entities.push_back(std::move(radiator));
    }

    EntityList Take() { return std::move(m_entities); }

private:
    AcGePoint3d Project(const AcGePoint3d& point) const { return NT::TransToSysPoint({}, point, 1, m_radians); }
    // Correct only because the projection leaves the origin in place and is linear.
    AcGeVector3d Project(const AcGeVector3d& vector) const { return Project(AcGePoint3d::kOrigin + vector).asVector(); }

    void AddPiece(const KyDbHvacPipe& source, const AcGePoint3d& start, const AcGePoint3d& end) {
        // A piece that runs along the line of sight shrinks to a point and is left out.
        if (start.Equal3d(end))
            return;
        auto pipe = DiagramPipe(start, end, source.GetSystemName(), m_system);
        pipe->SetDiameter(source.GetDiameter());
        pipe->SetMaterial(source.GetMaterial());
        pipe->SetPriority(source.GetPriority());
        m_entities.push_back(std::move(pipe));
    }

    DiagramRadiator::Connection Connection(const PlanModel::Radiator& source, FlowSide side, bool fromRight) const {
        using enum RadiatorPortPosition;
        // Height of the connection above the body's base. For a body 600 high, 550 is an upper
        // port, 50 and exactly 300 are lower ones, and 0 or less is a bottom port.
        const double level = source.points[side].z - source.body.GetLocation().z;
        const bool upper = level > source.body.GetHeight() / 2;
        DiagramRadiator::Connection connection{.point = Project(source.points[side]),
                                               .hasValve = source.hasValve[side]};
        // Bottom ports go by the flow, supply left and return right, whatever `fromRight` says.
        if (level <= g_distZero)
            connection.position = side == FlowSide::Supply ? BottomLeft : BottomRight;
        else
            connection.position = fromRight ? (upper ? RightUpper : RightLower) : (upper ? LeftUpper : LeftLower);
        connection.valveName = kStopValveName;
        connection.valveBlock = m_valveBlock;
        connection.valvePath = m_valvePath;
        return connection;
    }

    SystemId m_system;
    double m_radians;
    CString m_valvePath;
    AcDbObjectId m_valveBlock;
    EntityList m_entities;
};

}  // namespace

EntityList PlanDiagram(PlanModel model, SystemId system, double radians) {
    // The model is the function's own copy, so the caller's plan is unaffected. forms[i] belongs
    // to radiators[i], which is why the radiators are walked by index below.
    const std::vector<DiagramRadiator> forms = RecutRisers(model);
    Projector projector(system, radians);
    for (const KyDbHvacPipe& pipe : model.pipes)
        projector.AddPipe(pipe);
    for (const KyDbHvacValve& valve : model.valves)
        projector.AddValve(valve);
    for (size_t i = 0; i < model.radiators.size(); ++i)
        projector.AddRadiator(model.radiators[i], forms[i]);
    return projector.Take();
}
