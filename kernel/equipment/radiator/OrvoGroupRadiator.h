#pragma once

#include "kernel/equipment/radiator/RadiatorShape.h"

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

    // The middle of the group, at the bottom of its radiators, and the unit vector of its axis.
    const AcGePoint3d& GetLocation() const { return m_location; }
    void SetLocation(const AcGePoint3d& location) { Change(m_location, location); }
    const AcGeVector3d& GetDirection() const { return m_direction; }
    void SetDirection(const AcGeVector3d& direction) { Change(m_direction, direction.normal()); }

    void SetLayout(const RadiatorLayout& layout) { Change(m_layout, layout); }
    void SetSysType(SystemId system) { Change(m_system, system); }
    void SetModel(const CString& model) { Change(m_model, model); }
    void SetHeatingLoad(double watts) { Change(m_heatingLoad, watts); }
    void SetInDoorTemp(double celsius) { Change(m_inDoorTemp, celsius); }
    void SetFloorHeight(double metres) { Change(m_floorHeight, metres); }
    void SetRiserCode(int code) { Change(m_riserCode, code); }

    // Makes the entities anew if a setting has changed. They stay outside the drawing; AddToDatabase appends copies.
    void Draw();
    std::vector<const KyDbEntity*> GetAllEntPointer() const;
    void AddToDatabase();

    // Finds the group of a radiator, or with `byGroup` of any member of its drawing group, and makes that drawing
    // group anew. False for any other entity. It reads the ids, the sides, the location and the direction.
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
    // The supply risers, the return risers, then the connecting pipes.
    AcDbObjectIdArray GetAllPipe() const;

private:
    class Analysis;

    template <class T>
    void Change(T& setting, const T& value) {
        setting = value;
        m_needRedraw = true;
    }

    void ResetIDData();
    void DrawRadiator(const RadiatorShape::Radiator& shape, const AcGeMatrix3d& placement);
    KyDbHvacPipe& DrawConnectPipe(const RadiatorShape::Pipe& shape, const AcGeMatrix3d& placement);
    void DrawRiser(FlowSide side);
    void BreakRiser(KyDbHvacPipe& riser, FlowSide side);
    void BreakSharedRiser(KyDbHvacPipe& riser);
    void AddRiserPiece(FlowSide side, const KyDbHvacPipe& riser, const AcGePoint3d& start, const AcGePoint3d& end);
    void AnalyzeData();
    void CreateGroup() const;

    AcGePoint3d m_location;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
    RadiatorLayout m_layout;
    SystemId m_system = SystemId::BuildingHeating;
    CString m_model;
    double m_heatingLoad = 0;
    double m_inDoorTemp = 0;
    double m_floorHeight = 3;
    int m_riserCode = 0;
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
