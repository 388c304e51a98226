#pragma once

#include "heating/common/KeyedJig.h"
#include "heating/equipment/PlacedUnit.h"
#include "heating/equipment/layout/EquipmentPanel.h"
#include "heating/equipment/layout/KyHvacEquipment.h"
#include "heating/res/KyUtPushResource.h"

// Places units of one kind, as its panel describes them, until the user cancels.
class EquipmentJig : public KeyedJig {
public:
    explicit EquipmentJig(const EquipmentKind& kind) : m_kind(kind), m_panel(kind) {}

    void RunEquipmentPlacement();

private:
    DragStatus sampler() override;
    bool Update() override;
    AcDbEntity* entity() const override { return m_preview.get(); }

    Answer DragPosition();
    void OnKey(char16_t key);
    void RotateByInput();
    void MirrorEquipment(const AcGeVector3d& axis);
    void InsertEquipmentBlocks(const EquipmentLayoutData& layout);
    void PlaceUnit();
    KyDbHvacPipeEquipment& Unit() const { return m_preview->Unit(); }

    const KyUtPushResource m_resources;
    const EquipmentKind& m_kind;
    EquipmentPanel m_panel;
    // Its unit holds the angle and the mirror state, which stay from one placement to the next.
    std::unique_ptr<KyHvacEquipment> m_preview = std::make_unique<KyHvacEquipment>();
    AcGePoint3d m_point;
    double m_angle = 0;  // in the UCS; the next command starts with it
    bool m_rotating = false;
    std::optional<AcGePoint3d> m_lastPlaced;
    std::pair<CString, CString> m_blocksInUse;  // the 2D file and the 3D name
};
