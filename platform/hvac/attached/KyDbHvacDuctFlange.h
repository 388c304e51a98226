#pragma once

#include "platform/hvac/attached/KyDbPipeAttachEntity.h"
#include "platform/hvac/core/KyHvacBranchDef.h"

class KyDbHvacDuct;

// By the number of lines with which it is drawn.
enum class FlangeType { SingleLine, DoubleLine, TripleLine };

class KyDbPipeFlange : public KyDbPipeAttachEntity {
    DB_BASE_CLASS(KyDbPipeFlange)

    double GetThickness() const { return m_thickness; }
    void SetThickness(double thickness) { Set(m_thickness, thickness); }
    double GetOffset() const { return m_offset; }  // how far it stands out on each side
    void SetOffset(double offset) { Set(m_offset, offset); }

    void VisitFields(FieldTable& fields) override;

protected:
    using KyDbPipeAttachEntity::KyDbPipeAttachEntity;

private:
    double m_thickness = 10;
    double m_offset = 30;
};

class KyDbHvacDuctFlange : public KyDbPipeFlange {
    DB_CLASS(KyDbHvacDuctFlange)

    static constexpr char kDxfName[] = "ORVO_DUCTFLANGE";

    KyDbHvacDuctFlange() : KyDbPipeFlange(SystemId::Air) {}

    FlangeType GetFlangeType() const { return m_type; }
    void SetFlangeType(FlangeType type) { Set(m_type, type); }
    bool GetSealerType() const { return m_sealed; }  // whether its lines are closed at both ends
    void SetSealerType(bool sealed) { Set(m_sealed, sealed); }

    SectionShape GetSectionShape() const { return m_section.GetShape(); }
    double GetDuctWidth() const { return m_section.GetWidth(); }
    double GetDuctHeight() const { return m_section.GetHeight(); }
    // Takes the duct's section, its direction at the flange's location, its system, material and layer.
    void UpdateFromDuct(const KyDbHvacDuct& duct);

    void UpdateFromSubject(const KyDbPipeSysEntity& subject) override;
    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

private:
    FlangeType m_type = FlangeType::DoubleLine;
    bool m_sealed = true;
    KyHvacBranchDef m_section;
};
