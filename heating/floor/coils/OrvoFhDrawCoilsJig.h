#pragma once

#include "heating/floor/coils/KyUiHvacFhDrawCoilsDlg.h"
#include "platform/editor/Jig.h"

// Draws rectangular coils, one after another: two corners, then the inlet.
class OrvoFhDrawCoilsJig : public PelkEdJig {
public:
    static constexpr double kNoPreset = -1;

    explicit OrvoFhDrawCoilsJig(double presetSpacing = kNoPreset) : m_presetSpacing(presetSpacing) {}

    void RunCoilLayout();

private:
    enum class Stage { Corner, InletBegins, Inlet };

    bool DragRectangle();
    bool AskAngle();
    bool DragInlet();
    void PlaceCoil();

    DragStatus sampler() override;
    bool Update() override;
    AcDbEntity* entity() const override { return m_coil.get(); }
    void SpanRectangle();
    void TurnToInlet();

    double m_presetSpacing;
    std::optional<KyUiHvacFhDrawCoilsDlg> m_panel;
    std::unique_ptr<KyDbHvacCoilPipe> m_coil;
    Stage m_stage = Stage::Corner;
    double m_angle = 0;  // this and the points are in the WCS
    AcGePoint3d m_firstCorner;
    AcGePoint3d m_cursor;
};
