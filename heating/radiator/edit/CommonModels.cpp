/*
 * Keeps a list of common radiator models for each system in the history data, as a count and
 * entries numbered from 0. Loading merges the lists of several systems and falls back on built-in
 * models if they yield none, so a stored empty list brings those back.
 */
#include "heating/radiator/edit/CommonModels.h"

#include "platform/base/History.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/SystemLayers.h"

namespace {

constexpr char kCountKey[] = "COUNT";

CString ListPath(SystemId system) {
    return DrawRadHistoryGroup(system) + "\\RADMODELLIST";
}

}  // namespace

CString DrawRadHistoryGroup(SystemId system) {
    return "HVAC\\" + HVAC::GetSysLayerKey(system) + "\\DRAWRAD";
}

CStringArray LoadCommonModels(std::initializer_list<SystemId> systems) {
    CStringArray models;
    for (const SystemId system : systems) {
        int count = 0;
        const KyDtDictionary* list = g_dictHistoryData.FindDict(ListPath(system));
        if (list)
            list->GetValue(kCountKey, count);
        // Without a list the count stays 0, so the null pointer is not used here.
        for (int index = 0; index < count; ++index) {
            if (CString model; list->GetValue(NT::itoa(index), model))
                AddModel(models, model);
        }
    }
    if (!models.empty())
        return models;
    return {kDefaultModel,       "卉艺三柱750型", "椭柱翼645型",   "四柱460型",
            "翼型TY 0.8/3-5(7)", "椭柱132型",     "圆管三柱445型", "翼型TY 1.4/3-5(7)"};
}

void StoreCommonModels(SystemId system, const CStringArray& models) {
    KyDtDictionary& list = *g_dictHistoryData.FindOrAddDict(ListPath(system));
    // Otherwise a shorter list would leave old entries behind its count.
    list.RemoveAll();
    list.SetValue(kCountKey, models.size());
    for (size_t index = 0; index < models.size(); ++index)
        list.SetValue(NT::itoa(index), models[index]);
}

int IndexOfModel(const CStringArray& models, const CString& model) {
    const auto found = std::ranges::find(models, model);
    return found == models.end() ? -1 : static_cast<int>(found - models.begin());
}

void AddModel(CStringArray& models, const CString& model) {
    if (IndexOfModel(models, model) < 0)
        models.push_back(model);
}
