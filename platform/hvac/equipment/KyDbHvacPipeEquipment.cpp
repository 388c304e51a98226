/*
 * Implements pipe equipment whose type decides how it connects, branches and is drawn. Diagram
 * radiators and riser joints keep riser points in world coordinates and have pictures of their
 * own; the other types show a block fitted to their size, or a rectangle when there is none to
 * fit. Connections are judged by geometry, from the branch ends or, for a diagram radiator, from
 * bands along its risers. A transform must therefore keep size, ports, angle, mirroring and riser
 * points in step.
 */
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

#include <utility>

#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/core/Picture.h"
#include "platform/hvac/equipment/DiagramPicture.h"
#include "platform/hvac/members/KyDbPipeBase.h"

DB_DEFINE_CLASS(KyDbHvacPipeEquipment, KyDbPipeEquipmentBase, KyDbHvacPipeEquipment::kDxfName)

namespace {

// One method shared by all equipment, not stored per object.
KyDbEntity::EditMethod g_editMethod = nullptr;

// The header along the middle, and the joints between sections that are about half as long as the radiator is wide.
void AddRadiatorSections(EntityList& parts, const KyDbHvacPipeEquipment& radiator) {
    constexpr double kMostSections = 24;
    const AcGeMatrix3d frame = radiator.GetPlacement();
    const double length = radiator.GetLength(), width = radiator.GetWidth();
    Picture::AddCrossLine(parts, frame.origin, frame.yAxis, length);
    // Length 1000 and width 100 give 20 sections, and so 19 joints, the first at -450 from the
    // middle. The cap limits the parts of a long, narrow radiator, and a width of 0 gives no
    // joints. The count is a double so that the division below keeps its fraction.
    const double sections = width > 0 ? std::min(std::round(2 * length / width), kMostSections) : 0;
    for (int joint = 1; joint < sections; ++joint)
        Picture::AddCrossLine(parts, frame * AcGePoint3d(length * (joint / sections - 0.5), 0), frame.xAxis, width);
}

}  // namespace

// Returns the method that was set before, so a caller can put it back.
KyDbEntity::EditMethod KyDbHvacPipeEquipment::SetEditMethod(EditMethod method) {
    return std::exchange(g_editMethod, method);
}

KyDbEntity::EditMethod KyDbHvacPipeEquipment::GetEditMethod() const {
    return g_editMethod;
}

AcGeMatrix3d KyDbHvacPipeEquipment::GetPlacement() const {
    const AcGeVector3d along = AcGeVector3d::FromAngle(m_angle);
    // Mirroring turns the y axis round and leaves the length direction alone, so the frame becomes
    // left-handed.
    return {GetLocation(), along, m_mirrored ? -along.perpVector() : along.perpVector()};
}

// Hands out a copy, so changing it does not change the equipment. If several ports share the name,
// the first one wins.
std::optional<KyHvacEquipPortDef> KyDbHvacPipeEquipment::GetPortData(const CString& portName) const {
    const auto found = std::ranges::find(m_ports, portName, &KyHvacEquipPortDef::GetPortName);
    return found == m_ports.end() ? std::nullopt : std::optional(*found);
}

void KyDbHvacPipeEquipment::AppendPortData(const KyHvacEquipPortDef& port) {
    assertWriteEnabled();
    m_ports.push_back(port);
}

void KyDbHvacPipeEquipment::AppendPortData(const KyArray<KyHvacEquipPortDef>& ports) {
    for (const KyHvacEquipPortDef& port : ports)
        AppendPortData(port);
}

// An unknown name gives an empty text, which a caller can't tell from one stored empty.
CString KyDbHvacPipeEquipment::GetText(const CString& name) const {
    const auto found = m_texts.find(name);
    return found == m_texts.end() ? CString() : found->second;
}

void KyDbHvacPipeEquipment::SetText(const CString& name, const CString& text) {
    assertWriteEnabled();
    m_texts[name] = text;
}

bool KyDbHvacPipeEquipment::ConnectsTo(const KyDbPipeEntity& other) const {
    if (m_type == EquipType::DiagramRadiator)
        return DiagramRadiatorConnectsTo(other);
    const KyDbPipeBase* member = KyDbPipeBase::cast(&other);
    // Just the outer ends of the branches count; a pipe that ends at the equipment's location does
    // not connect by that.
    return member && member->HasLength() && std::ranges::any_of(GetBranchCurves(), [&](const CurvePath& branch) {
               return member->EndsAt(branch.EndPoint());
           });
}

// The heights between which a pipe on the riser counts as connected: the body plus half its
// elevation on both sides. With location y 450, height 600 and elevation 0.2 m this is -100 to
// 700, which takes in pipes that pass the body at a quarter of the elevation.
std::pair<double, double> KyDbHvacPipeEquipment::GetRiserBand() const {
    const double margin = m_radiator.elevation * kMmPerMetre / 2;
    const double bottom = GetLocation().y - DiagramRadiator::kLocationLevel * GetHeight();
    return {bottom - margin, bottom + GetHeight() + margin};
}

std::array<CurveSegment, 2> KyDbHvacPipeEquipment::GetRiserBands() const {
    const auto [low, high] = GetRiserBand();
    const auto band = [&](const AcGePoint3d& p) { return CurveSegment::Line({p.x, low, p.z}, {p.x, high, p.z}); };
    return {band(m_radiator.inlet.point), band(m_radiator.outlet.point)};
}

// Its ports may slide along the risers while the pipes stay, and the two radiators of a floor belong together.
bool KyDbHvacPipeEquipment::DiagramRadiatorConnectsTo(const KyDbPipeEntity& other) const {
    // For a pipe member this is the final answer; the partner test below is for other entities.
    if (const KyDbPipeBase* member = KyDbPipeBase::cast(&other))
        return member->HasLength() &&
               std::ranges::any_of(GetRiserBands(), [&](const CurveSegment& band) { return member->EndsOn(band); });
    const KyDbHvacPipeEquipment* partner = cast(&other);
    // Partners stand at the same level with their inlets on the same riser, within tolerance;
    // their outlets are not compared.
    return partner && partner->m_type == EquipType::DiagramRadiator &&
           std::abs(partner->GetLocation().y - GetLocation().y) <= g_distZero &&
           std::abs(partner->m_radiator.inlet.point.x - m_radiator.inlet.point.x) <= g_distZero;
}

std::vector<CurvePath> KyDbHvacPipeEquipment::GetBranchCurves() const {
    // The direct line to the riser, not the bent course that is drawn; what matters to ConnectsTo
    // and the snap points is its end.
    if (m_type == EquipType::RiserJoint)
        return {CurveSegment::Line(GetLocation(), m_joint.riserPoint)};
    std::vector<CurvePath> curves;
    for (const KyHvacEquipPortDef& port : m_ports)
        curves.emplace_back(CurveSegment::Line(GetLocation(), GetPortPoint(port)));
    return curves;
}

void KyDbHvacPipeEquipment::Explode2d(EntityList& parts) const {
    if (m_type == EquipType::DiagramRadiator)
        return Picture::AddDiagramRadiator(parts, *this, GetShownLineWidth());
    if (m_type == EquipType::RiserJoint)
        return Picture::AddRiserJoint(parts, *this, GetShownLineWidth());
    // A diagram without a block of its own falls back to the plan's block.
    const AcDbObjectId block = IsSysDrawingEnt() && m_blockDiagram ? m_blockDiagram : m_block2d;
    if (Picture::AddFittedBlock(parts, block, GetLocation(), m_angle, GetLength(), GetWidth(), m_mirrored))
        return;
    const AcGeVector3d along = AcGeVector3d::FromAngle(m_angle);
    // The outline is the same mirrored or not, so mirroring is not passed on.
    Picture::AddPolygon(parts, Picture::Rectangle(GetLocation(), along, GetLength(), GetWidth()), GetShownLineWidth());
    if (m_type == EquipType::Radiator)
        AddRadiatorSections(parts, *this);
}

void KyDbHvacPipeEquipment::VisitFields(FieldTable& fields) {
    KyDbPipeEquipmentBase::VisitFields(fields);
    fields("type", m_type)("factory", m_factory)("model", m_model)("size", m_size)("angle", m_angle);
    fields("mirrored", m_mirrored)("block2d", m_block2d)("block3d", m_block3d)("blockDiagram", m_blockDiagram);
    fields("ports", m_ports)("outletPairs", m_outletPairs)("manifoldUse", m_manifoldUse)("texts", m_texts);
    // The type has been visited by now, so its value can decide whether the radiator or joint data
    // follow. Visiting it later would break that choice.
    if (m_type == EquipType::DiagramRadiator)
        fields("radiator", m_radiator);
    if (m_type == EquipType::RiserJoint)
        fields("joint", m_joint);
}

Acad::ErrorStatus KyDbHvacPipeEquipment::transformBy(const AcGeMatrix3d& matrix) {
    assertWriteEnabled();
    // Measured along the equipment's length with the angle it had before the transform, so this
    // must come before the angle is mapped. A scale of 2 doubles the size and the ports' start
    // points; a pure move or turn leaves both as they are.
    if (const double scale = (matrix * AcGeVector3d::FromAngle(m_angle)).length(); std::abs(scale - 1) > g_fZero) {
        m_size *= scale;
        for (KyHvacEquipPortDef& port : m_ports)
            port.SetStartPoint(AcGeMatrix3d::scaling(scale) * port.GetStartPoint());
    }
    m_angle = HVAC::MapAngle(matrix, m_angle);
    // A second mirroring cancels the first, so the flag is toggled, not set.
    m_mirrored = m_mirrored != matrix.isMirroring();
    m_radiator.TransformBy(matrix);
    m_joint.riserPoint = matrix * m_joint.riserPoint;
    return KyDbPipeEquipmentBase::transformBy(matrix);
}

AcDbExtents KyDbHvacPipeEquipment::getGeomExtents() const {
    AcDbExtents box = KyDbPipeEquipmentBase::getGeomExtents();
    if (m_type == EquipType::DiagramRadiator) {
        // Pipes connect anywhere along these bands, so the extents must cover them for a search by
        // extents to find this radiator.
        for (const CurveSegment& band : GetRiserBands())
            box.addExt(band.Extents());
    }
    return box;
}

void KyDbHvacPipeEquipment::getOsnapPoints(std::vector<SnapPoint>& points) const {
    KyDbPipeEquipmentBase::getOsnapPoints(points);
    for (const CurvePath& branch : GetBranchCurves())
        points.push_back({SnapPoint::kEnd, branch.EndPoint()});
}
