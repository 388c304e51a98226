#pragma once

#include "kernel/equipment/radiator/RadiatorShape.h"
#include "platform/base/Numbers.h"
#include "platform/hvac/core/HvacGeometry.h"

// One radiator, or two side by side, with their risers and the pipes between them. A new group is set up, drawn and
// added to the drawing; one that is there already is found again from any of its radiators.
class TALMIRO_EXPORT OrvoGroupRadiator {
public:
    // The supply or the return, as it is in the drawing.
    struct Side {
        AcGePoint3d point;         // where the group's pipes meet the riser or the main
        AcDbObjectIdArray risers;  // after an analysis the highest piece first
        AcDbObjectIdArray path;    // from the ports to there
        AcDbObjectId end;          // the riser, or the last pipe before the main
    };

    // A new group, or the one to which an entity of the drawing belongs.
    OrvoGroupRadiator() = default;
    explicit OrvoGroupRadiator(AcDbObjectId id) { AttachRadiatorID(id, true); }

    // The middle of the group, at the bottom of its radiators, and the unit vector of its axis.
    const AcGePoint3d& GetLocation() const { return m_location; }
    void SetLocation(const AcGePoint3d& location);
    const AcGeVector3d& GetDirection() const { return m_direction; }
    void SetDirection(const AcGeVector3d& direction);
    double GetBotElevation() const { return m_location.z / kMmPerMetre; }

    // The layout, as a whole or field by field. A change is drawn by the next Draw.
    void SetLayout(const RadiatorLayout& layout) { Change(m_layout, layout); }
    EHvacRadType GetType() const { return m_layout.type; }
    void SetType(EHvacRadType type) { Change(m_layout.type, type); }
    bool IsSupplyPipeLeft() const { return m_layout.supplyPipeLeft; }
    void SetSupplyPipeLeft(bool exchanged) { Change(m_layout.supplyPipeLeft, exchanged); }
    double GetLength() const { return m_layout.length; }
    void SetLength(double mm) { Change(m_layout.length, mm); }
    double GetWidth() const { return m_layout.width; }
    void SetWidth(double mm) { Change(m_layout.width, mm); }
    double GetHeight() const { return m_layout.height; }
    void SetHeight(double mm) { Change(m_layout.height, mm); }
    double GetRiserDist() const { return m_layout.riserDist; }
    void SetRiserDist(double mm) { Change(m_layout.riserDist, mm); }
    double GetPipeDist1() const { return m_layout.pipeDist1; }
    void SetPipeDist1(double mm) { Change(m_layout.pipeDist1, mm); }
    double GetPipeDist2() const { return m_layout.pipeDist2; }
    void SetPipeDist2(double mm) { Change(m_layout.pipeDist2, mm); }
    double GetPipeDist3() const { return m_layout.pipeDist3; }
    void SetPipeDist3(double mm) { Change(m_layout.pipeDist3, mm); }
    const SHvacRadDrawSetData& GetSysDrawSet() const { return m_layout.drawSet; }
    void SetSysDrawSet(const SHvacRadDrawSetData& settings) { Change(m_layout.drawSet, settings); }

    // These reach what is drawn already at once, the system type only with the next change of the layout.

    SystemId GetSysType() const { return m_system; }
    void SetSysType(SystemId system) { m_system = system; }
    const CString& GetModel() const { return m_model; }
    void SetModel(const CString& model);
    double GetHeatingLoad() const { return m_heatingLoad; }
    void SetHeatingLoad(double watts);
    double GetInDoorTemp() const { return m_inDoorTemp; }
    void SetInDoorTemp(double celsius);
    double GetFloorHeight() const { return m_floorHeight; }
    void SetFloorHeight(double metres) { Change(m_floorHeight, metres); }

    void SetRiserCode(int code) {
        SetSupRiserCode(code);
        SetBakRiserCode(code);
    }
    int GetSupRiserCode() const { return m_riserCodes.supply; }
    void SetSupRiserCode(int code) { SetRiserCode(FlowSide::Supply, code); }
    double GetSupRiserDia() const { return m_riserDiameters.supply; }
    void SetSupRiserDia(double mm) { SetRiserDia(FlowSide::Supply, mm); }
    int GetBakRiserCode() const { return m_riserCodes.back; }
    void SetBakRiserCode(int code) { SetRiserCode(FlowSide::Return, code); }
    double GetBakRiserDia() const { return m_riserDiameters.back; }
    void SetBakRiserDia(double mm) { SetRiserDia(FlowSide::Return, mm); }
    double GetConPipeDia() const { return m_conPipeDiameter; }
    void SetConPipeDia(double mm);

    // Makes the entities anew if a setting has changed. They stay outside the drawing; AddToDatabase appends copies.
    void Draw();
    std::vector<const KyDbEntity*> GetAllEntPointer() const;
    void AddToDatabase();

    // Finds the group of a radiator, or with `byGroup` of any member of its drawing group, and makes that drawing
    // group anew. False for any other entity. It reads back all but the layout's type and pipe lengths.
    bool AttachRadiatorID(AcDbObjectId id, bool byGroup);
    // The same from a radiator, without a change to the drawing.
    bool AnalyzeRadiator(AcDbObjectId id);
    // Makes the analysis pause at every node.
    void SetTrace(bool trace) { m_trace = trace; }

    AcDbObjectId GetIdLeftRadiator() const { return m_leftRadiator; }
    AcDbObjectId GetIdRightRadiator() const { return m_rightRadiator; }  // null for a single one
    AcDbObjectIdArray GetAllRadiator() const;
    const Side& GetSide(FlowSide side) const { return m_sides[side]; }
    const AcGePoint3d& GetImportPoint() const { return m_sides.supply.point; }
    const AcGePoint3d& GetExportPoint() const { return m_sides.back.point; }
    const AcDbObjectIdArray& GetIdSupplyRiser() const { return m_sides.supply.risers; }
    const AcDbObjectIdArray& GetIdBackRiser() const { return m_sides.back.risers; }
    const AcDbObjectIdArray& GetIdPipeInPath() const { return m_sides.supply.path; }
    const AcDbObjectIdArray& GetIdPipeOutPath() const { return m_sides.back.path; }
    const AcDbObjectIdArray& GetConnectPipeID() const { return m_connectPipes; }
    // The supply risers, the return risers, then the connecting pipes.
    AcDbObjectIdArray GetAllPipe() const;
    // Those, then the radiators.
    AcDbObjectIdArray GetAllEntID() const;
    // Whether the supply joins a pair between its two radiators.
    bool IsRiserInCenter() const;

    // The drawing group that binds them; erasing it leaves its members.
    void CreateGroup() const;
    void EraseGroup() const;

private:
    class Analysis;

    static constexpr double kUsualDiameter = 20;

    template <class T>
    void Change(T& setting, const T& value) {
        setting = value;
        m_needRedraw = true;
    }
    void Change(double& setting, double value) {
        if (!NT::IsEqual(setting, value, g_fZero))
            Change<double>(setting, value);
    }
    void Change(EHvacRadType& setting, EHvacRadType value) {
        if (setting != value)
            Change<EHvacRadType>(setting, value);
    }
    void Change(bool& setting, bool value) {
        if (setting != value)
            Change<bool>(setting, value);
    }

    void SetRiserCode(FlowSide side, int code);
    void SetRiserDia(FlowSide side, double mm);
    // Moves or turns what is drawn, and the two connection points.
    void TransformBy(const AcGeMatrix3d& transform);

    void ResetIDData();
    void DrawRadiator(const RadiatorShape::Radiator& shape, const AcGeMatrix3d& placement);
    KyDbHvacPipe& DrawConnectPipe(const RadiatorShape::Pipe& shape, const AcGeMatrix3d& placement);
    void DrawRiser(FlowSide side);
    void BreakRiser(KyDbHvacPipe& riser, FlowSide side);
    void BreakSharedRiser(KyDbHvacPipe& riser);
    void AddRiserPiece(FlowSide side, const KyDbHvacPipe& riser, const AcGePoint3d& start, const AcGePoint3d& end);
    void AnalyzeData();

    AcGePoint3d m_location;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
    RadiatorLayout m_layout;
    SystemId m_system = SystemId::BuildingHeating;
    CString m_model;
    double m_heatingLoad = 0;
    double m_inDoorTemp = 0;
    double m_floorHeight = 3;
    PerSide<int> m_riserCodes;
    PerSide<double> m_riserDiameters{kUsualDiameter, kUsualDiameter};
    double m_conPipeDiameter = kUsualDiameter;
    bool m_needRedraw = true;
    bool m_trace = false;

    std::vector<KyDbHvacPipeEquipment> m_drawnRadiators;
    PerSide<std::optional<KyDbHvacPipe>> m_drawnRisers;
    std::vector<KyDbHvacPipe> m_drawnPipes;

    AcDbObjectId m_leftRadiator;
    AcDbObjectId m_rightRadiator;
    PerSide<Side> m_sides;
    AcDbObjectIdArray m_connectPipes;
};
