#pragma once

#include "platform/hvac/core/KyDbPipeSysEntity.h"
#include "platform/hvac/core/KyHvacEntProperty.h"

enum class SectionShape { Rectangular, Round, Oval };  // an oval section is drawn like a rectangular one
enum class ConnectType { Threaded, Flanged };

// The named field that holds the material of a part's insulation.
inline constexpr char kInsulationMaterialField[] = "INSULATIONMET";

// A part through which water or air flows, and which connects to others.
class KyDbPipeEntity : public KyDbPipeSysEntity {
    DB_BASE_CLASS(KyDbPipeEntity)

    // As recorded when either was appended or at the reactor's last Update; in handle order, without erased ones.
    AcDbObjectIdArray GetConnectEnt(const AcRxClass* type = desc()) const;
    // Drops the record until the next Update.
    void RemoveConnectEnt(AcDbObjectId other);
    // The rule from which the records are made. It is enough that one of two entities answers true.
    virtual bool ConnectsTo(const KyDbPipeEntity& /*other*/) const { return false; }
    // Ducts connect with duct fittings and duct valves, pipes with the others.
    virtual bool CarriesAir() const { return false; }

    // The centre lines.
    virtual std::vector<CurvePath> GetAllPipeCurves() const { return {path()}; }

    bool IsDrawToSingleLine() const { return m_singleLine; }
    void SetDrawToSingleLine(bool singleLine) { Set(m_singleLine, singleLine); }
    ConnectType GetConnectType() const { return m_connectType; }
    void SetConnectType(ConnectType type) { Set(m_connectType, type); }
    // The looks of end lines and of the axis in a double-line picture; without a layer, the entity's own.
    const KyHvacEntProperty& GetPropEndLine() const { return m_endLine; }
    void SetPropEndLine(const KyHvacEntProperty& property) { Set(m_endLine, property); }
    const KyHvacEntProperty& GetPropAxisLine() const { return m_axisLine; }
    void SetPropAxisLine(const KyHvacEntProperty& property) { Set(m_axisLine, property); }

    bool IsHaveInsulationLayer() const { return m_insulated; }
    void SetHaveInsulationLayer(bool insulated) { Set(m_insulated, insulated); }
    double GetInsulationThickness() const { return m_insulationThickness; }
    void SetInsulationThickness(double thickness) { Set(m_insulationThickness, thickness); }

    // Flow, velocity and BMZ (friction per metre); nothing until they are set.
    std::optional<double> GetCapacity() const { return GetValue("capacity"); }
    void SetCapacity(double flow) { SetValue("capacity", flow); }
    std::optional<double> GetVelocity() const { return GetValue("velocity"); }
    void SetVelocity(double velocity) { SetValue("velocity", velocity); }
    std::optional<double> GetBMZ() const { return GetValue("friction"); }
    void SetBMZ(double friction) { SetValue("friction", friction); }

    // Takes system, material, insulation and looks, as a fitting does from its main member.
    void SetSystemFrom(const KyDbPipeEntity& other);
    bool HasSystemOf(const KyDbPipeEntity& other) const;

    void VisitFields(FieldTable& fields) override;

protected:
    // Parts of the air system start with a double-line picture, all others with a single line.
    explicit KyDbPipeEntity(SystemId id = SystemId::Water) : KyDbPipeSysEntity(id), m_singleLine(id != SystemId::Air) {}

    // Optional numbers, by the name under which they are saved.
    std::optional<double> GetValue(const CString& name) const;
    void SetValue(const CString& name, double value);

private:
    bool m_singleLine;
    ConnectType m_connectType = ConnectType::Threaded;
    KyHvacEntProperty m_endLine;
    KyHvacEntProperty m_axisLine;
    bool m_insulated = false;
    double m_insulationThickness = 0;
    std::map<CString, double> m_values;
};
