/*
 * Loads and saves the options through one list that ties each history key to its field. Load fills
 * the fields of the object itself, and Save writes the same fields back.
 */
#include "tools/material/SMaterialListOptions.h"

#include "platform/base/History.h"

namespace {

constexpr char kHistoryGroup[] = "HVAC\\COMMON\\MATERIALLIST";

// Both directions use this list, so a new option needs just one entry. The keys identify values
// already stored: a renamed key no longer finds its old value. The key "COUNTDUCT" switches the
// whole air system, whereas "DUCT\COUNTDUCT" switches only the ducts within it. The options are
// not const because loading writes through the list.
StoredFields FieldsOf(SMaterialListOptions& options) {
    return {{"COUNTKTSL", options.lineDrawnWater},
            {"COUNTDUCT", options.air},
            {"COUNTZNSL", options.water},
            {"COUNTCNXT", options.heating},
            {"COUNTDLJ", options.multiSplit},
            {"WT\\WTCOUNTTYPE", options.pipes.countType},
            {"WT\\WTLTMD", options.pipes.density},
            {"WT\\WTINSUlATION", options.pipes.insulation},
            {"WT\\DISWTSYSNAME", options.pipes.bySystemName},
            {"WT\\WTLMPIPESPLIT", options.splitRefrigerantPairs},
            {"DUCT\\DUCTCOUNTTYPE", options.ducts.countType},
            {"DUCT\\DUCTLTMD", options.ducts.density},
            {"DUCT\\DUCTFITCOUNTTYPE", options.ductFittings},
            {"DUCT\\DISDUCTSYSNAME", options.ducts.bySystemName},
            {"DUCT\\BWC", options.ducts.insulation},
            {"DUCT\\BWCTYPE", options.ductInsulation},
            {"DUCT\\LABELEQUIP", options.labelEquipment},
            {"DUCT\\COUNTDUCT", options.airParts.ducts},
            {"DUCT\\COUNTFLANGE", options.airParts.flanges},
            {"DUCT\\COUNTTERMINAL", options.airParts.terminals},
            {"DUCT\\COUNTVALVE", options.airParts.valves},
            {"DUCT\\COUNTEQUIP", options.airParts.equipment},
            {"DUCT\\COUNTFIT", options.airParts.fittings}};
}

}  // namespace

void SMaterialListOptions::Load() {
    LoadHistory(kHistoryGroup, FieldsOf(*this));
}

void SMaterialListOptions::Save() {
    SaveHistory(kHistoryGroup, FieldsOf(*this));
}
