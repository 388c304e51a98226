/*
 * Gives typed names to the text and number fields that a fan coil keeps in its PlainRecord. Each
 * method passes one key on to the record and returns the record's result, so nothing is cached or
 * converted here.
 */
#pragma once

#include "companions/pipekeeper/PlainRecord.h"
#include "kernel/equipment/FanCoilBlocks.h"

// A fan coil that is a plain block. Sizes are in mm, the elevation in metres, loads in W.
class CKTFCU : public PlainRecord {
public:
    using PlainRecord::PlainRecord;

    bool GetFactoryName(CString& factory) const { return GetText(plain::kFactory, factory); }
    bool SetFactoryName(const CString& factory) { return SetText(plain::kFactory, factory); }
    // The name is the model. With the factory it forms the pair by which CFCUManager finds a
    // catalogue record.
    bool GetName(CString& model) const { return GetText(plain::kModel, model); }
    bool SetName(const CString& model) { return SetText(plain::kModel, model); }
    bool GetReflectedMode(CString& flips) const { return GetText(kFlipModeKey, flips); }
    bool SetReflectedMode(const CString& flips) { return SetText(kFlipModeKey, flips); }

    bool GetLength(double& length) const { return GetNumber(plain::kLength, length); }
    bool SetLength(double length) { return SetNumber(plain::kLength, length); }
    bool GetWidth(double& width) const { return GetNumber(plain::kWidth, width); }
    bool SetWidth(double width) { return SetNumber(plain::kWidth, width); }
    bool GetHeight(double& height) const { return GetNumber(plain::kHeight, height); }
    bool SetHeight(double height) { return SetNumber(plain::kHeight, height); }
    bool GetElevation(double& elevation) const { return GetNumber(plain::kElevation, elevation); }
    bool SetElevation(double elevation) { return SetNumber(plain::kElevation, elevation); }

    // The catalogue dialog labels its loads in kW, while these are in W: 3.6 kW has to be passed
    // as 3600.
    bool GetHeatingLoad(double& load) const { return GetNumber(plain::kHeatingLoad, load); }
    bool SetHeatingLoad(double load) { return SetNumber(plain::kHeatingLoad, load); }
    bool GetTotalCoolingLoad(double& load) const { return GetNumber(plain::kTotalCoolingLoad, load); }
    bool SetTotalCoolingLoad(double load) { return SetNumber(plain::kTotalCoolingLoad, load); }
    bool GetSensibleCoolingLoad(double& load) const { return GetNumber(plain::kSensibleCoolingLoad, load); }
    bool SetSensibleCoolingLoad(double load) { return SetNumber(plain::kSensibleCoolingLoad, load); }

    // Other units than the catalogue dialog's L/s and kPa: 0.1 L/s of water is about 360 kg/h, and
    // 20 kPa is 20000 Pa.
    bool GetFlowRate(double& kilogramsPerHour) const { return GetNumber(plain::kFlowRate, kilogramsPerHour); }
    bool GetWaterPressureDrop(double& pascals) const { return GetNumber(plain::kWaterPressureDrop, pascals); }
};
