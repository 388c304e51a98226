/*
 * Derives a wall's faces from one base line by offsetting it to either side, then closes the two
 * ends with straight lines. A sweep within g_angleZero of zero is taken as straight.
 */
#include "platform/hvac/building/KyDbWall.h"

#include <utility>

#include "platform/hvac/core/Picture.h"

DB_DEFINE_CLASS(KyDbWall, KyDbEntity, KyDbWall::kDxfName)

CurveSegment KyDbWall::Beside(double distance) const {
    const CurveSegment base = CurveSegment::Between(m_start, m_end, std::abs(m_sweep) > g_angleZero ? m_sweep : 0);
    // When no offset curve can be made, the base line itself is used.
    return base.Offset(distance).value_or(base);
}

void KyDbWall::Explode2d(EntityList& parts) const {
    const CurveSegment left = Beside(m_leftWidth), right = Beside(-m_rightWidth);
    Picture::AddPath(parts, left);
    Picture::AddPath(parts, right);
    Picture::AddLine(parts, left.start, right.start);
    Picture::AddLine(parts, left.end, right.end);
}

void KyDbWall::VisitFields(FieldTable& fields) {
    KyDbEntity::VisitFields(fields);
    fields("start", m_start)("end", m_end)("sweep", m_sweep)("leftWidth", m_leftWidth)("rightWidth", m_rightWidth);
}

bool KyDbWall::OnFieldsRead() {
    // An arc between two ends has to stay short of a full turn.
    return std::abs(m_sweep) < kTwoPi;
}

Acad::ErrorStatus KyDbWall::transformBy(const AcGeMatrix3d& matrix) {
    assertWriteEnabled();
    m_start = matrix * m_start;
    m_end = matrix * m_end;
    // One axis stands for the whole scale, so this relies on uniform scaling.
    m_leftWidth *= matrix.xAxis.length();
    m_rightWidth *= matrix.xAxis.length();
    // Mirroring reverses the arc and exchanges the sides: widths of 100 and 140 become 140 and
    // 100.
    if (matrix.isMirroring()) {
        m_sweep = -m_sweep;
        std::swap(m_leftWidth, m_rightWidth);
    }
    return Acad::eOk;
}
