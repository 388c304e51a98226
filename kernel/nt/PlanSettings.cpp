#include "kernel/nt/PlanSettings.h"

#include "kernel/nt/CNTSystemSettings.h"
#include "platform/base/DefaultValues.h"

namespace {

constexpr char kAirConditioningSection[] = "空调水路平面图参数";
constexpr char kHeatingSection[] = "采暖平面图参数";

// The two sections differ in their word for a riser and in the fields that only the heating plan has.
StoredFields FieldsOf(SKTPlanSettings& plan, const CString& riser, SRHSPlanSettings* heating) {
    const CString risers = riser + "设置\\";
    const CString numbering = risers + "编号形式\\";
    StoredFields fields;
    const auto add = [&](const StoredFields& more) { fields.insert(fields.end(), more.begin(), more.end()); };
    add({{risers + "立管直径", plan.riserDiameter}, {risers + "竖管直径", plan.verticalPipeDiameter}});
    if (heating) {
        add({{risers + "供水立/竖管编号前缀", heating->supplyPrefix},
             {risers + "回水立/竖管编号前缀", heating->returnPrefix},
             {risers + "总供水立管编号前缀", heating->mainSupplyPrefix},
             {risers + "总回水立管编号前缀", heating->mainReturnPrefix}});
    }
    add({{risers + "是否自动补齐缺失的立管编号", plan.fillMissingRiserNumbers},
         {risers + "供水" + riser + "形式", plan.supplyRiserForm},
         {risers + "回水" + riser + "形式", plan.returnRiserForm},
         {numbering + "回水" + riser + "编号形式", plan.returnNumberingStyle},
         {numbering + "圆环式1\\圆环直径", plan.ringStyle1.size},
         {numbering + "圆环式1\\字体高度", plan.ringStyle1.textHeight},
         {numbering + "圆环式2\\圆环直径", plan.ringStyle2.size},
         {numbering + "圆环式2\\字体高度", plan.ringStyle2.textHeight},
         {numbering + "引出式1\\字体高度", plan.leaderStyle1.textHeight},
         {"扣弯设置\\扣弯形式", plan.buckleBendForm}});
    if (heating)
        add({{"散热器标注设置\\楼层后缀", heating->floorSuffix}});
    add({{"管线线型\\直线Line", plan.straightLinetype}});
    return fields;
}

StoredFields FieldsOf(SKTPlanSettings& plan) {
    return FieldsOf(plan, "立管", nullptr);
}

StoredFields FieldsOf(SRHSPlanSettings& plan) {
    return FieldsOf(plan, "立/竖管", &plan);
}

bool LoadSection(const CString& name, const StoredFields& fields) {
    CIDPEx file;
    const CIDPEx* section = file.Open(NT::GetDefaultValueIdpPathName()) ? file.GetSubItem(name) : nullptr;
    if (section)
        section->GetFields(fields);
    return section != nullptr;
}

void GiveGroupsEmptyText(CIDPEx& item) {
    if (item.GetChildCount() > 0)
        item.SetValue("");
    for (CIDPEx& child : item.Children())
        GiveGroupsEmptyText(child);
}

bool SaveSection(const CString& name, const StoredFields& fields) {
    const CString path = NT::GetDefaultValueIdpPathName();
    CIDPEx file;
    if (file.Load(path) == ReadStatus::Unreadable)
        return false;
    CIDPEx& section = file.FindOrAddChild(name);
    section.SetFields(fields);
    GiveGroupsEmptyText(section);
    return file.Save(path);
}

void ScaleToDrawing(RiserNumberStyle& style) {
    style.size *= NT::GetOutDwgScale();
    style.textHeight *= NT::GetOutDwgScale();
}

void ScaleSymbolsToDrawing(SKTPlanSettings& plan) {
    for (double* length : {&plan.riserDiameter, &plan.verticalPipeDiameter, &plan.buckleBendSize})
        *length *= NT::GetOutDwgScale();
    ScaleToDrawing(plan.ringStyle1);
}

}  // namespace

CKTPlanSettings* CKTPlanSettings::GetInstance() {
    static CKTPlanSettings instance;
    return &instance;
}

void CKTPlanSettings::GetPlanSettingsData(SKTPlanSettings& settings, bool scaled) const {
    settings = m_settings;
    if (!scaled)
        return;
    ScaleSymbolsToDrawing(settings);
    ScaleToDrawing(settings.ringStyle2);
    ScaleToDrawing(settings.leaderStyle1);
}

bool CKTPlanSettings::LoadData() {
    return LoadSection(kAirConditioningSection, FieldsOf(m_settings));
}

bool CKTPlanSettings::SaveData() {
    return SaveSection(kAirConditioningSection, FieldsOf(m_settings));
}

CRHSSystemSettings* CRHSSystemSettings::GetInstance() {
    static CRHSSystemSettings instance;
    return &instance;
}

void CRHSSystemSettings::GetPlanSettingsData(SRHSPlanSettings& settings, bool scaled) const {
    settings = m_settings;
    if (scaled)
        ScaleSymbolsToDrawing(settings);
}

bool CRHSSystemSettings::LoadData() {
    return LoadSection(kHeatingSection, FieldsOf(m_settings));
}

bool CRHSSystemSettings::SaveData() {
    return SaveSection(kHeatingSection, FieldsOf(m_settings));
}
