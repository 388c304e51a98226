#include "platform/hvac/attached/PipeLabelItems.h"

#include "platform/base/Numbers.h"

KyHvacDuctLabelData ReadFromPipe(KyHvacDuctLabelData item, const KyDbHvacPipe& pipe, bool elevationMark) {
    if (item.name == LabelItem::kDiameter) {
        item.value = NT::ftoa(pipe.GetDiameter(), 0);
        const auto prefixOf = g_labelTextSource.diameterPrefix;
        if (const CString prefix = prefixOf ? prefixOf(pipe.GetMaterial()) : CString(); !prefix.IsEmpty())
            item.prefix = prefix;
    } else if (item.name == LabelItem::kRefrigerantDiameters) {
        item.value = NT::ftoa(pipe.GetVrvWtPipeDiameter().value_or(0), 3) + "/" +
                     NT::ftoa(pipe.GetVrvAirPipeDiameter().value_or(0), 3);
    } else if (item.name == LabelItem::kElevation) {
        const double z = pipe.GetStartPoint().z;
        item.value = elevationMark ? NT::ftoa(z / 1000, item.precision, false) : SignedElevationText(z, item.precision);
    } else if (item.name == LabelItem::kCode && g_labelTextSource.layerCode) {
        if (const CString code = g_labelTextSource.layerCode(pipe.layer()); !code.IsEmpty())
            item.value = code;
    }
    return item;
}
