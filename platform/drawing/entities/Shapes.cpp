/*
 * Draws points, filled shapes and proxies, and moves the first two with a matrix.
 */
#include "platform/drawing/entities/Shapes.h"

#include "platform/drawing/AcGiWorldDraw.h"

DB_DEFINE_CLASS(AcDbPoint, AcDbEntity, "POINT")
DB_DEFINE_CLASS(AcDbSolid, AcDbEntity, "SOLID")
DB_DEFINE_BASE_CLASS(AcDbProxyEntity, AcDbEntity)

void AcDbPoint::worldDraw(AcGiWorldDraw& draw) const {
    draw.point(m_position);
}

Acad::ErrorStatus AcDbPoint::transformBy(const AcGeMatrix3d& matrix) {
    setPosition(matrix * m_position);
    transformThickness(matrix);
    return Acad::eOk;
}

void AcDbSolid::worldDraw(AcGiWorldDraw& draw) const {
    draw.fill({&m_corners, 1});
}

Acad::ErrorStatus AcDbSolid::transformBy(const AcGeMatrix3d& matrix) {
    // The corners are changed in place, without a setter, so write access is asserted here first.
    assertWriteEnabled();
    for (AcGePoint3d& corner : m_corners)
        corner = matrix * corner;
    transformThickness(matrix);
    return Acad::eOk;
}

void AcDbProxyEntity::worldDraw(AcGiWorldDraw& draw) const {
    // The picture is optional; the block is passed on either way, so a proxy can show both.
    if (m_picture)
        m_picture->Draw(draw);
    draw.block(m_block, {});
}
