#pragma once

#include "platform/drawing/KyDbEntity.h"
#include "platform/drawing/PrintScale.h"
#include "platform/hvac/core/SystemId.h"

// The group codes under which selection filters ask an HVAC entity.
inline constexpr short kFilterSystemId = 70;
inline constexpr short kFilterKind = 90;  // the pipe, duct, fitting, equipment or label type
inline constexpr short kFilterSystemName = 302;

// Anything that belongs to a pipe or duct system.
class KyDbPipeSysEntity : public KyDbEntity {
    DB_BASE_CLASS(KyDbPipeSysEntity)

    SystemId GetSystemId() const { return m_systemId; }
    void SetSystemId(SystemId id) { Set(m_systemId, id); }
    SystemId GetSystemType() const { return HVAC::GetHvacSystemType(m_systemId); }
    const CString& GetSystemName() const { return m_systemName; }
    void SetSystemName(const CString& name) { Set(m_systemName, name); }
    // Whether it is part of a system diagram rather than of a plan.
    bool IsSysDrawingEnt() const { return m_sysDrawing; }
    void SetSysDrawingEnt(bool inDiagram) { Set(m_sysDrawing, inDiagram); }

    const CString& GetMaterial() const { return m_material; }  // empty when it has none
    void SetMaterial(const CString& material) { Set(m_material, material); }
    const AcGeVector3d& GetNormal() const { return m_normal; }
    void SetNormal(const AcGeVector3d& normal);  // normalises; ignores the zero vector

    static constexpr double GetPrintScale() { return KyDbGetPrintScale(); }
    // In paper mm, or scaled to drawing units.
    double GetSideLineWidth(bool scaled = false) const { return m_sideLineWidth * (scaled ? GetPrintScale() : 1); }
    void SetSideLineWidth(double paperWidth) { Set(m_sideLineWidth, paperWidth); }

    // The labels and flanges attached to this entity, in handle order. A clone has none.
    AcDbObjectIdArray GetAttachObjectId() const;
    void RemoveAttachObject(AcDbObjectId attached);
    // What attached objects follow: the course, or a point.
    virtual CurvePath GetCarrierPath() const { return path(); }

    // The extents with tolerance, so never flat.
    AcDbExtents GetFindExtents2d() const { return getGeomExtents().expandedBy(g_distZero); }

    void VisitFields(FieldTable& fields) override;
    std::optional<resbuf> filterValue(int groupCode) const override;

protected:
    explicit KyDbPipeSysEntity(SystemId id = SystemId::Water) : m_systemId(id) {}

    // The answer to a filter's kFilterKind.
    virtual std::optional<int> GetFilterKind() const { return std::nullopt; }
    void OnAppended() override;
    // The side line width in drawing units, or 0 while the drawing hides line widths.
    double GetShownLineWidth() const;

private:
    SystemId m_systemId;
    CString m_systemName;
    bool m_sysDrawing = false;
    CString m_material;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_sideLineWidth = 0;
};
