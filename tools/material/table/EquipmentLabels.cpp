/*
 * Numbers the output lines of a material list and places a comment label with that number beside
 * each source entity. LabelEquipment walks the lines and opens their sources, and CreateLabel
 * builds a label that takes its properties from GetLabelProperty. The new labels are gathered as
 * they are made, so that one group can be formed at the end.
 */
#include "tools/material/table/EquipmentLabels.h"

#include "kernel/nt/NT.h"
#include "platform/catalog/Catalog.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"

namespace {

// The part of the system layer name after its last hyphen decides: a name ending in
// "-NT_MODEL_PIPE" becomes "-NT_MODEL_PIPELABEL". If the resulting name has no property, that of
// common labels is used.
KyHvacEntProperty GetLabelProperty(const CString& layer) {
    constexpr std::array kWithLabelLayer = {"NT_MODEL_PIPE",     "NT_MODEL_RISER",     "NT_MODEL_BRANCHPIPE",
                                            "NT_MODEL_MAINPIPE", "NT_MODEL_MAINRISER", "NT_MODEL_EQUIPMENT",
                                            "NT_MODEL_RADIATOR"};
    CString name = KyHvacDuctLayerManager::TransUserLayerToSys(layer);
    if (std::ranges::count(kWithLabelLayer, name.Mid(name.ReverseFind(u'-') + 1),
                           [](auto part) { return CString(part); }))
        name += "LABEL";
    const auto property = KyHvacDuctLayerManager::GetLayerProp(name);
    return property ? *property : HVAC::GetPropCommonLabel();
}

AcDbObjectId CreateLabel(const KyDbPipeEquipmentBase& equipment, int number) {
    constexpr AcGeVector3d kLeader(500, 500);
    constexpr double kNoteLineWidth = 0.2;
    auto label = std::make_unique<KyDbHvacPipeLabel>();
    label->SetLabelType(LabelType::Comment);
    label->SetLocation(equipment.GetLocation() + kLeader);
    label->SetNoteLineWidth(kNoteLineWidth);
    label->SetTextStyle(KyHvacDrawSetManager::GetLabelTextStyle());
    label->SetTextHeight(g_dENTextHeight);
    label->SetContent(NT::itoa(number));
    label->SetFieldsValue("MATAUTOLABEL", "1");
    GetLabelProperty(equipment.layer()).SetTo(*label);
    label->SetSystemId(equipment.GetSystemId());
    label->Attach(equipment.objectId(), equipment.GetLocation());
    return AddToCurrentSpace(std::move(label));
}

}  // namespace

void LabelEquipment(const MaterialList& items) {
    const KyPushSysVar groupDisplay("GROUPDISPLAYMODE", 0);
    AcDbObjectIdSet labelled;
    AcDbObjectIdArray labels;
    int number = 0;
    for (const SMaterialList& item : items) {
        if (!item.isOutput)
            continue;
        // Lines kept out of the output take no number: of three lines with the second left out,
        // the first and third get 1 and 2.
        ++number;
        for (const AcDbObjectId id : item.sourceIds) {
            // The opening is tested first, so only ids that open as equipment enter the set.
            if (const auto equipment = OpenForWrite<KyDbPipeEquipmentBase>(id); equipment && labelled.insert(id).second)
                labels.push_back(CreateLabel(*equipment, number));
        }
    }
    if (!labels.empty())
        NT::CreateGroup(labels, "", true);
}
