#pragma once

#include "platform/drawing/Entities.h"
#include "platform/editor/Jig.h"
#include "tools/res/KyUtPushResource.h"
#include "tools/shell/valves/CNTLayoutValveDlg.h"

// Places symbols of the library on plain pipes, one after the other.
class CNTLayoutValveJig : public PelkEdJig {
public:
    void Go();

private:
    // These three are false when the user is done, or cancels.
    bool DragOnce();
    bool AskRotation();
    bool ToggleAlongLine();
    // The keys that turn and flip. False for any other, and when the user cancels.
    bool Adjust(const CString& key);

    void PlaceValve();
    void AlignToPipe(AcDbObjectId pipe);
    void ShowChosenSymbol();

    DragStatus sampler() override;
    bool Update() override;
    AcDbEntity* entity() const override { return m_valve.get(); }

    KyUtPushResource m_resources;
    CNTLayoutValveDlg m_panel{CNTLayoutValveDlg::Purpose::Layout};
    std::unique_ptr<AcDbBlockReference> m_valve = std::make_unique<AcDbBlockReference>();
    CString m_shownPath;
    bool m_flippedUpDown = false;
    bool m_flippedLeftRight = false;
    std::optional<CurvePath> m_followed;
    AcGePoint3d m_cursor;
    std::optional<double> m_draggedAngle;  // in the UCS, while the valve is being turned
    bool m_confirming = false;             // it lies on its pipe and no longer follows the cursor
};
