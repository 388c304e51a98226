#pragma once

#include "heating/common/KeyedJig.h"
#include "heating/common/WallGuide.h"
#include "heating/radiator/layout/KyHvacHhRadEntity.h"
#include "heating/radiator/layout/KyUiHvacHhDrawRadDlg.h"

// Places radiator groups freely, under windows or along a wall.
class OrvoHhDrawRadJig : public KeyedJig {
public:
    explicit OrvoHhDrawRadJig(SystemId system) : m_system(system), m_panel(system), m_preview(system) {}

    void RunRadiatorLayout();

private:
    enum class Stage { Position, Rotation, Windows, Wall };

    DragStatus sampler() override;
    bool Update() override;
    AcDbEntity* entity() const override { return const_cast<KyHvacHhRadEntity*>(&m_preview); }

    // One step of each mode. Cancel ends the command.
    SelectStatus PlaceRadiatorFree();
    SelectStatus PlaceRadiatorsUnderWindows();
    SelectStatus PlaceRadiatorsAlongWall();

    void DragRotation();
    void ConfirmWindowRadiators();
    Answer Drag(Stage stage, const CString& prompt, const CString& keywords, const CString& hotKeys = {});
    SelectStatus OnCommonKeyword(const CString& key);
    void PlaceGroups(size_t count);
    OrvoGroupRadiator& FirstGroup() { return m_preview.m_groups.front(); }
    CString AngleKey() const { return DrawRadHistoryGroup(m_system) + "\\ANGLE"; }

    SystemId m_system;
    KyUiHvacHhDrawRadDlg m_panel;
    KyHvacHhRadEntity m_preview;
    Stage m_stage = Stage::Position;
    AcGePoint3d m_cursor;
    double m_angle = 0;  // of the last free group, in the world
    double m_dragAngle = 0;
    std::vector<WindowSlot> m_windows;  // one for each group of the preview
    WallGuide m_wall;
    bool m_reversedOnWall = false;
};
