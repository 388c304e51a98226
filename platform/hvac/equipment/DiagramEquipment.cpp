/*
 * Holds the stored data and the geometry rules of diagram radiators and riser joints. The port
 * levels and the oblique projection are plain functions, and Course chains projected legs into the
 * corners of a joint's pipe.
 */
#include "platform/hvac/equipment/DiagramEquipment.h"

double RadiatorPortLevel(RadiatorPortPosition position, double height, double elevation, bool fromRight) {
    using enum RadiatorPortPosition;
    if (position == (fromRight ? RightUpper : LeftUpper))
        return 0.75 * height;
    if (position == (fromRight ? RightLower : LeftLower))
        return 0.25 * height;
    // The port is not on the side the pipe comes from, so the pipe passes over or under the body.
    // With height 600 and elevation 200, the top positions give 650 and the others -50, while a
    // near upper port gives 450. The comparison relies on the top positions being last in the
    // enum.
    const double clearance = DiagramRadiator::kClearance * elevation;
    return position >= TopLeft ? height + clearance : -clearance;
}

AcGeVector3d ProjectToDiagram(const AcGeVector3d& vector, double viewAngle) {
    const AcGeVector3d turned = vector.rotatedBy(viewAngle, AcGeVector3d::kYAxis);
    // At view angle 0 a leg of 100 along z becomes about (-70.7, -70.7), so it slants at 45
    // degrees and keeps its length; x and y pass through unchanged.
    const double depth = turned.z * std::cos(kPi / 4);
    return {turned.x - depth, turned.y - depth};
}

void DiagramRadiator::Connection::VisitFields(FieldTable& fields) {
    fields("point", point)("position", position)("hasValve", hasValve);
    fields("valveBlock", valveBlock)("valvePath", valvePath)("valveName", valveName);
}

void DiagramRadiator::TransformBy(const AcGeMatrix3d& matrix) {
    inlet.point = matrix * inlet.point;
    outlet.point = matrix * outlet.point;
    // Normalised because the drawing code multiplies it by the pipe length.
    direction = (matrix * direction).normal();
}

void DiagramRadiator::VisitFields(FieldTable& fields) {
    fields("inlet", inlet)("outlet", outlet)("direction", direction)("elevation", elevation)("bodies", bodyCount);
    fields("betweenRisers", betweenRisers)("airVent", hasAirVent)("crossover", hasCrossover);
    fields("valveScale", valveScale)("pipeLength", pipeLength)("systemForm", systemForm)("riserForm", riserForm);
    fields("arrangement", arrangement)("riserStartElevation", riserStartElevation);
}

// Each leg starts where the one before ended, so their order shapes the pipe. With the default
// lengths, view angle 0 and a start at (0, 0), going up gives (0, 200), (-141, 59) and (-141,
// 199). The riser point is not consulted, so the end may miss it.
AcGePoint3dArray RiserJoint::Course(const AcGePoint3d& onMain, bool upwards) const {
    const AcGeVector3d along = upwards ? AcGeVector3d::kYAxis : -AcGeVector3d::kYAxis;
    AcGePoint3dArray corners{onMain};
    const auto add = [&](const AcGeVector3d& leg) {
        corners.push_back(corners.back() + ProjectToDiagram(leg, viewAngle));
    };
    if (style != RiserJointStyle::Straight) {
        add(along * mainConnectionLength);
        add(AcGeVector3d::kZAxis * (offsetToFront ? firstLegLength : -firstLegLength));
    }
    if (style == RiserJointStyle::TwoOffsets)
        add(AcGeVector3d::kXAxis * secondLegLength);
    add(along * riserConnectionLength);
    return corners;
}

void RiserJoint::VisitFields(FieldTable& fields) {
    fields("riserPoint", riserPoint)("style", style)("firstLeg", firstLegLength)("secondLeg", secondLegLength);
    fields("mainConnection", mainConnectionLength)("riserConnection", riserConnectionLength);
    fields("offsetToFront", offsetToFront)("viewAngle", viewAngle)("hasValve", hasValve);
    fields("valveNearRiser", valveNearRiser)("valveBlock", valveBlock)("valveScale", valveScale);
    fields("valveName", valveName);
}
