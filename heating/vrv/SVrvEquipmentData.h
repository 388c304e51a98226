#pragma once

#include "kernel/equipment/library/EquipmentData.h"

// VRV is the trade's short name for multi-split air conditioning.
enum class VrvKind { IndoorUnit, OutdoorUnit, HeatExchanger };

// A multi-split model. Numbers are kept as the library gives them.
struct SVrvEquipmentData : EquipmentData {
    VrvKind kind = VrvKind::IndoorUnit;
    double coolingPower = 0;
    double heatingPower = 0;
    CString refrigerantPipeSize;  // "gas/liquid"
    double condensatePipeDiameter = 0;
    CString airOutletSize;
    double unitPrice = 0;
    double weight = 100;
    CString refrigerantType;
    int maxIndoorUnits = 0;
    double refrigerantCharge = 0;

    // Total heat exchangers, at their three speeds.
    double airFlowHigh = 0, airFlowMedium = 0, airFlowLow = 0;
    double tempEfficiencyHigh = 0, tempEfficiencyMedium = 0, tempEfficiencyLow = 0;
    double winterEnthalpyEfficiencyHigh = 0, winterEnthalpyEfficiencyMedium = 0, winterEnthalpyEfficiencyLow = 0;
    double summerEnthalpyEfficiencyHigh = 0, summerEnthalpyEfficiencyMedium = 0, summerEnthalpyEfficiencyLow = 0;
    double externalPressureHigh = 0, externalPressureMedium = 0, externalPressureLow = 0;
    double motorPower = 0;
    int motorCount = 0;
};
