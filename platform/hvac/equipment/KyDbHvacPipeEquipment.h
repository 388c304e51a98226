#pragma once

#include "kernel/containers/KyArray.h"
#include "platform/hvac/core/KyDbPipeEquipmentBase.h"
#include "platform/hvac/equipment/DiagramEquipment.h"
#include "platform/hvac/equipment/KyHvacEquipPortDef.h"

enum class EquipType {
    Manifold,
    FanCoil,
    IndoorUnit,
    OutdoorUnit,
    HeatExchanger,
    Radiator,
    DiagramRadiator,
    RiserJoint,
    AirConditioner,
    WaterPump,
};

// Equipment with ports. Its location is the centre of its bottom, and its length lies along its angle.
class KyDbHvacPipeEquipment : public KyDbPipeEquipmentBase {
    DB_CLASS(KyDbHvacPipeEquipment)

    using EEquipType = EquipType;
    static constexpr char kDxfName[] = "ORVO_WTEQUIPMENT";

    // Returns the method that it replaces.
    static EditMethod SetEditMethod(EditMethod method);
    EditMethod GetEditMethod() const override;

    EquipType GetEquipType() const { return m_type; }
    void SetEquipType(EquipType type) { Set(m_type, type); }
    const CString& GetFactoryName() const { return m_factory; }
    void SetFactoryName(const CString& name) { Set(m_factory, name); }
    const CString& GetModel() const { return m_model; }
    void SetModel(const CString& model) { Set(m_model, model); }

    double GetLength() const { return m_size.x; }
    void SetLength(double length) { Set(m_size.x, length); }
    double GetWidth() const { return m_size.y; }
    void SetWidth(double width) { Set(m_size.y, width); }
    double GetHeight() const { return m_size.z; }
    void SetHeight(double height) { Set(m_size.z, height); }
    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { Set(m_angle, angle); }
    bool GetMirror() const { return m_mirrored; }  // its own y is negated; a mirroring transformBy toggles it
    // From the frame of the ports to the world.
    AcGeMatrix3d GetPlacement() const;

    // The block that is drawn is fitted to the length and the width: the diagram block in a diagram, else the 2D one.
    AcDbObjectId GetBlock2D() const { return m_block2d; }
    void SetBlock2D(AcDbObjectId block) { Set(m_block2d, block); }
    void SetBlock3D(AcDbObjectId block) { Set(m_block3d, block); }
    void SetBlockSD(AcDbObjectId block) { Set(m_blockDiagram, block); }

    KyArray<KyHvacEquipPortDef> GetAllPortData() const { return {m_ports.begin(), m_ports.end()}; }
    std::optional<KyHvacEquipPortDef> GetPortData(const CString& portName) const;  // the first of that name
    void AppendPortData(const KyHvacEquipPortDef& port);
    void AppendPortData(const KyArray<KyHvacEquipPortDef>& ports);
    void RemoveAllPortData() { Set(m_ports, std::vector<KyHvacEquipPortDef>()); }
    AcGePoint3d GetPortPoint(const KyHvacEquipPortDef& port) const { return GetPlacement() * port.GetStartPoint(); }

    // Loads are in W.
    double GetHeatLoad() const { return GetValue("heatLoad").value_or(0); }
    void SetHeatLoad(double load) { SetValue("heatLoad", load); }
    double GetRoomTemperature() const { return GetValue("roomTemperature").value_or(0); }
    void SetRoomTemperature(double celsius) { SetValue("roomTemperature", celsius); }
    double GetAllHeatCoolingLoad() const { return GetValue("coolingLoad").value_or(0); }
    void SetAllHeatCoolingLoad(double load) { SetValue("coolingLoad", load); }
    double GetSumHumidityLoad() const { return GetValue("humidityLoad").value_or(0); }
    void SetSumHumidityLoad(double load) { SetValue("humidityLoad", load); }

    // Radiators. The value is a list of "name$text" parts joined by "&".
    CString GetRadValue() const { return GetText("radiatorValue"); }
    void SetRadValue(const CString& value) { SetText("radiatorValue", value); }
    void SetRadLineWidth(double paperWidth) { SetSideLineWidth(paperWidth); }

    // Manifolds (FjSq): the pairs of outlets, their spacing, and the kind of use.
    int GetFjSqBranchPipeLogarithm() const { return m_outletPairs; }
    void SetFjSqBranchPipeLogarithm(int pairs) { Set(m_outletPairs, pairs); }
    double GetFjSqBranchPipeDistance() const { return GetValue("outletSpacing").value_or(0); }
    void SetFjSqBranchPipeDistance(double spacing) { SetValue("outletSpacing", spacing); }
    int GetFjSqPipeType() const { return m_manifoldUse; }
    void SetFjSqPipeType(int use) { Set(m_manifoldUse, use); }

    // Multi-split units.
    CString GetVRVSeriesName() const { return GetText("series"); }
    void SetVRVSeriesName(const CString& series) { SetText("series", series); }
    CString GetVRVDeviceType() const { return GetText("form"); }
    void SetVRVDeviceType(const CString& form) { SetText("form", form); }
    void SetVRVFluesDiameter(const CString& diameter) { SetText("fluesDiameter", diameter); }
    void SetVRVAirOutletSize(const CString& size) { SetText("airOutletSize", size); }
    void SetVRVCondenserDiameter(double diameter) { SetValue("condensateDiameter", diameter); }

    // The data of the two diagram types; each is saved only with its type.
    const DiagramRadiator& GetDiagramRadiator() const { return m_radiator; }
    void SetDiagramRadiator(const DiagramRadiator& radiator) { Set(m_radiator, radiator); }
    // The lowest and the highest Y at which a diagram radiator takes the ends of pipes.
    std::pair<double, double> GetRiserBand() const;
    const RiserJoint& GetRiserJoint() const { return m_joint; }
    void SetRiserJoint(const RiserJoint& joint) { Set(m_joint, joint); }

    bool ConnectsTo(const KyDbPipeEntity& other) const override;
    // From the location to each port.
    std::vector<CurvePath> GetBranchCurves() const override;
    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    AcDbExtents getGeomExtents() const override;
    void getOsnapPoints(std::vector<SnapPoint>& points) const override;

protected:
    std::optional<int> GetFilterKind() const override { return static_cast<int>(m_type); }

private:
    CString GetText(const CString& name) const;
    void SetText(const CString& name, const CString& text);
    // That band on each of its two risers.
    std::array<CurveSegment, 2> GetRiserBands() const;
    bool DiagramRadiatorConnectsTo(const KyDbPipeEntity& other) const;

    EquipType m_type = EquipType::Manifold;
    CString m_factory;
    CString m_model;
    AcGeVector3d m_size;
    double m_angle = 0;
    bool m_mirrored = false;
    AcDbObjectId m_block2d;
    AcDbObjectId m_block3d;
    AcDbObjectId m_blockDiagram;
    std::vector<KyHvacEquipPortDef> m_ports;
    int m_outletPairs = 0;
    int m_manifoldUse = 0;
    std::map<CString, CString> m_texts;
    DiagramRadiator m_radiator;
    RiserJoint m_joint;
};
