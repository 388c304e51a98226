#include "platform/hvac/equipment/DiagramEquipment.h"

void DiagramRadiator::Connection::VisitFields(FieldTable& fields) {
    fields("point", point)("position", position)("hasValve", hasValve);
    fields("valveBlock", valveBlock)("valvePath", valvePath)("valveName", valveName);
}

void DiagramRadiator::TransformBy(const AcGeMatrix3d& matrix) {
    inlet.point = matrix * inlet.point;
    outlet.point = matrix * outlet.point;
    direction = (matrix * direction).normal();
}

void DiagramRadiator::VisitFields(FieldTable& fields) {
    fields("inlet", inlet)("outlet", outlet)("direction", direction)("elevation", elevation)("bodies", bodyCount);
    fields("betweenRisers", betweenRisers)("airVent", hasAirVent)("crossover", hasCrossover);
    fields("valveScale", valveScale)("pipeLength", pipeLength)("systemForm", systemForm)("riserForm", riserForm);
    fields("arrangement", arrangement)("riserStartElevation", riserStartElevation);
}

void RiserJoint::VisitFields(FieldTable& fields) {
    fields("riserPoint", riserPoint)("style", style)("firstLeg", firstLegLength)("secondLeg", secondLegLength);
    fields("mainConnection", mainConnectionLength)("riserConnection", riserConnectionLength);
    fields("offsetToFront", offsetToFront)("viewAngle", viewAngle)("hasValve", hasValve);
    fields("valveNearRiser", valveNearRiser)("valveBlock", valveBlock)("valveScale", valveScale);
}
