#include "tools/shell/grids/PipeEditGrids.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/Materials.h"
#include "platform/editor/Editor.h"
#include "tools/shell/grids/PipeLayerGroups.h"

using ui::Cell;

namespace {

constexpr int kDecimals = 5;
constexpr double kFarSize = 10000;
constexpr Acad::ErrorStatus kRecordFailure = Acad::eNullObjectId;

// In the order of their rows.
constexpr struct {
    bool (CNTPipe::*get)(double&) const;
    bool (CNTPipe::*set)(double);
} kHydraulics[] = {{&CNTPipe::GetFlowRate, &CNTPipe::SetFlowRate},
                   {&CNTPipe::GetFlowVelocity, &CNTPipe::SetFlowVelocity},
                   {&CNTPipe::GetBMZ, &CNTPipe::SetBMZ},
                   {&CNTPipe::GetYcZl, &CNTPipe::SetYcZl}};

// In its texts, every occurrence of the riser's number and of its prefix gives way to the new one.
Acad::ErrorStatus RenumberRiserLabels(AcDbObjectId id, const CString& number) {
    const CNTRiserPipe riser(id);
    CString oldPrefix;
    if (!riser.GetCodeText(oldPrefix))
        return kRecordFailure;
    const CString oldNumber = NT::ftoa(NT::GetCStringRightNumber(oldPrefix), 0);
    oldPrefix.Replace(oldNumber, "");
    for (const AcDbObjectId textId : SelectAll({{AcDb::kDxfStart, "TEXT"}})) {
        if (CString handle; !NT::GetXdata(textId, plain::kLabelledRiser, handle) || handle != HandleToText(id.handle()))
            continue;
        const auto label = OpenForWrite<AcDbText>(textId);
        if (!label)
            return label.status();
        CString text = label->textString();
        text.Replace(oldNumber, number);
        if (!oldPrefix.IsEmpty())
            text.Replace(oldPrefix, riser.CodePrefix());
        label->setTextString(text);
    }
    return Acad::eOk;
}

}  // namespace

CNTPipeEditGridCtrl::CNTPipeEditGridCtrl(KyUiDialog& dialog, int id, const CStringArray& types)
    : CNTPropEditGridCtrl(dialog, id, "管线编辑") {
    const CNTPipeMaterialManager& materials = CNTPipeMaterialManager::GetInstance();
    AddRows({{"管线类型", Cell::Choice(types.front(), types), "勾选管线类型"},
             {"管材", Cell::Choice(materials.FirstMaterialName(), materials.GetAllPipeMaterialName()), "勾选管材"},
             {"管径", Cell::Choice("DN20", {"DN20"}), "勾选管径"},
             {"流量(kg/h)", Cell::Number("0"), "勾选流量"},
             {"流速(m/s)", Cell::Number("0"), "勾选流速"},
             {"比摩阻(Pa/m)", Cell::Number("0"), "勾选比摩阻"},
             {"沿程阻力(Pa)", Cell::Number("0"), "勾选沿程阻力"}});
    RefreshDNOptions();
}

void CNTPipeEditGridCtrl::Load(AcDbObjectId first) {
    const CNTMainPipe pipe(first);
    if (CString layerId; pipe.GetLayerId(layerId))
        ShowType(layerId);
    CString material;
    const bool hasMaterial = pipe.GetMaterial(material);
    if (hasMaterial && material != GetRowValue(kMaterialRow)) {
        SetRowValue(kMaterialRow, material);
        RefreshDNOptions();
    }
    double value = 0;
    const bool hasDiameter = pipe.GetDN(value);
    if (hasDiameter)
        SetRowValue(kDiameterRow, GetDNPrefix() + NT::ftoa(value));
    for (int row = kFlowRow; row <= kFrictionRow; ++row) {
        if (std::invoke(kHydraulics[row - kFlowRow].get, pipe, value))
            SetRowValue(row, NT::ftoa(value, kDecimals));
    }
    if (!hasMaterial || !hasDiameter)
        ArxDbgUtils::rxErrorMsg(kRecordFailure);
}

// A material is not written without a size that it has.
void CNTPipeEditGridCtrl::OnItemChanged(int row) {
    if (row == kMaterialRow)
        RefreshDNOptions();
    else if (row == kDiameterRow && IsChecked(kMaterialRow))
        SetChecked(kDiameterRow, true);
}

bool CNTPipeEditGridCtrl::ApplySharedRows() const {
    const bool written = std::ranges::all_of(m_ids, [this](AcDbObjectId id) { return ApplySharedRowsTo(id); });
    if (!written)
        ArxDbgUtils::rxErrorMsg(kRecordFailure);
    return written;
}

void CNTPipeEditGridCtrl::ShowType(const CString& layerId) {
    SetRowValue(kTypeRow, NT::GetMngUserLayer(layerId));
    for (const auto& groups : {MainLayerGroups(), RiserLayerGroups()}) {
        for (CStringArray group : groups) {
            if (std::ranges::count(group, layerId) == 0)
                continue;
            std::ranges::transform(group, group.begin(), NT::GetMngUserLayer);
            SetRowOptions(kTypeRow, group);
        }
    }
}

void CNTPipeEditGridCtrl::RefreshDNOptions() {
    const CNTPipeMaterial* material = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(GetRowValue(kMaterialRow));
    if (!material || material->sizes.empty())
        return;
    // A size that is far from every one of the material gives way to its first.
    const double present = LeadingDouble(NT::GetDNFromPreDN(GetRowValue(kDiameterRow)));
    SNTPipeDNData nearest = material->sizes.front();
    if (const auto closest = material->NearestSize(present); std::abs(closest->size - present) < kFarSize)
        nearest = *closest;
    SetRowOptions(kDiameterRow, material->GetAllPipeName());
    SetRowValue(kDiameterRow, material->SizeName(nearest.size));
}

CString CNTPipeEditGridCtrl::GetDNPrefix() const {
    return CString(GetRowValue(kDiameterRow)).TrimRight("0123456789.");
}

bool CNTPipeEditGridCtrl::ApplySharedRowsTo(AcDbObjectId id) const {
    CNTMainPipe pipe(id);
    if (IsChecked(kTypeRow))
        pipe.SetLayerId(GetRowValue(kTypeRow));
    if (IsChecked(kMaterialRow) && !pipe.SetMaterial(GetRowValue(kMaterialRow)))
        return false;
    if (IsChecked(kDiameterRow) && !pipe.SetDN(NT::GetCStringRightNumber(GetRowValue(kDiameterRow))))
        return false;
    for (int row = kFlowRow; row <= kFrictionRow; ++row) {
        if (IsChecked(row) && !std::invoke(kHydraulics[row - kFlowRow].set, pipe, GetRowNumber(row)))
            return false;
    }
    return true;
}

CNTMainPipeEditGridCtrl::CNTMainPipeEditGridCtrl(KyUiDialog& dialog, int id)
    : CNTPipeEditGridCtrl(dialog, id, MainLayerGroups().front()) {
    AddRows({{"相对标高(m)", Cell::Number("0"), "勾选相对标高"}});
}

void CNTMainPipeEditGridCtrl::Load(AcDbObjectId first) {
    CNTPipeEditGridCtrl::Load(first);
    if (double elevation = 0; IsChecked(kElevationRow) && CNTMainPipe(first).GetElevation(elevation))
        SetRowValue(kElevationRow, NT::ftoa(elevation, kDecimals));
}

void CNTMainPipeEditGridCtrl::Apply() {
    if (!ApplySharedRows() || !IsChecked(kElevationRow))
        return;
    for (const AcDbObjectId id : m_ids) {
        if (!CNTMainPipe(id).SetElevation(GetRowNumber(kElevationRow)))
            return;
    }
}

CNTRiserPipeEditGridCtrl::CNTRiserPipeEditGridCtrl(KyUiDialog& dialog, int id)
    : CNTPipeEditGridCtrl(dialog, id, RiserLayerGroups().front()) {
    AddRows({{"起始标高(m)", Cell::Number("0"), "勾选起点标高"},
             {"终点标高(m)", Cell::Number("0"), "勾选终点标高"},
             {"立管编号", Cell::Number(""), "勾选立管编号"}});
}

void CNTRiserPipeEditGridCtrl::Load(AcDbObjectId first) {
    CNTPipeEditGridCtrl::Load(first);
    const CNTRiserPipe riser(first);
    if (double elevation = 0; riser.GetStartElevation(elevation))
        SetRowValue(kStartRow, NT::ftoa(elevation, kDecimals));
    if (double elevation = 0; riser.GetEndElevation(elevation))
        SetRowValue(kEndRow, NT::ftoa(elevation, kDecimals));

    Cell& number = Change(kNumberRow, kValueColumn);
    number.enabled = number.editable = m_ids.size() == 1;
    if (!number.enabled) {
        number.text.Empty();
        SetChecked(kNumberRow, false);
    } else if (int code = 0; riser.GetCode(code)) {
        number.text = NT::itoa(code);
    }
}

void CNTRiserPipeEditGridCtrl::Apply() {
    if (!ApplySharedRows())
        return;
    for (const AcDbObjectId id : m_ids) {
        CNTRiserPipe riser(id);
        if ((IsChecked(kStartRow) && !riser.SetStartElevation(GetRowNumber(kStartRow))) ||
            (IsChecked(kEndRow) && !riser.SetEndElevation(GetRowNumber(kEndRow))))
            return;
    }
    if (m_ids.size() != 1 || !IsChecked(kNumberRow))
        return;
    if (const Acad::ErrorStatus status = RenumberRiserLabels(m_ids.front(), GetRowValue(kNumberRow)))
        return ArxDbgUtils::rxErrorMsg(status);
    CNTRiserPipe(m_ids.front()).SetCode(LeadingInt(GetRowValue(kNumberRow)));
}

void CNTRiserPipeEditGridCtrl::OnItemChanged(int row) {
    CNTPipeEditGridCtrl::OnItemChanged(row);
    if (row == kNumberRow && m_ids.size() > 1) {
        acutPrintf("\n您选择的立管数大于1,无法修改立管编号.");
        SetChecked(kNumberRow, false);
    }
}
