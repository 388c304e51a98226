/*
 * Finds the layer for a label from the layer of its pipe. Custom pipes go through the duct layer
 * manager, other pipes through the layer scheme, and the two use different keys, so the kind of
 * pipe is settled first.
 */
#include "tools/label/common/LabelLayers.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/CNTManagerLayer.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/SystemLayers.h"
#include "tools/label/common/CNTLabelPipe.h"

CString LayerByKey(const CString& id) {
    return CNTManagerLayer::GetInstance()->IsExist(id) ? NT::GetUserLayer(id) : CString();
}

KyHvacEntProperty CustomLabelLook(const CString& pipeLayer) {
    // The suffix is added before the translation, so the label layer is looked up under its own
    // system name.
    const CString name = KyHvacDuctLayerManager::TransUserLayerToSys(pipeLayer + kLabelLayerSuffix);
    if (const auto look = KyHvacDuctLayerManager::GetLayerProp(name))
        return *look;
    // An empty layer name tells AddOnLayer to leave the layer of the parts alone.
    return {.layer = KyDtInitLayer(name) ? name : CString()};
}

CString LabelLayerOf(AcDbObjectId pipe) {
    CString pipeLayer, id, layer;
    if (NT::GetEntityLayer(pipe, pipeLayer) && IsHvacPipe(pipe))
        return CustomLabelLook(pipeLayer).layer;
    // The second choice covers both a pipe layer outside the scheme and a pipe layer without a
    // label layer.
    if (NT::GetKNtLayer(pipeLayer, id))
        layer = LayerByKey(id + kLabelLayerSuffix);
    return layer.IsEmpty() ? LayerByKey(kCommonLabelLayerId) : layer;
}

CString GetPipeCode(AcDbObjectId pipe) {
    CString layer;
    NT::GetEntityLayer(pipe, layer);
    if (IsHvacPipe(pipe))
        return KyHvacDuctLayerManager::GetLayerComment(KyHvacDuctLayerManager::TransUserLayerToSys(layer));
    const CNTLayer* row = CNTManagerLayer::GetInstance()->GetLayer(layer);
    return row ? row->GetLayerCode() : CString();
}

// Takes the parts over for good. The ids come back in the order of the parts.
AcDbObjectIdArray AddOnLayer(EntityList parts, const CString& layer) {
    AcDbObjectIdArray ids;
    for (auto& part : parts) {
        if (!layer.IsEmpty())
            part->setLayer(layer);
        ids.push_back(AddToCurrentSpace(std::move(part)));
    }
    return ids;
}
