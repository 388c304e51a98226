#pragma once

#include "platform/drawing/AcDbObjectId.h"
#include "platform/ui/Ui.h"

// Shows the properties of the first of several entities, each behind a tick, and writes them to all.
class CNTPropEditGridCtrl : public ui::Grid {
public:
    // Shows the first one. A value that it lacks leaves its row as it was.
    void SetEntityIds(const AcDbObjectIdArray& ids);
    void ApplyToEntities();
    void SaveCheckStates() const;

protected:
    enum { kTickColumn, kNameColumn, kValueColumn };

    struct RowSpec {
        const char* name;
        ui::Cell value;
        const char* tickKey = nullptr;  // without one the row only informs
    };

    CNTPropEditGridCtrl(KyUiDialog& dialog, int id, const CString& tickGroup);

    // With their stored ticks. A row whose tick was never stored takes that of the row before it.
    void AddRows(const std::vector<RowSpec>& rows);
    const CString& GetRowValue(int row) const { return TextAt(row, kValueColumn); }
    double GetRowNumber(int row) const { return LeadingDouble(GetRowValue(row)); }
    void SetRowValue(int row, const CString& text) { SetTextAt(row, kValueColumn, text); }
    void SetRowOptions(int row, const CStringArray& options) { Change(row, kValueColumn).options = options; }

    // These two are called only while there are entities.
    virtual void Load(AcDbObjectId first) = 0;
    virtual void Apply() = 0;
    // After the user changed the row's value or its tick.
    virtual void OnItemChanged(int /*row*/) {}
    // Whether a click on the row's tick also locks or frees its value.
    virtual bool TickLocksValue(int row) const { return At(row, kValueColumn).kind == ui::Cell::Kind::Number; }

    AcDbObjectIdArray m_ids;

private:
    CString m_tickGroup;
    std::map<int, CString> m_tickKeys;  // by row
};
