#pragma once

#include "kernel/containers/KyArray.h"
#include "kernel/equipment/riser/RiserRecords.h"
#include "platform/base/Export.h"

// One riser of a system diagram: the settings by which it is drawn, or what is found of it from a picked entity. The
// analysis only reads the drawing.
class TALMIRO_EXPORT OrvoGroupRiser {
public:
    // The two pieces that end at the mains, and the heights between which the riser and its joints lie.
    struct Ends {
        AcDbObjectId first;  // the upper one, or the supply's once there are joints; both are null when not found
        AcDbObjectId second;
        double lowestY = 0;
        double extent = 0;
    };

    // From a piece of the riser, a radiator, a joint or the label. For a fresh group only.
    bool Attach(AcDbObjectId picked);
    Ends GetRiserTwoPipeId() const;
    // The label, then floor by floor the radiators, the return and the supply pieces; each once. Without the joints.
    AcDbObjectIdArray GetEntities() const;

    // Every riser number of the drawing.
    static AcDbObjectIdArray GetAllLabelIds();

    RiserSystemForm GetRiserSysStyle() const { return riserSysStyle; }
    RiserForm GetRiserStyle() const { return riserStyle; }
    RiserArrangement GetRiserSupRetType() const { return supRetType; }
    int GetRiserFloorNum() const { return floorNum; }
    double GetRiserOffset() const { return riserOffset; }
    const CString& GetLabelCode() const { return labelCode; }
    const CString& GetLabelPreFix() const { return labelPrefix; }
    AcDbObjectId GetLabelId() const { return labelId; }
    KyArray<SHvacFloorData> GetAllFloorDataArr() const { return floorData; }

    RiserJointStyle GetSupRiserConStyle() const { return supConnect.conStyle; }
    WallPosition GetSupRiserWallPos() const { return supConnect.wallPosition; }
    bool GetSupRiserHasValve() const { return supConnect.hasValve; }
    SAnalysisRiserConnect::EValvePosition GetSupRiserPosVal() const { return supConnect.valvePosition; }
    CString GetSupRiserValveName() const { return supConnect.valveName; }
    CString GetSupRiserValvePath() const { return supConnect.valvePath; }
    double GetSupRiserValScale() const { return supConnect.valveScale; }
    double GetSupRiserWatchAngle() const { return supConnect.viewAngle; }
    AcDbObjectId GetSupRiserValveId() const { return supConnect.valveId; }
    AcDbObjectId GetSupRiserConnectId() const { return supConnect.valveId; }
    RiserJointStyle GetRetRiserConStyle() const { return retConnect.conStyle; }
    WallPosition GetRetRiserWallPos() const { return retConnect.wallPosition; }
    bool GetRetRiserHasValve() const { return retConnect.hasValve; }
    SAnalysisRiserConnect::EValvePosition GetRetRiserPosVal() const { return retConnect.valvePosition; }
    CString GetRetRiserValveName() const { return retConnect.valveName; }
    CString GetRetRiserValvePath() const { return retConnect.valvePath; }
    double GetRetRiserValScale() const { return retConnect.valveScale; }
    double GetRetRiserWatchAngle() const { return retConnect.viewAngle; }
    AcDbObjectId GetRetRiserValveId() const { return retConnect.valveId; }
    AcDbObjectId GetRetRiserConnectId() const { return retConnect.valveId; }

    STHDrawRiserRadPairSet radPairSet;
    STHDrawRiserPipeSet pipeSet;
    STHDrawRiserLabelSet labelSet;  // the analysis sets its labelId
    STHDrawRiserFloorSet floorSet;
    SAnalysisRad workRad;  // the radiator read last

    // These five come from the radiator that was read last.
    double riserStartElevation = 0;  // mm
    RiserSystemForm riserSysStyle = RiserSystemForm::SinglePipe;
    RiserForm riserStyle = RiserForm::Downflow;
    RiserArrangement supRetType = RiserArrangement::TopBottom;
    double riserOffset = 0.2;  // between supply and return, m

    CString labelCode = "1";
    CString labelPrefix = "L";
    AcDbObjectId labelId;     // the label whose code was read
    int floorNum = 1;         // a supply piece without a radiator counts as a floor
    AcDbObjectId supJointId;  // at the first end
    AcDbObjectId retJointId;
    SAnalysisRiserConnect supConnect;  // of the joint in the supply
    SAnalysisRiserConnect retConnect;
    KyArray<SHvacFloorData> floorData;  // from the lowest up

private:
    void AddFloors(const AcDbObjectIdArray& supplyPieces);
    SAnalysisRad GetInfoFromRad(AcDbObjectId id);
    void GetAnalysicLabel();
    void GetInfoFromRiserConnect(AcDbObjectId id);
    void ResetFloorElv(double lowestY, double extent);
};
