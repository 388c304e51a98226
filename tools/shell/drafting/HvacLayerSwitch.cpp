#include "tools/shell/drafting/HvacLayerSwitch.h"

#include "kernel/nt/CNTManagerLayer.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/AcDbDatabase.h"

namespace {

LayerSet SetOf(const CString& layer) {
    const bool isHvac =
        CNTManagerLayer::GetInstance()->GetLayerFromUserLayer(layer) || KyHvacDuctLayerManager::IsSystemLayer(layer);
    return isHvac ? LayerSet::Hvac : LayerSet::Others;
}

}  // namespace

void SwitchHvacLayers(LayerSet set, LayerChange change) {
    for (const AcDbObjectId id : WorkingDatabase().layerTable().ids()) {
        const auto layer = OpenForWrite<AcDbLayerTableRecord>(id);
        if (!layer || SetOf(layer->getName()) != set)
            continue;
        if (change == LayerChange::On || change == LayerChange::Off)
            layer->setIsOff(change == LayerChange::Off);
        else
            layer->setIsLocked(change == LayerChange::Lock);
    }
}
