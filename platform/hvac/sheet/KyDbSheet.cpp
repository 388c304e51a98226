/*
 * Lays out a titled table in paper millimetres and turns it into lines and texts of the drawing.
 * Drawing, corners and extents all place their points through PointAt, which alone knows about
 * reversal, angle and scale, so they cannot disagree. Cells are measured from the title's outer
 * edge downwards in paper units, and the scale enters only when a point or a text height leaves
 * for the drawing.
 */
#include "platform/hvac/sheet/KyDbSheet.h"

#include <numeric>

#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/core/Picture.h"

DB_DEFINE_CLASS(KyDbSheet, KyDbEntity, KyDbSheet::kDxfName)

void KyGridStyle::VisitFields(FieldTable& fields) {
    fields("horizontal", horizontalMode)("vertical", verticalMode)("style", textStyle)("height", textHeight);
}

void KyDbSheet::InitSheet(double rowHeight, std::vector<double> columnWidths) {
    assertWriteEnabled();
    m_rows.clear();
    m_columnWidths = std::move(columnWidths);
    m_rowHeight = rowHeight;
}

CString KyDbSheet::GetText(int row, int column) const {
    // The row is tested before m_rows[row] is touched. Rows may be shorter or longer than the list
    // of widths; a text beyond the last width reads as empty and is not drawn.
    const bool exists = row >= 0 && row < GetRowCount() && column >= 0 && column < std::ssize(m_rows[row]) &&
                        column < std::ssize(m_columnWidths);
    return exists ? m_rows[row][column] : CString();
}

void KyDbSheet::AddRow(CStringArray texts) {
    assertWriteEnabled();
    m_rows.push_back(std::move(texts));
}

double KyDbSheet::GetWidth() const {
    return std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0) * m_scale;
}

// With a title of 10 and two rows of 8 the paper height is 26, so in a reversed sheet the title's
// outer edge (along 0) lies 26 down and the end of the last row lies at 0.
AcGePoint3d KyDbSheet::PointAt(double across, double along) const {
    const double down = m_reversed ? GetPaperHeight() - along : along;
    return m_location + AcGeVector3d(across, -down).rotatedBy(m_angle) * m_scale;
}

// The order runs round the frame, so that the polygon does not cross itself.
AcGePoint3dArray KyDbSheet::GetCorners() const {
    const double width = GetWidth() / m_scale, height = GetPaperHeight();
    return {PointAt(0, 0), PointAt(width, 0), PointAt(width, height), PointAt(0, height)};
}

// A text that is too long for its cell is narrowed.
void KyDbSheet::DrawText(EntityList& parts, const CString& text, const KyGridStyle& style,
                         const AcDbExtents& cell) const {
    constexpr double kUsableShare = 0.94;
    if (text.IsEmpty())
        return;
    const AcGePoint3d center = PointAt(cell.center().x, cell.center().y);
    auto part = std::make_unique<AcDbText>(center, text, style.textHeight * m_scale, m_angle);
    // Both are in paper mm, so the scale plays no part. A cell 50 wide has room for 47; a text
    // that needs 94 gets the width factor 0.5.
    const double room = cell.size().x * kUsableShare, needed = MeasureText(text) * style.textHeight;
    if (room > 0 && needed > room)
        part->setWidthFactor(room / needed);
    part->setTextStyleName(style.textStyle);
    part->alignAt(center, style.horizontalMode, style.verticalMode);
    parts.push_back(std::move(part));
}

void KyDbSheet::Explode2d(EntityList& parts) const {
    const double width = GetWidth() / m_scale;
    Picture::AddPolygon(parts, GetCorners(), m_border.lineWidth * m_scale);
    DrawText(parts, m_title, m_titleStyle, {{0, 0}, {width, m_titleHeight}});

    // The edge of a row on the title's side; that of row 0 is also the line under the title.
    const auto edgeOf = [&](int row) { return m_titleHeight + row * m_rowHeight; };
    for (int row = 0; row < GetRowCount(); ++row)
        Picture::AddLine(parts, PointAt(0, edgeOf(row)), PointAt(width, edgeOf(row)));

    double left = 0;
    for (int column = 0; column < std::ssize(m_columnWidths); ++column) {
        const double right = left + m_columnWidths[column];
        // The left side of the first column is the frame itself. The other lines start at the
        // title's edge, so that they do not cut through the title.
        if (column > 0)
            Picture::AddLine(parts, PointAt(left, m_titleHeight), PointAt(left, GetPaperHeight()));
        for (int row = 0; row < GetRowCount(); ++row)
            DrawText(parts, GetText(row, column), m_cellStyle, {{left, edgeOf(row)}, {right, edgeOf(row + 1)}});
        left = right;
    }
}

void KyDbSheet::VisitFields(FieldTable& fields) {
    KyDbEntity::VisitFields(fields);
    fields("location", m_location)("angle", m_angle)("scale", m_scale)("reversed", m_reversed);
    fields("title", m_title)("titleHeight", m_titleHeight)("rowHeight", m_rowHeight);
    fields("titleStyle", m_titleStyle)("cellStyle", m_cellStyle)("borderWidth", m_border.lineWidth);
    fields("widths", m_columnWidths)("rows", m_rows);
}

// A mirrored sheet covers the mirrored place, and stays readable.
Acad::ErrorStatus KyDbSheet::transformBy(const AcGeMatrix3d& matrix) {
    const AcGeVector3d across = AcGeVector3d::FromAngle(m_angle);
    const double factor = (matrix * across).length();
    // Written this way round, the test also turns away a NaN, and it comes before any field has
    // changed.
    if (!(factor > 0))
        return Acad::eNotApplicable;
    // A mirroring swaps left and right, so the image of the upper right corner becomes the new
    // location and half a turn is added to the angle. Mirrored about x = 0, a sheet from 0 to 10
    // gets its location at -10 and keeps angle 0. GetWidth uses the old scale, so the scale must
    // change last.
    const bool mirrored = matrix.isMirroring();
    SetLocation(matrix * (mirrored ? m_location + across * GetWidth() : m_location));
    m_angle = GetStdAngle(HVAC::MapAngle(matrix, m_angle) + (mirrored ? kPi : 0));
    m_scale *= factor;
    return Acad::eOk;
}

AcDbExtents KyDbSheet::getGeomExtents() const {
    AcDbExtents box;
    for (const AcGePoint3d& corner : GetCorners())
        box.addPoint(corner);
    return box;
}
