#pragma once

#include "kernel/containers/KyArray.h"
#include "platform/base/Export.h"
#include "platform/base/KyDtDictionary.h"
#include "platform/geometry/Point.h"

// A model of the fan-coil catalogue. Sizes are in mm, capacities in kW, the water flow in L/s, its drop in kPa.
struct SKTFCUEquipmentData {
    CString factory;
    CString model;
    CString installForm = "暗装";
    CString structureForm = "卧式";
    double airFlowHigh = 0;
    double airFlowMedium = 0;
    double airFlowLow = 0;
    double totalCooling = 0;
    double sensibleCooling = 0;
    double heating = 0;
    double waterFlow = 0;
    double waterPressureDrop = 0;
    CString fanForm;
    int fanCount = 0;
    CString motorForm;
    int motorCount = 0;
    double power = 0;
    double noise = 0;
    CString coilForm;
    int coilCount = 0;
    double workingPressure = 0;
    double length = 100;
    double width = 100;
    double height = 100;
    CString block;  // also the name of its drawing
    double cadLength = 1;
    double cadWidth = 1;

    bool operator==(const SKTFCUEquipmentData&) const = default;
};

// A water connection of a fan-coil block, in the block's plane.
struct SKTFCUMainPipeData {
    CString systemName;
    AcGePoint3d start;
    AcGePoint3d end{100, 0};
    double elevationDifference = 0;
    CString diameter = "20";
    double extension = 200;
    double pipeDistance = 0;
};

// An air connection of a fan-coil block, in the block's plane.
struct SKTFCUDuctData {
    CString systemName;
    CString shape = "矩形";
    AcGePoint3d start;
    AcGePoint3d end;
    double extension = 200;
    double elevationDifference = 0;
    double faceWidth = 500;
    double faceHeight = 500;
};

// The two files behind fan coils that are plain blocks; see docs/formats/fan-coil-catalogue.md.
class TALMIRO_EXPORT CKTDatabaseOperation {
public:
    // Makes the catalogue file when there is none.
    CKTDatabaseOperation();

    // The catalogue of models, which each of these reads and saves anew. Removing from, or renaming, a maker that it
    // lacks is no failure.
    bool AddFactory(const CString& name);
    bool RemoveFactory(const CString& name);
    bool ChangeFactoryName(const CString& oldName, const CString& newName);
    bool AddEquipment(const SKTFCUEquipmentData& data, const CString& factory, bool overwrite);
    bool RemoveEquipment(const CString& model, const CString& factory);
    bool ChangeEquipmentData(const CString& model, const CString& factory, const SKTFCUEquipmentData& data);
    bool GetEquipmentData(const CString& model, const CString& factory, SKTFCUEquipmentData& data) const;
    std::vector<SKTFCUEquipmentData> GetAllEquipment() const;  // with their makers
    // Adds the models of an older installation, whose folder is a setting.
    void CopyFromOldIdp();

    // Reads the database of systems and blocks. Until that has succeeded, all that follow find nothing.
    bool Initial();

    CString GetPipecoilName(int systemId) const;
    CString GetDuctName(int systemId) const;
    // These append, and are true when the database has systems of that kind.
    bool GetAllPipecoilName(CStringArray& names) const;
    bool GetAllMainPipeLayer(CStringArray& layers) const;
    bool GetAllRiserLayer(CStringArray& layers) const;
    bool GetAllDuctName(CStringArray& names) const;
    bool GetAllDuctLayer(CStringArray& layers) const;
    bool GetMainPipeLayer(const CString& systemName, CString& layer) const;
    bool GetRiserLayer(const CString& systemName, CString& layer) const;
    bool GetDuctLayer(const CString& systemName, CString& layer) const;  // true also for an unknown system

    // Where a block's model label stands. A change lasts until connections are saved, or the object ends.
    bool GetFCUBzInsertPoint(const CString& blockName, AcGePoint3d& point) const;
    bool AddOrModifyFCUBlock(const CString& blockName, const AcGePoint3d& labelPoint);

    // The getters append. Saving leaves out the connections of unknown systems.
    bool GetFCUConnectPipeData(const CString& blockName, CNTArray<SKTFCUMainPipeData>& connections) const;
    bool GetFCUConnectDuctData(const CString& blockName, CNTArray<SKTFCUDuctData>& connections) const;
    bool SaveFCUConnectPipeData(const CString& blockName, const CNTArray<SKTFCUMainPipeData>& connections);
    bool SaveFCUConnectDuctData(const CString& blockName, const CNTArray<SKTFCUDuctData>& connections);

private:
    template <class Connection>
    bool SaveConnections(const CString& blockName, const CNTArray<Connection>& connections);

    KyDtDictionary m_database;
};
