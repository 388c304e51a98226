/*
 * Builds the form rows that edit a diagram radiator's settings in place, in the caller's record.
 * Changes to the body count, valve scale, ticks and valve pictures go through ReadControls, which
 * raises the count to at least 1 and loads both valve blocks before it runs the caller's handler.
 * The port positions need no block, so their combos call the handler directly.
 */
#include "heating/common/RadiatorFittings.h"

#include "heating/common/DiagramParts.h"
#include "platform/catalog/CatalogDialogs.h"
#include "platform/catalog/EquipLibrary.h"

namespace {

enum {
    kScaleEdit = 299,
    kBodiesEdit = 2007,
    kInletCombo = 2026,
    kOutletCombo = 2027,
    kVentCheck = 2028,
    kInValveCheck = 2029,
    kOutValveCheck = 2031,
    kInValvePicture = 2032,
    kOutValvePicture = 2033,
};

}  // namespace

// The double click handler keeps references to the symbol and the name, so both must outlive the
// dialog's picture. The handler passed in also runs when the chooser gives no valve; the picture
// and its drawing then stay as they were.
ui::Picture& AddValvePicture(KyUiDialog& dialog, int id, CString& symbol, CString& name, ui::Handler onChosen) {
    ui::Picture& picture = dialog.AddPicture(id).AsSlot().Size(64, 48).Tip("双击选择阀门");
    picture.ShowLibraryDrawing(HVAC::GetSlideWithDwg(symbol));
    return picture.OnDoubleClick([&picture, &symbol, &name, onChosen = std::move(onChosen)] {
        if (HVAC::SelValveBlk(symbol, name))
            picture.ShowLibraryDrawing(HVAC::GetSlideWithDwg(symbol));
        onChosen();
    });
}

RadiatorFittings::RadiatorFittings(STHDrawRiserRadPairSet& settings, ui::Handler onChange)
    : m_settings(settings), m_onChange(std::move(onChange)) {}

ui::Item RadiatorFittings::AddTo(KyUiDialog& dialog) {
    // The record holds paths, not symbols. The symbols must be known before the form is built,
    // because each picture shows its drawing as soon as it is added.
    m_inValveSymbol = SymbolNameIn(m_settings.inValvePath);
    m_outValveSymbol = SymbolNameIn(m_settings.outValvePath);
    // A radiator in the middle has exactly one body: the count is set here, and its edit is
    // disabled below.
    if (m_settings.isMiddle)
        m_settings.radCount = 1;

    const auto read = [this] { ReadControls(); };
    ui::NumberEdit& bodies = dialog.AddNumber(kBodiesEdit, ui::kWhole).Bind(m_settings.radCount);
    // ReadControls may correct the count, so it is written back to the edit: a typed 0 becomes 1
    // in the record and then on the screen.
    bodies.OnKillFocus([this, &bodies] {
        ReadControls();
        bodies.UpdateData(false);
    });
    bodies.Enable(!m_settings.isMiddle);
    const auto position = [&](int id, RadiatorPortPosition& value) -> ui::Item {
        return dialog.AddCombo(id, PortPositionNames()).Bind(value).OnChange(m_onChange);
    };
    const auto check = [&](int id, const char* text, bool& value) -> ui::Item {
        return dialog.AddCheck(id, text).Bind(value).OnChange(read);
    };
    return ui::Form({
        {"入水口位置：", position(kInletCombo, m_settings.inPosition)},
        {"出水口位置：", position(kOutletCombo, m_settings.outPosition)},
        {"散热器主体个数：", bodies},
        {"阀门缩放比例：", dialog.AddNumber(kScaleEdit, ui::kNonNegative)
                               .Decimals(2, false)
                               .Bind(m_settings.valveScale)
                               .OnKillFocus(read)},
        {check(kVentCheck, "散热器自动加排气阀", m_settings.drawAirVent)},
        {check(kInValveCheck, "散热器入口阀", m_settings.drawInletValve),
         AddValvePicture(dialog, kInValvePicture, m_inValveSymbol, m_settings.inValveName, read)},
        {check(kOutValveCheck, "散热器出口阀", m_settings.drawOutletValve),
         AddValvePicture(dialog, kOutValvePicture, m_outValveSymbol, m_settings.outValveName, read)},
    });
}

void RadiatorFittings::ReadControls() {
    m_settings.radCount = std::max(m_settings.radCount, 1);
    LoadValve(m_inValveSymbol, m_settings.inValveBlockId, m_settings.inValvePath);
    LoadValve(m_outValveSymbol, m_settings.outValveBlockId, m_settings.outValvePath);
    m_onChange();
}
