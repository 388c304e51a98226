/*
 * Lists a label item's fields for the field table and writes heights in millimetres as signed
 * metres.
 */
#include "platform/hvac/attached/KyHvacDuctLabelData.h"

#include "platform/base/Numbers.h"
#include "platform/drawing/FieldTable.h"

LabelTextSource g_labelTextSource;

void KyHvacDuctLabelData::VisitFields(FieldTable& fields) {
    fields("name", name)("value", value)("prefix", prefix)("suffix", suffix)("precision", precision)("flag", flag);
}

CString SignedElevationText(double z, int precision) {
    const double metres = z / 1000;
    // A height within g_fZero metres of zero counts as level. The sign is chosen here and the
    // number loses its own, so -300 gives "-" and 0.3.
    const char* sign = metres > g_fZero ? "+" : metres < -g_fZero ? "-" : "±";
    return sign + NT::ftoa(std::abs(metres), precision, false);
}
