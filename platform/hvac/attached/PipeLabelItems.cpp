/*
 * Refreshes a label item from a pipe, choosing the source by the item's name. The item is a copy,
 * and whatever the pipe or the catalog cannot supply stays as it came in, so an unknown name
 * returns it unchanged.
 */
#include "platform/hvac/attached/PipeLabelItems.h"

#include "platform/base/Numbers.h"

namespace {

// The pipe's own size, as the material list writes it: "DN25", "φ19.05".
void ReadDiameter(KyHvacDuctLabelData& item, const KyDbHvacPipe& pipe) {
    const auto numberOf = g_labelTextSource.diameterNumber;
    // Without the catalog's function the diameter is written without decimals.
    item.value = numberOf ? numberOf(pipe.GetMaterial(), pipe.GetDiameter()) : NT::ftoa(pipe.GetDiameter(), 0);
    const auto prefixOf = g_labelTextSource.diameterPrefix;
    // An empty prefix from the catalog leaves the item's own in place.
    if (const CString prefix = prefixOf ? prefixOf(pipe.GetMaterial()) : CString(); !prefix.IsEmpty())
        item.prefix = prefix;
}

}  // namespace

KyHvacDuctLabelData ReadFromPipe(KyHvacDuctLabelData item, const KyDbHvacPipe& pipe, bool elevationMark) {
    const std::optional<double> liquid = pipe.GetVrvWtPipeDiameter(), gas = pipe.GetVrvAirPipeDiameter();
    // A refrigerant main drawn as one line holds no pair.
    if (item.name == LabelItem::kDiameter || (item.name == LabelItem::kRefrigerantDiameters && !liquid && !gas)) {
        ReadDiameter(item, pipe);
    } else if (item.name == LabelItem::kRefrigerantDiameters) {
        // When only one of the two is set, the other is written as zero.
        item.value = NT::ftoa(liquid.value_or(0), 3) + "/" + NT::ftoa(gas.value_or(0), 3);
    } else if (item.name == LabelItem::kElevation) {
        const double z = pipe.GetStartPoint().z;
        // With z = 2800 and precision 3 a mark shows "2.800" and other labels "+2.800".
        item.value = elevationMark ? NT::ftoa(z / 1000, item.precision, false) : SignedElevationText(z, item.precision);
    } else if (item.name == LabelItem::kCode && g_labelTextSource.layerCode) {
        if (const CString code = g_labelTextSource.layerCode(pipe.layer()); !code.IsEmpty())
            item.value = code;
    }
    return item;
}
