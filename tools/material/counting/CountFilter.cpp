/*
 * Builds the selection filter for a count from the options. An entity passes if its type is among
 * the wanted custom classes or its layer is among those of the line-drawn plans. Both conditions
 * are comma-separated lists put together as one string.
 */
#include "tools/material/counting/CountFilter.h"

#include "kernel/nt/UserLayers.h"
#include "platform/base/Wildcard.h"

namespace {

CString GetEntityTypeNames(const SMaterialListOptions& options) {
    const SMaterialListOptions::AirParts& parts = options.airParts;
    // Each name ends in a comma, so the chosen ones can simply be strung together. Pipes, their
    // fittings, equipment and valves are selected as soon as one of the three options needs them.
    const std::pair<bool, const char*> types[] = {
        {options.air && parts.ducts, "ORVO_DUCT,"},
        {options.air && parts.terminals, "ORVO_TERMINAL,"},
        {options.air && parts.fittings, "ORVO_DUCTFITTING,"},
        {options.air && parts.flanges, "ORVO_DUCTFLANGE,"},
        {options.air && parts.equipment, "ORVO_EQUIPMENT,ORVO_AXIALFAN,"},
        {options.air && parts.valves, "ORVO_DUCTVALVE,"},
        {options.water || options.multiSplit || options.heating,
         "ORVO_PIPE,ORVO_PIPEFITTING,ORVO_WTEQUIPMENT,ORVO_VALVE,"},
        {options.heating, "ORVO_COILPIPE,ORVO_TELESCOPECASE,"},
    };
    CString names;
    for (const auto& [wanted, name] : types) {
        if (wanted)
            names += name;
    }
    return names;
}

// Layer ids: each of the patterns, with each of the words in place of its "%s".
void AddLayerIds(CStringArray& ids, const CStringArray& patterns, const CStringArray& words) {
    for (const CString& word : words) {
        for (const CString& pattern : patterns)
            ids.push_back(Format(pattern, word));
    }
}

void AddHeatingLayerIds(CStringArray& ids) {
    for (const CString system : {"垂直", "分户"}) {
        // The ids are made in two stages. "平面图%s干管" with "供水" first gives the part "平面图供水干管",
        // which then fills "垂直-%s" to make "垂直-平面图供水干管".
        CStringArray parts;
        AddLayerIds(parts,
                    {"平面图%s干管", "平面图%s干管扣弯", "平面图%s干管上设备", "平面图%s立管", "平面图%s总干管",
                     "平面图%s总干管扣弯", "平面图%s总干管上设备", "系统图%s干管", "系统图%s干管上设备", "系统图%s立管",
                     "系统图%s立管上设备", "系统图%s总干管", "系统图%s总干管上设备"},
                    {"供水", "回水"});
        AddLayerIds(parts, {"%s散热器", "%s支管", "%s支管上设备"}, {"平面图", "系统图"});
        // Added by itself, because the patterns above would also make an id for "系统图".
        parts.push_back("平面图支管扣弯");
        AddLayerIds(ids, {system + "-%s"}, parts);
    }
    // These belong to one system each, so they carry its prefix here instead of going through the
    // loop.
    AddLayerIds(ids, {"垂直-平面图%s总立管", "垂直-系统图%s总立管", "分户-平面图%s竖管"}, {"供水", "回水"});
    AddLayerIds(ids, {"地板-%s"}, {"地板盘管", "地板盘管上设备", "分集水器"});
}

void AddAirConditioningLayerIds(CStringArray& ids) {
    AddLayerIds(ids,
                {"空调-平面图%s干管", "空调-平面图%s干管扣弯", "空调-平面图%s干管上设备", "空调-平面图%s立管",
                 "空调-系统图%s干管", "空调-系统图%s干管上设备", "空调-系统图%s立管", "空调-系统图%s立管上设备"},
                {kAirConditioningMedia.begin(), kAirConditioningMedia.end()});
    AddLayerIds(ids, {"空调-%s风机盘管"}, {"平面图", "系统图"});
}

CString GetLayerNames(const SMaterialListOptions& options) {
    CStringArray ids;
    if (options.heating)
        AddHeatingLayerIds(ids);
    if (options.lineDrawnWater)
        AddAirConditioningLayerIds(ids);
    CString names;
    // The ids are translated into the layer names in use. Each name is escaped before its comma is
    // added, so that wildcard characters in it count as plain text while the comma still
    // separates.
    for (const CString& id : ids)
        names += EscapeWildcards(NT::GetMngUserLayer(id)) + ",";
    return names;
}

}  // namespace

// Without the enclosing OR group, an entity would have to meet both conditions, type and layer, at
// once.
ResBufList CountFilter(const SMaterialListOptions& options) {
    return {{AcDb::kDxfOperator, "<OR"},
            {AcDb::kDxfStart, GetEntityTypeNames(options)},
            {AcDb::kDxfLayerName, GetLayerNames(options)},
            {AcDb::kDxfOperator, "OR>"}};
}
