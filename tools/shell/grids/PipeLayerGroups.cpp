#include "tools/shell/grids/PipeLayerGroups.h"

#include <ranges>

namespace {

constexpr const char* kViews[] = {"平面图", "系统图"};

CStringArray Between(const CString& prefix, CStringArray parts, const CString& suffix = {}) {
    for (CString& part : parts)
        part = prefix + part + suffix;
    return parts;
}

void AddAirConditioning(const CString& ending, std::vector<CStringArray>& groups) {
    const CStringArray media = {"冷水供水",     "冷水回水",   "热水供水",   "热水回水", "冷(热)水供水",
                                "冷(热)水回水", "冷却水供水", "冷却水回水", "冷凝水",   "蒸汽",
                                "凝结水",       "冷媒",       "补给水"};
    for (const char* view : kViews)
        groups.push_back(Between(CString("空调-") + view, media, ending));
}

CStringArray Flattened(const std::vector<CStringArray>& groups) {
    const auto ids = std::views::join(groups);
    return {ids.begin(), ids.end()};
}

}  // namespace

std::vector<CStringArray> MainLayerGroups() {
    std::vector<CStringArray> groups;
    for (const CString system : {"分户-", "垂直-"}) {
        for (const char* view : kViews)
            groups.push_back(Between(system + view, {"供水干管", "供水总干管", "回水干管", "回水总干管", "支管"}));
    }
    AddAirConditioning("干管", groups);
    return groups;
}

std::vector<CStringArray> RiserLayerGroups() {
    std::vector<CStringArray> groups = {Between("分户-平面图", {"供水立管", "回水立管", "供水竖管", "回水竖管"})};
    for (const char* drawing : {"分户-系统图", "垂直-平面图", "垂直-系统图"})
        groups.push_back(Between(drawing, {"供水立管", "回水立管"}));
    AddAirConditioning("立管", groups);
    return groups;
}

CStringArray MainLayerIds() {
    return Flattened(MainLayerGroups());
}

CStringArray RiserLayerIds() {
    std::vector<CStringArray> groups = RiserLayerGroups();
    for (const char* view : kViews)
        groups.push_back(Between(CString("垂直-") + view, {"供水总立管", "回水总立管"}));
    return Flattened(groups);
}
