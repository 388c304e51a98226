#include "tools/shell/drafting/HvacLayerSwitch.h"

#include "kernel/nt/CNTManagerLayer.h"
#include "platform/base/Wildcard.h"
#include "platform/catalog/Configuration.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/SystemVariables.h"

namespace {

void AddHvacLayerDefs(const KyDtDictionary& node, CStringArray& definitions) {
    definitions.push_back(node.GetAttributeValue("name"));
    for (const KyDtDictionary& child : node.Children())
        AddHvacLayerDefs(child, definitions);
}

// A pattern of internal names: the layers of custom entities cannot be listed, since any system name makes new ones.
WildcardPattern CollectHvacLayers(const KyDtDictionary& configuration) {
    CStringArray definitions;
    const KyDtDictionary* layers = configuration.FindItem("LAYER");
    if (CString standard; layers && layers->GetValue("CUR_STD", standard)) {
        if (const KyDtDictionary* hvac = layers->FindItem(standard + "\\ASSEMBLY_LAYER_DEF\\暖通"))
            AddHvacLayerDefs(*hvac, definitions);
    }
    return WildcardPattern(Join(definitions, ","));
}

LayerSet SetOf(const CString& layer, const WildcardPattern& hvac) {
    CString internalName = KyHvacDuctLayerManager::TransUserLayerToSys(layer);
    const bool isOurs = CNTManagerLayer::GetInstance()->GetKntLayer(layer, internalName) ||
                        KyHvacDuctLayerManager::IsSystemLayer(layer);
    return isOurs && hvac.Matches(internalName) ? LayerSet::Hvac : LayerSet::Others;
}

}  // namespace

void SwitchHvacLayers(LayerSet set, LayerChange change) {
    LoadConfiguration();
    const WildcardPattern hvac = CollectHvacLayers(g_dictCfg);
    // Locking reverses the fading of locked layers while it runs; the setting is back afterwards.
    std::optional<KyPushSysVar> reversedFading;
    if (change == LayerChange::Lock || change == LayerChange::Unlock) {
        const int fading = KyPtGetVar("LAYLOCKFADECTL");
        reversedFading.emplace("LAYLOCKFADECTL", fading != 0 ? -fading : 1);
    }
    const bool switchesVisibility = change == LayerChange::On || change == LayerChange::Off;
    const bool wanted = change == LayerChange::Off || change == LayerChange::Lock;
    // A layer that is as wanted already is left alone, so that the drawing shows no change for it.
    for (const AcDbObjectId id : WorkingDatabase().layerTable().ids()) {
        const auto* found = Peek<AcDbLayerTableRecord>(id);
        if (!found || SetOf(found->getName(), hvac) != set ||
            (switchesVisibility ? found->isOff() : found->isLocked()) == wanted)
            continue;
        const auto layer = OpenForWrite<AcDbLayerTableRecord>(id);
        if (!layer)
            continue;
        if (switchesVisibility)
            layer->setIsOff(wanted);
        else
            layer->setIsLocked(wanted);
    }
}
