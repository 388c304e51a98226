#pragma once

#include "platform/drawing/KyDbEntity.h"
#include "platform/drawing/PrintScale.h"
#include "platform/drawing/entities/Texts.h"

// How the text of a cell looks.
struct KyGridStyle {
    AcDb::TextHorzMode horizontalMode = AcDb::kTextMid;
    AcDb::TextVertMode verticalMode = AcDb::kTextVertMid;
    CString textStyle = "Standard";
    double textHeight = 3;

    void VisitFields(FieldTable& fields);
};

struct KyDividerStyle {
    double lineWidth = 0;
};

// A table with a title row. Its location is its upper left corner; sizes are paper mm, drawn at the print scale.
// The title is on top with row 0 below it, or in a reversed sheet at the bottom with row 0 above it.
class KyDbSheet : public KyDbEntity {
    DB_CLASS(KyDbSheet)

    static constexpr char kDxfName[] = "PELK_SHEET";

    // Leaves it without rows.
    void InitSheet(double rowHeight, std::vector<double> columnWidths);

    const AcGePoint3d& GetLocation() const { return m_location; }
    void SetLocation(const AcGePoint3d& location) { Set(m_location, location); }
    bool IsReverseSheet() const { return m_reversed; }
    void SetReverseSheet(bool reversed) { Set(m_reversed, reversed); }

    const CString& GetTitle() const { return m_title; }
    void SetTitle(const CString& title) { Set(m_title, title); }
    void SetTitleHeight(double height) { Set(m_titleHeight, height); }

    void SetTitleStyle(const KyGridStyle& style) { Set(m_titleStyle, style); }
    void SetCellStyle(const KyGridStyle& style) { Set(m_cellStyle, style); }
    void SetBorderStyle(const KyDividerStyle& style) { Set(m_border, style); }

    const std::vector<double>& GetColumnWidths() const { return m_columnWidths; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // A cell that is not there reads as empty.
    CString GetText(int row, int column) const;
    void AddRow(CStringArray texts);

    // In drawing units.
    double GetWidth() const;
    double GetHeight() const { return GetPaperHeight() * m_scale; }

    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    bool OnFieldsRead() override { return m_scale > 0; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    // Those of the frame's centre line.
    AcDbExtents getGeomExtents() const override;

private:
    double GetPaperHeight() const { return m_titleHeight + GetRowCount() * m_rowHeight; }
    // The point so far from the left side and from the title's outer edge, in paper mm.
    AcGePoint3d PointAt(double across, double along) const;
    AcGePoint3dArray GetCorners() const;
    void DrawText(EntityList& parts, const CString& text, const KyGridStyle& style, const AcDbExtents& cell) const;

    AcGePoint3d m_location;
    double m_angle = 0;
    double m_scale = KyDbGetPrintScale();
    bool m_reversed = false;
    CString m_title;
    double m_titleHeight = 0;
    double m_rowHeight = 0;
    KyGridStyle m_titleStyle;
    KyGridStyle m_cellStyle;
    KyDividerStyle m_border;
    std::vector<double> m_columnWidths;
    std::vector<CStringArray> m_rows;
};
