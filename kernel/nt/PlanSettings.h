#pragma once

#include "platform/base/CString.h"
#include "platform/base/Export.h"

// How a riser's number is labelled. Lengths are paper millimetres.
struct RiserNumberStyle {
    double size = 8;  // the ring's diameter
    double textHeight = 3;

    bool operator==(const RiserNumberStyle&) const = default;
};

// The drawing conventions of the air-conditioning water plan. Lengths are paper millimetres.
struct SKTPlanSettings {
    double riserDiameter = 1.5;
    double verticalPipeDiameter = 1;
    bool fillMissingRiserNumbers = true;
    CString supplyRiserForm = "实心";
    CString returnRiserForm = "空心";
    CString returnNumberingStyle = "圆环式1";
    RiserNumberStyle ringStyle1;
    RiserNumberStyle ringStyle2;
    RiserNumberStyle leaderStyle1;
    CString buckleBendForm = "弧形";
    double buckleBendSize = 1;
    bool straightLinetype = false;

    bool operator==(const SKTPlanSettings&) const = default;
};

// The heating plan has the same conventions and a few more.
struct SRHSPlanSettings : SKTPlanSettings {
    CString supplyPrefix = "G";
    CString returnPrefix = "H";
    CString mainSupplyPrefix = "ZG";
    CString mainReturnPrefix = "ZH";
    CString floorSuffix = "层";

    bool operator==(const SRHSPlanSettings&) const = default;
};

// Keeps the conventions of the air-conditioning water plan, read once from the default-value file.
class TALMIRO_EXPORT CKTPlanSettings {
public:
    static CKTPlanSettings* GetInstance();

    // With `scaled` the lengths are drawing lengths.
    void GetPlanSettingsData(SKTPlanSettings& settings, bool scaled) const;
    bool LoadData();
    bool SaveData();

private:
    CKTPlanSettings() { LoadData(); }

    SKTPlanSettings m_settings;
};

// Keeps the conventions of the heating plan, read once from the default-value file.
class TALMIRO_EXPORT CRHSSystemSettings {
public:
    static CRHSSystemSettings* GetInstance();

    // With `scaled` the lengths are drawing lengths, except those of ring style 2 and of the leader style.
    void GetPlanSettingsData(SRHSPlanSettings& settings, bool scaled) const;
    bool LoadData();
    bool SaveData();

private:
    CRHSSystemSettings() { LoadData(); }

    SRHSPlanSettings m_settings;
};
