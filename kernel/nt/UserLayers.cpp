#include "kernel/nt/UserLayers.h"

#include "kernel/nt/CNTManagerLayer.h"
#include "kernel/nt/XData.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/Linetypes.h"

namespace {

constexpr char kLayerIdApplication[] = "图层标识";

// Truncates, but not the rounding error of a weight such as 0.29 mm.
int HundredthsOf(double millimetres) {
    return TruncateToInt(millimetres * 100 + std::copysign(g_fZero, millimetres));
}

struct LayerLook {
    int colorIndex;
    CString linetype;
    int lineWeight;

    bool operator==(const LayerLook&) const = default;
};

LayerLook LookOf(const AcDbLayerTableRecord& record) {
    return {record.colorIndex(), record.linetype(), record.lineWeight()};
}

// What a layer cannot have (a colour or linetype "by layer", a linetype that is not known) stays as it is.
LayerLook WantedLook(const AcDbLayerTableRecord& record, const CNTLayer& layer) {
    LayerLook look = LookOf(record);
    if (layer.GetColorIndex() > kColorByBlock && layer.GetColorIndex() < kColorByLayer)
        look.colorIndex = layer.GetColorIndex();
    const bool isInherited = layer.GetLineType().EqualsNoCase("ByLayer") || layer.GetLineType().EqualsNoCase("ByBlock");
    if (!isInherited && LoadLinetype(WorkingDatabase(), layer.GetLineType()))
        look.linetype = layer.GetLineType();
    look.lineWeight = HundredthsOf(layer.GetLineWeight());
    return look;
}

bool IsUpToDate(const AcDbLayerTableRecord& record, const CNTLayer& layer) {
    CString id;
    return NT::GetXdata(&record, kLayerIdApplication, id) && id == layer.GetKntLayer() &&
           record.trueColor() == kNoTrueColor && LookOf(record) == WantedLook(record, layer);
}

}  // namespace

CString NT::GetUserLayer(const CString& id) {
    const CNTLayer* layer = CNTManagerLayer::GetInstance()->GetLayer(id);
    if (!layer)
        return id;
    const auto record =
        OpenForRead<AcDbLayerTableRecord>(WorkingDatabase().layerTable().findOrAdd(layer->GetUserLayer()));
    // A write to a layer has the whole drawing painted anew, so an unchanged one is left alone.
    if (record && !IsUpToDate(*record, *layer))
        SetUserLayerTableRecord(record.get(), id);
    return layer->GetUserLayer();
}

CString NT::GetMngUserLayer(const CString& id) {
    const CNTLayer* layer = CNTManagerLayer::GetInstance()->GetLayer(id);
    return layer ? layer->GetUserLayer() : CString();
}

bool NT::SetUserLayerTableRecord(AcDbLayerTableRecord* record, const CString& id) {
    const CNTLayer* layer = CNTManagerLayer::GetInstance()->GetLayer(id);
    if (!record || !layer || (record->database() && !record->getName().EqualsNoCase(layer->GetUserLayer())))
        return false;
    if (!SetXdata(record, kLayerIdApplication, id))
        return false;
    const LayerLook look = WantedLook(*record, *layer);
    record->upgradeOpen();
    record->setName(layer->GetUserLayer());
    record->setColorIndex(look.colorIndex);
    record->setLinetype(look.linetype);
    record->setLineWeight(look.lineWeight);
    return true;
}
