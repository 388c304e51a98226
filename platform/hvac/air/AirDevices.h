#pragma once

#include "platform/hvac/core/KyDbPipeEquipmentBase.h"

// What terminals, plant and fans share: an outline around the location, with its length along the angle.
class KyDbAirDevice : public KyDbPipeEquipmentBase {
    DB_BASE_CLASS(KyDbAirDevice)

    double GetLength() const { return m_length; }
    void SetLength(double length) { Set(m_length, length); }
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { Set(m_width, width); }

    bool CarriesAir() const override { return true; }
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

protected:
    KyDbAirDevice() : KyDbPipeEquipmentBase(SystemId::Air) {}

    // Of the outline, or of one shrunk about the location.
    AcGePoint3dArray GetCorners(double share = 1) const;

private:
    double m_length = 400;
    double m_width = 400;
    double m_angle = 0;
};

// The numbers of both enumerations are stored in drawings. Any other stands for a rectangular terminal, and for plant
// of no special kind.
enum class TerminalType { Rectangular = 0, Round = 1, Swirl = 8 };
enum class PlantType {
    General = 0,
    AxialFan = 1,
    AirConditioner = 2,
    Plenum = 3,
    Fan = 4,
    Pump = 5,
    CoolingTower = 6,
    Chiller = 7,
    AirHandler = 11,
};

// An air outlet or inlet. A round one's length is its diameter.
class KyDbHvacTerminal : public KyDbAirDevice {
    DB_CLASS(KyDbHvacTerminal)

    static constexpr char kDxfName[] = "ORVO_TERMINAL";

    void SetTerminalType(TerminalType type) { Set(m_type, type); }
    bool IsRound() const { return m_type == TerminalType::Round || m_type == TerminalType::Swirl; }
    const CString& GetTerminalModel() const { return GetName(); }
    void SetTerminalModel(const CString& model) { SetName(model); }

    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;

private:
    TerminalType m_type = TerminalType::Rectangular;
};

// Plant of the air system.
class KyDbHvacEquipment : public KyDbAirDevice {
    DB_CLASS(KyDbHvacEquipment)

    static constexpr char kDxfName[] = "ORVO_EQUIPMENT";

    PlantType GetEquipmentType() const { return m_type; }
    void SetEquipmentType(PlantType type) { Set(m_type, type); }
    const CString& GetSpec() const { return GetName(); }
    void SetSpec(const CString& spec) { SetName(spec); }
    const CString& GetFanSpec() const { return m_fanSpec; }
    void SetFanSpec(const CString& spec) { Set(m_fanSpec, spec); }

    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;

private:
    PlantType m_type = PlantType::General;
    CString m_fanSpec;
};

class KyDbHvacAxialFan : public KyDbAirDevice {
    DB_CLASS(KyDbHvacAxialFan)

    static constexpr char kDxfName[] = "ORVO_AXIALFAN";

    const CString& GetSpec() const { return GetName(); }
    void SetSpec(const CString& spec) { SetName(spec); }

    void Explode2d(EntityList& parts) const override;
};
