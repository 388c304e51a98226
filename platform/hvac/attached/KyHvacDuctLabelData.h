#pragma once

#include "platform/base/CString.h"

class FieldTable;

// The names of label items that a label can take from its pipe again.
namespace LabelItem {
inline constexpr char kCode[] = "DH";
inline constexpr char kDiameter[] = "PIPEDIAMETER";
inline constexpr char kRefrigerantDiameters[] = "LMDN";
inline constexpr char kElevation[] = "ELEVATION";
}  // namespace LabelItem

// One item of a label's text.
struct KyHvacDuctLabelData {
    CString name;
    CString value;
    CString prefix;
    CString suffix;
    int precision = 0;  // decimals of an elevation
    bool flag = false;

    void Set(const CString& name, const CString& value, const CString& prefix = {}, const CString& suffix = {},
             int precision = 0, bool flag = false) {
        *this = {name, value, prefix, suffix, precision, flag};
    }
    CString GetText() const { return prefix + value + suffix; }

    void VisitFields(FieldTable& fields);
    bool operator==(const KyHvacDuctLabelData&) const = default;
};

// What labels need of the catalog, which fills this in. While a function is missing, a label keeps that text.
struct LabelTextSource {
    CString (*diameterPrefix)(const CString& material) = nullptr;
    // A size's number as the material list writes it, "19.05".
    CString (*diameterNumber)(const CString& material, double size) = nullptr;
    CString (*layerCode)(const CString& layer) = nullptr;
};

extern LabelTextSource g_labelTextSource;

// A height in mm as metres with a sign: "+2.800", "-0.300", "±0.000".
CString SignedElevationText(double z, int precision);
