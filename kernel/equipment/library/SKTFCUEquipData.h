#pragma once

#include "kernel/equipment/library/EquipmentData.h"
#include "platform/catalog/EquipLibrary.h"

enum class FcuKind { FanCoil, AirConditioner, WaterPump };

// The library's interface names a kind by two flags. Neither means a fan coil, and the first wins.
constexpr FcuKind FcuKindOf(bool airConditioner, bool waterPump) {
    return airConditioner ? FcuKind::AirConditioner : waterPump ? FcuKind::WaterPump : FcuKind::FanCoil;
}

// Where a kind stands in the equipment library.
struct FcuLibrary {
    const char* folder;
    const char* name;
    const char* modelParameter;
};

TALMIRO_EXPORT const FcuLibrary& LibraryOf(FcuKind kind);

inline constexpr char kFcuBlockParameter[] = "二维图块";

using SKTFCUPipeData = PipePort;
using SKTFCUDuctConData = DuctPort;

// A model of a fan coil, an air conditioner or a water pump.
struct TALMIRO_EXPORT SKTFCUEquipData : EquipmentData {
    SKTFCUEquipData() { installForm = "暗装"; }

    // A later parameter for one field replaces an earlier one.
    void Take(const KyDtEquipLibParams& parameters);
    // Those that matter for the kind.
    ModelParameters ParameterRows(FcuKind kind) const;

    // The files of its blocks; empty for a name that would leave the library.
    CString Get2DFullPath(bool airConditioner, bool waterPump) const;
    CString Get3DFullPath(bool airConditioner, bool waterPump) const;
    CString GetSDFullPath(bool airConditioner, bool waterPump) const;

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
