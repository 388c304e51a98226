#pragma once

#include "heating/equipment/EquipmentKind.h"
#include "platform/catalog/EquipLibrary.h"

enum class FcuKind { FanCoil, AirConditioner, WaterPump };

// Where a kind stands in the equipment library.
struct FcuLibrary {
    const char* folder;
    const char* name;
    const char* modelParameter;
};

const FcuLibrary& LibraryOf(FcuKind kind);

inline constexpr char kFcuBlockParameter[] = "二维图块";

// A model of a fan coil, an air conditioner or a water pump.
struct SKTFCUEquipData : EquipmentData {
    explicit SKTFCUEquipData(FcuKind kind, const ModelKey& key = {}) : EquipmentData{key}, kind(kind) {
        installForm = "暗装";
    }

    // A later parameter for one field replaces an earlier one.
    void Take(const KyDtEquipLibParams& parameters);
    ModelParameters ParameterRows() const;

    FcuKind kind;
    CString structureForm = "卧式";
    double airFlowHigh = 0;  // m³/h
    double airFlowMedium = 0;
    double airFlowLow = 0;
    double sensibleCooling = 0;    // kW
    double waterFlow = 0;          // kg/h
    double waterPressureDrop = 0;  // kPa
    CString fanForm;
    int fanCount = 0;
    CString motorForm;
    int motorCount = 0;
    double power = 0;  // W
    double noise = 0;  // dB(A)
    CString coilForm;
    int coilCount = 0;
    double workingPressure = 0;  // MPa
    double ratedAirFlow = 0;     // m³/h
    double ratedCooling = 0;     // kW
    double ratedHeating = 0;
    double waterResistance = 30;  // kPa
    double flow = 0;              // m³/h
    double head = 0;              // m
    double weight = 0;            // kg
};
