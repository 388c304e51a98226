/*
 * Places a block in the drawing and keeps that placement consistent when it is transformed or
 * exploded. blockTransform builds one matrix from position, plane, rotation and scales; Placements
 * repeats it over the grid, and both worldDraw and explode go through that list, so parts land
 * where the picture showed them. transformBy goes the other way and folds a matrix back into the
 * separate values.
 */
#include "platform/drawing/entities/AcDbBlockReference.h"

#include "platform/drawing/Entities.h"

DB_DEFINE_CLASS(AcDbBlockReference, AcDbEntity, "INSERT")

namespace {

// The block's placement in each cell of the reference's grid.
std::vector<AcGeMatrix3d> Placements(const AcDbBlockReference& reference) {
    // A count outside 1 to 256 is brought into that range here, so 0 columns still show the block
    // once; the stored grid keeps its number.
    constexpr int kMostCellsEachWay = 256;
    const AcDbBlockReference::Grid& grid = reference.grid();
    const AcGeMatrix3d first = reference.blockTransform();
    std::vector<AcGeMatrix3d> placements;
    for (int row = 0; row < std::clamp(grid.rows, 1, kMostCellsEachWay); ++row) {
        for (int column = 0; column < std::clamp(grid.columns, 1, kMostCellsEachWay); ++column) {
            // Spacings follow the rotation but not the scales: at 90 degrees, column 2 with
            // spacing 10 turns (20, 0) into (0, 20).
            const AcGeVector3d step(column * grid.columnSpacing, row * grid.rowSpacing);
            placements.push_back(first);
            if (row > 0 || column > 0)
                placements.back().origin +=
                    AcGeMatrix3d::planeToWorld(reference.normal()) * step.rotatedBy(reference.rotation());
        }
    }
    return placements;
}

void AppendAsPolylines(const AcDbEntity& entity, const AcGeMatrix3d& placement, EntityList& parts) {
    for (const CurvePath& path : entity.intersectionPaths()) {
        auto polyline = std::make_unique<AcDbPolyline>(KyGePolyline2d::FromPath(path.TransformedBy(placement)));
        polyline->setPropertiesFrom(entity);
        parts.push_back(std::move(polyline));
    }
}

}  // namespace

CString AcDbBlockReference::blockName() const {
    const auto* block = Peek<AcDbBlockTableRecord>(m_block, true);
    return block ? block->getName() : CString();
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    const AcGeMatrix3d plane = AcGeMatrix3d::planeToWorld(m_normal);
    const AcGeVector3d x = AcGeVector3d::FromAngle(m_rotation);
    AcGeMatrix3d placement{m_position, plane * x * m_scale.x, plane * AcGeVector3d(-x.y, x.x) * m_scale.y,
                           plane.zAxis * m_scale.z};
    // The block's base point has to land on m_position. With scale 2, position x 100 and base
    // point x 5 the origin becomes 90, and 90 + 2 * 5 is 100 again.
    if (const auto* block = Peek<AcDbBlockTableRecord>(m_block))
        placement.origin -= placement * block->origin().asVector();
    return placement;
}

void AcDbBlockReference::worldDraw(AcGiWorldDraw& draw) const {
    for (const AcGeMatrix3d& placement : Placements(*this))
        draw.block(m_block, placement);
    for (const AcDbAttribute& attribute : m_attributes)
        draw.entity(attribute);
}

Acad::ErrorStatus AcDbBlockReference::transformBy(const AcGeMatrix3d& matrix) {
    // Skewed axes cannot be expressed by a rotation and scales. The check precedes every change,
    // so a refused matrix leaves the reference as it was.
    const AcGeMatrix3d frame = matrix * AcGeMatrix3d::planeToWorld(m_normal) * AcGeMatrix3d::rotation(m_rotation);
    if (!frame.xAxis.isPerpendicularTo(frame.yAxis, g_fZero))
        return Acad::eCannotScaleNonUniformly;
    setPosition(matrix * m_position);
    for (AcDbAttribute& attribute : m_attributes)
        attribute.transformBy(matrix);
    if (AcGeMatrix3d{{}, matrix.xAxis, matrix.yAxis, matrix.zAxis} == AcGeMatrix3d())
        return Acad::eOk;  // a plain move leaves scales and rotation exactly as they were

    // The X factor carries the mirroring, and dividing by it turns the axis back before the angle
    // is taken. Mirroring x to -x at rotation 0 gives axis (-1, 0, 0), factor -1 and rotation 0
    // again.
    const double xFactor = matrix.isMirroring() ? -frame.xAxis.length() : frame.xAxis.length();
    m_normal = matrix.mapNormal(m_normal);
    m_rotation = (AcGeMatrix3d::planeToWorld(m_normal).inverse() * frame.xAxis / xFactor).angle();
    m_scale = {m_scale.x * xFactor, m_scale.y * frame.yAxis.length(), m_scale.z * frame.zAxis.length()};
    // Placements does not apply m_scale to the spacings, so they take the factors themselves.
    m_grid.columnSpacing *= xFactor;
    m_grid.rowSpacing *= frame.yAxis.length();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::explode(EntityList& parts) const {
    const auto* block = Peek<AcDbBlockTableRecord>(m_block);
    if (!block)
        return Acad::eNullObjectId;
    for (const AcGeMatrix3d& placement : Placements(*this)) {
        for (AcDbObjectId id : block->entityIds()) {
            const AcDbEntity& original = *Peek<AcDbEntity>(id);
            // The clone is dropped when it refuses the matrix; the outlines come from the
            // untouched original.
            if (auto part = original.clone(); part->transformBy(placement) == Acad::eOk)
                parts.push_back(std::move(part));
            else
                AppendAsPolylines(original, placement, parts);
        }
    }
    return Acad::eOk;
}

void AcDbBlockReference::getOsnapPoints(std::vector<SnapPoint>& points) const {
    points.push_back({SnapPoint::kInsertion, m_position});
    AcDbEntity::getOsnapPoints(points);
}

std::optional<resbuf> AcDbBlockReference::filterValue(int groupCode) const {
    return groupCode == AcDb::kDxfBlockName ? std::optional(resbuf(AcDb::kDxfBlockName, blockName())) : std::nullopt;
}
