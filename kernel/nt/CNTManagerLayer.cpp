#include "kernel/nt/CNTManagerLayer.h"

#include "platform/base/CIDPEx.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"

namespace {

constexpr char kVersionKey[] = "Version";
constexpr char kVersion[] = "1.0";
constexpr char kPlanKey[] = "方案名称";

std::optional<CString> PlanPath(const CString& planName) {
    return JoinInside(NT::GetSystemPath() + "Data\\LayerManager\\", planName + ".idp");
}

StoredFields FieldsOf(SNTLayerData& row, bool& allowModify) {
    return {{"是否允许修改", allowModify}, {"图层标识", row.id},   {"图层名称", row.userLayer},
            {"颜色", row.colorIndex},      {"线型", row.lineType}, {"线型比例", row.lineTypeScale},
            {"线宽", row.lineWeight},      {"图层代号", row.code}, {"备注", row.remarks}};
}

bool ReadChildren(const CIDPEx& item, CNTGroupLayer& group) {
    for (const CIDPEx& stored : item.Children()) {
        SNTLayerData row;
        bool allowModify = true;
        stored.GetFields(FieldsOf(row, allowModify));
        auto layer = std::make_unique<CNTLayer>(row);
        layer->SetAllowModify(allowModify);
        group.Add(layer.release());
    }
    return true;
}

// Each system or group stands alone under an item that is named by its position.
template <class Child>
bool ReadChildren(const CIDPEx& item, LayerParent<Child>& parent) {
    for (int position = 0; position < item.GetChildCount(); ++position) {
        const CIDPEx* place = item.GetSubItem(NT::itoa(position));
        if (!place || place->GetChildCount() == 0)
            return false;
        const CIDPEx& stored = place->Children().front();
        bool allowModify = true;
        stored.GetValue(allowModify);
        auto child = std::make_unique<Child>();
        child->SetName(stored.GetName());
        child->SetAllowModify(allowModify);
        if (!ReadChildren(stored, *child))
            return false;
        parent.Add(child.release());
    }
    return true;
}

void WriteChildren(const CNTGroupLayer& group, CIDPEx& item) {
    for (const auto& layer : group.Children()) {
        SNTLayerData row = layer->Data();
        bool allowModify = layer->IsAllowModify();
        CIDPEx& stored = item.AddChild(row.id);
        stored.SetValue("");
        stored.SetFields(FieldsOf(row, allowModify));
    }
}

template <class Child>
void WriteChildren(const LayerParent<Child>& parent, CIDPEx& item) {
    for (const auto& child : parent.Children()) {
        const int position = item.GetChildCount();
        CIDPEx& place = item.SetSubValue(NT::itoa(position), position);
        WriteChildren(*child, place.SetSubValue(child->GetName(), child->IsAllowModify()));
    }
}

CNTLayer* LayerOrNull(const std::unordered_map<CString, CNTLayer*>& layers, const CString& key) {
    const auto found = layers.find(key);
    return found == layers.end() ? nullptr : found->second;
}

}  // namespace

CNTManagerLayer* CNTManagerLayer::GetInstance() {
    static CNTManagerLayer instance;
    return &instance;
}

CNTManagerLayer::CNTManagerLayer() {
    SetName("全部图层");
    ReadData("默认方案");
}

bool CNTManagerLayer::ReadData(const CString& planName) {
    m_planName = planName;
    m_damagedPlan.Empty();
    CIDPEx file;
    const ReadStatus status = file.Load(PlanPath(planName).value_or(""));
    if (status == ReadStatus::Missing)
        return false;
    if (CString version; status == ReadStatus::Ok && (!file.GetSubValue(kVersionKey, version) || version != kVersion))
        return true;

    const CIDPEx* plan = file.GetSubItem(kPlanKey);
    if (LayerParent<CNTSystemLayer> trial; !plan || !ReadChildren(*plan, trial)) {
        m_damagedPlan = planName;
        return false;
    }
    RemoveAll();
    return ReadChildren(*plan, *this);
}

bool CNTManagerLayer::SaveData() const {
    const auto path = PlanPath(m_planName);
    if (!path || m_planName.IsEmpty() || m_planName == m_damagedPlan)
        return false;
    CIDPEx file;
    file.SetSubValue(kVersionKey, kVersion);
    WriteChildren(*this, file.SetSubValue(kPlanKey, m_planName));
    return file.Save(*path);
}

CNTLayer* CNTManagerLayer::GetLayer(const CString& id) const {
    return LayerOrNull(CurrentIndex().byId, id);
}

CNTLayer* CNTManagerLayer::GetLayerFromUserLayer(const CString& userLayer) const {
    return LayerOrNull(CurrentIndex().byUserLayer, userLayer);
}

bool CNTManagerLayer::GetKntLayer(const CString& userLayer, CString& id) const {
    const CNTLayer* layer = GetLayerFromUserLayer(userLayer);
    if (layer)
        id = layer->GetKntLayer();
    return layer != nullptr;
}

const CNTManagerLayer::Index& CNTManagerLayer::CurrentIndex() const {
    if (m_index)
        return *m_index;
    m_index = Index();
    for (const auto& system : Children()) {
        for (const auto& group : system->Children()) {
            for (const auto& layer : group->Children()) {
                m_index->byId.emplace(layer->GetKntLayer(), layer.get());
                m_index->byUserLayer.emplace(layer->GetUserLayer(), layer.get());
            }
        }
    }
    return *m_index;
}
