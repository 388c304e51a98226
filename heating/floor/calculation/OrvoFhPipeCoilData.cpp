/*
 * Reads the table of floor outputs from an XML file and looks values up by construction, water
 * temperature, room temperature and spacing. GetPipeCoilValue finds a single entry,
 * GetPipeCoilData gathers a row of them, and GetAllPipeCoilData gathers the rows for the whole
 * grid of temperatures. The table is loaded once, in the constructor, so IsDataValid should be
 * asked before the rest.
 */
#include "heating/floor/calculation/OrvoFhPipeCoilData.h"

#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"

// m_table is declared before m_loaded, so it already exists when the second initializer reads into
// it.
OrvoFhPipeCoilData::OrvoFhPipeCoilData()
    : m_loaded(m_table.ReadFromXML(NT::GetSystemPath() + "HeatingData\\地热盘管散热量参数表.xml")) {}

bool OrvoFhPipeCoilData::IsComputed() const {
    bool computed = false;
    m_table.GetValue("COMPUTED", computed);
    return computed;
}

std::optional<SHvacPipeCoilData::AtSpacing> OrvoFhPipeCoilData::GetPipeCoilValue(const CString& construction, int water,
                                                                                 int room, int spacing) const {
    const KyDtDictionary* items = m_table.FindChild(construction);
    if (!items)
        return std::nullopt;
    for (const KyDtDictItem& item : items->Children()) {
        // A spacing of 300 reads the attributes QSR300 and QRS300.
        if (item.GetAttributeIntValue("PJSW") == water && item.GetAttributeIntValue("KQWD") == room)
            return SHvacPipeCoilData::AtSpacing{spacing, item.GetAttributeDoubleValue("QSR" + NT::itoa(spacing)),
                                                item.GetAttributeDoubleValue("QRS" + NT::itoa(spacing))};
    }
    return std::nullopt;
}

SHvacPipeCoilData OrvoFhPipeCoilData::GetPipeCoilData(const CString& construction, int water, int room) const {
    SHvacPipeCoilData row{water, room};
    // A missing value stays in the row as 0, so the places still match kSpacings.
    for (const int spacing : SHvacPipeCoilData::kSpacings)
        row.values.push_back(
            GetPipeCoilValue(construction, water, room, spacing).value_or(SHvacPipeCoilData::AtSpacing{spacing}));
    // Drops 100 mm, which works only while kSpacings ends with it.
    if (construction.Contains("铜管"))
        row.values.pop_back();
    return row;
}

std::vector<SHvacPipeCoilData> OrvoFhPipeCoilData::GetAllPipeCoilData(const CString& construction) const {
    std::vector<SHvacPipeCoilData> rows;
    for (const int water : kWaterTemperatures) {
        for (const int room : kRoomTemperatures)
            rows.push_back(GetPipeCoilData(construction, water, room));
    }
    return rows;
}
