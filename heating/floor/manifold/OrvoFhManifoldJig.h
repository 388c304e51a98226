#pragma once

#include "heating/common/KeyedJig.h"
#include "heating/common/WallGuide.h"
#include "heating/floor/manifold/KyDrawFJSQJigEntity.h"
#include "heating/floor/manifold/KyUiHvacFhManifoldDlg.h"
#include "heating/res/KyUtPushResource.h"

// Places manifolds anywhere, in front of windows or along a wall.
class OrvoFhManifoldJig : public KeyedJig {
public:
    void RunManifoldLayout();

private:
    enum class Stage { Position, Rotation, Windows, Wall };

    DragStatus sampler() override;
    bool Update() override;
    AcDbEntity* entity() const override { return const_cast<KyDrawFJSQJigEntity*>(&m_preview); }

    // One step of each mode. Cancel ends the command, unless the mode was changed meanwhile.
    SelectStatus LayoutAnywhere();
    SelectStatus LayoutInWindows();
    SelectStatus LayoutAlongWall();

    Answer Drag(Stage stage, const CString& prompt, const CString& keywords, const CString& hotKeys = {});
    void OnKey(const CString& key);
    void DragRotation();
    void SetAngle(double worldAngle);
    void AlignWith(const AcGeVector3d& wallDirection);
    void SetAutoFlip(bool flipped);
    void FollowWindow();
    void FollowWall();
    void Place(const std::vector<AcGeVector3d>& offsets = {AcGeVector3d()});
    void ResetPreview();
    const SFhFjSqData& Data() const { return m_panel.Data(); }

    const KyUtPushResource m_resources;
    KyUiHvacFhManifoldDlg m_panel;
    KyDrawFJSQJigEntity m_preview;
    Stage m_stage = Stage::Position;
    AcGePoint3d m_cursor;
    double m_angle = 2 * kPi;  // in the UCS
    bool m_flippedUpDown = false;
    bool m_flippedLeftRight = false;
    bool m_autoFlipped = false;  // so that the outlets point away from the wall
    WindowSlot m_window;         // the first of those chosen
    WallGuide m_wall;
};
