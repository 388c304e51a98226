#pragma once

#include "platform/ui/Ui.h"

// The panel beside the placing of a loop's length and spacing. A change cancels the drag and leaves kRefreshKey as the
// pressed key, so that the command starts it again.
class KyUiHvacFhStatisticalCoilsDlg : public KyUiDialog {
public:
    static constexpr int kRefreshKey = 999;

    KyUiHvacFhStatisticalCoilsDlg(double metres, double spacing);

    // Those that are to be shown, the spacing first. It stores their prefixes.
    CStringArray Texts();
    bool MasksText() const { return m_masked; }

private:
    enum {
        kSpacingCheck = 207,
        kSpacingEdit = 218,
        kLengthCheck = 236,
        kLengthEdit = 237,
        kLengthPrefixEdit = 238,
        kSpacingPrefixEdit = 239,
        kMaskCheck = 2055,
    };

    struct Figure {
        int checkId, prefixId, valueId;
        const char* key;  // after ISSHOW and PRE
        const char* name;
        const char* unit;
        int decimals;
        double value;
        bool shown = true;
        CString prefix = CString(name) + ":";
    };

    void OnInitDialog() override;
    void OnIdle() override;
    ui::Items ControlsOf(Figure& figure);
    void OnSwitch(Figure& figure);

    Figure m_length, m_spacing;
    bool m_masked = true;
};
