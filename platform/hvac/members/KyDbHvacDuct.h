#pragma once

#include "platform/hvac/members/KyDbPipeBase.h"

enum class DuctType { Horizontal, Vertical };
// How the section of a vertical duct is marked in plan.
enum class HoleSymbolType { Crossed, Diagonal, Blank };

// The height of its section is measured along its normal. A round duct's width is its diameter.
class KyDbHvacDuct : public KyDbPipeBase {
    DB_CLASS(KyDbHvacDuct)

    using EDuctType = DuctType;
    static constexpr char kDxfName[] = "ORVO_DUCT";

    KyDbHvacDuct() : KyDbPipeBase(SystemId::Air) {}
    KyDbHvacDuct(const AcGePoint3d& start, const AcGePoint3d& end);
    std::unique_ptr<KyDbHvacDuct> CloneDuct() const { return clone(); }

    DuctType GetDuctType() const { return m_type; }
    void SetDuctType(DuctType type) { Set(m_type, type); }
    SectionShape GetSectionShape() const { return m_shape; }
    void SetSectionShape(SectionShape shape) { Set(m_shape, shape); }
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { Set(m_width, width); }
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { Set(m_height, height); }
    void SetHoleSymbolType(HoleSymbolType type) { Set(m_holeSymbol, type); }
    // Puts the end this far above the start, or below it.
    void SetVDuctLength(double rise);

    AcGeVector3d GetTangenAtPt(const AcGePoint3d& point) const { return GetTangentAtPt(point); }
    // In space, or as seen along the plane's normal; the points lie on this duct.
    AcGePoint3dArray intersectWithDuct(const KyDbHvacDuct& other, AcDb::Intersect mode = AcDb::kOnBothOperands) const {
        return intersectWith(other, mode);
    }
    AcGePoint3dArray intersectWithDuct(const KyDbHvacDuct& other, AcDb::Intersect mode, const AcGePlane& plane) const {
        return intersectWith(other, mode, plane);
    }

    bool CarriesAir() const override { return true; }
    KyHvacBranchDef GetSection() const override;
    void VisitFields(FieldTable& fields) override;

protected:
    std::optional<int> GetFilterKind() const override { return static_cast<int>(m_type); }
    void DrawVerticalSymbol(EntityList& parts) const override;
    double GetVerticalSymbolRadius() const override { return std::hypot(m_width, m_height) / 2; }

private:
    DuctType m_type = DuctType::Horizontal;
    SectionShape m_shape = SectionShape::Rectangular;
    double m_width = 500;
    double m_height = 250;
    HoleSymbolType m_holeSymbol = HoleSymbolType::Crossed;
};

namespace HVAC {

// Move an end; an arc stays on its circle.
inline void ChangeDuctStart(KyDbHvacDuct& duct, const AcGePoint3d& point) {
    duct.MoveStartTo(point);
}
inline void ChangeDuctEnd(KyDbHvacDuct& duct, const AcGePoint3d& point) {
    duct.MoveEndTo(point);
}

// Where two ducts meet in space; empty when they don't, or when an id is no duct's. Neither needs to be closed.
AcGePoint3dArray DuctIntersect(AcDbObjectId first, AcDbObjectId second, AcDb::Intersect mode);

// The duct as a branch from its start to its end; nothing for an id that is no duct's.
std::optional<KyHvacBranchDef> GetDuctData(AcDbObjectId duct);

}  // namespace HVAC
