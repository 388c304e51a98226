/*
 * Loads the panel from one unit and, on confirmation, writes the panel's values to each unit in
 * the list. The block's port definition is read and resized once, before the first unit is
 * touched, and then applied to them all. The units come either as ids, opened one by one, or as a
 * single unit that the caller already holds open; m_handedIn tells the two cases apart.
 */
#include "heating/equipment/layout/EquipmentEditDialog.h"

#include "heating/equipment/PlacedUnit.h"
#include "heating/equipment/layout/UnitLabel.h"
#include "platform/hvac/Hvac.h"

namespace {

// The stored ports of the layout's block, moved to the layout's size.
std::optional<EquipmentData> ResizedDefinition(const EquipmentKind& kind, const EquipmentLayoutData& layout) {
    // The copy takes the model part of the layout, and ReadPorts() then fills in the stored ports
    // with the size they belong to.
    EquipmentData definition = layout;
    if (layout.block2DName.IsEmpty() || !kind.ReadPorts(definition))
        return std::nullopt;
    definition.length = layout.layoutLength;
    definition.width = layout.layoutWidth;
    definition.height = layout.layoutHeight;
    // Scales from the stored size to the layout's. SetModelPorts() scales again to the unit, which
    // ApplyLayout() has given the same size by then, so that second step moves nothing.
    ScalePorts(definition, definition.length, definition.width, definition.height);
    return definition;
}

// A unit whose model the library lacks keeps its picture, and one whose block has no definition keeps its ports.
void Apply(KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, const EquipmentLayoutData& layout,
           const std::optional<EquipmentData>& definition) {
    // The old label goes first and a new one is added last, when model and size are final. With
    // autoLabelModel off the unit ends up without one.
    EraseAttachedModelLabel(unit);
    // Compares manufacturer and model name only. For an unchanged model SetModel() is skipped, so
    // the unit's name and layer stay as they are.
    if (kind.ModelOf(unit).ListEntry() != layout.ListEntry())
        kind.SetModel(unit, layout);
    ApplyLayout(unit, kind, layout);
    if (!layout.filePath.IsEmpty()) {
        UnitBlocks::Insert(kind, layout.filePath, layout).SetTo(unit);
        SetBlockFile(unit, layout.filePath);
    }
    // Must follow ApplyLayout(), because the ports are scaled to the size the unit has at this
    // point.
    if (definition)
        SetModelPorts(unit, kind, *definition);
    if (layout.autoLabelModel)
        AddModelLabel(unit, kind, layout);
}

}  // namespace

EquipmentEditDialog::EquipmentEditDialog(const EquipmentKind& kind, AcDbObjectIdArray ids)
    : EquipmentPanel(kind, "编辑"), m_ids(std::move(ids)) {}

EquipmentEditDialog::EquipmentEditDialog(const EquipmentKind& kind, KyDbHvacPipeEquipment& unit)
    : EquipmentEditDialog(kind, AcDbObjectIdArray{unit.objectId()}) {
    // The id list still holds one entry, so the loop in OnApply() runs once for the unit handed
    // in.
    m_handedIn = &unit;
}

ui::Items EquipmentEditDialog::BottomButtons() {
    return {AddButton(kApplyButton, "确认", [this] { OnApply(); }), AddButton(IDCANCEL, "取消")};
}

void EquipmentEditDialog::LoadModel() {
    if (m_handedIn)
        LoadFromEquipment(*m_handedIn);
    else if (const auto unit = OpenForRead<KyDbHvacPipeEquipment>(m_ids.empty() ? AcDbObjectId() : m_ids.front()))
        LoadFromEquipment(*unit);
}

void EquipmentEditDialog::LoadFromEquipment(const KyDbHvacPipeEquipment& unit) {
    const ModelKey key = m_kind.ModelOf(unit);
    TakeModel(key, m_kind.ReadModel(key));
    m_listEntry = key.ListEntry();
    CStringArray entries = m_kind.CommonModels();
    // The unit's model may not be among the common ones. It is added to the entries shown, so that
    // it can be selected; the stored list is not written here.
    if (std::ranges::find(entries, m_listEntry) == entries.end())
        entries.push_back(m_listEntry);
    ShowModels(entries, m_listEntry);

    m_layout.elevation = unit.GetLocation().z / kMmPerMetre;
    // The model's own size is set along with the layout size, so both start from the unit as it
    // stands and not from the library.
    m_layout.layoutLength = m_layout.length = unit.GetLength();
    m_layout.layoutWidth = m_layout.width = unit.GetWidth();
    m_layout.layoutHeight = m_layout.height = unit.GetHeight();
    // Without a label on the unit the text starts as the model name.
    m_layout.labelText = ModelLabelText(unit).value_or(key.modelName);
    m_layout.coolLoad = unit.GetAllHeatCoolingLoad();
    m_layout.moistureLoad = unit.GetSumHumidityLoad();
}

void EquipmentEditDialog::OnTakeLoads() {
    // The editor has to be in control while a space is picked in the drawing, and the second call
    // gives control back to the dialog.
    BeginEditorCommand();
    TakeLoadsFromSpace();
    CompleteEditorCommand();
}

// At a unit that cannot be written the dialog stays open; those before it keep their changes. A block without the
// definition that a kind needs changes nothing; a model that the library lacks names no block.
void EquipmentEditDialog::OnApply() {
    const EquipmentLayoutData layout = GetLayoutData();
    const std::optional<EquipmentData> definition = ResizedDefinition(m_kind, layout);
    // Checked before the loop, so that no unit is half changed when the message appears. An empty
    // block name passes, and the units then keep their ports.
    if (!definition && m_kind.traits.editNeedsDefinition && !layout.block2DName.IsEmpty() && !m_ids.empty()) {
        return ShowMessage(Format("%s %s 的图块 %s 没有设备连接定义，未作修改!", m_kind.traits.name, layout.ListEntry(),
                                  layout.block2DName));
    }
    size_t done = 0;
    for (; done < m_ids.size(); ++done) {
        // The caller already has the handed-in unit open for write, so it is not opened a second
        // time; the null id leaves `opened` empty.
        const auto opened = OpenForWrite<KyDbHvacPipeEquipment>(m_handedIn ? AcDbObjectId() : m_ids[done]);
        if (!m_handedIn && !opened)
            break;
        Apply(m_handedIn ? *m_handedIn : *opened, m_kind, layout, definition);
    }
    // The resized definition is stored once for the block, and only if at least one unit has taken
    // it.
    if (done > 0 && definition)
        m_kind.WritePorts(*definition);
    KyReactors::GetCurDocReactor()->Update();
    // True as well for an empty list, where the loop does not run and the dialog simply closes.
    if (done == m_ids.size())
        EndDialog(IDOK);
}
