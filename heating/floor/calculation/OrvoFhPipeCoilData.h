#pragma once

#include <array>

#include "platform/base/KyDtDictionary.h"

// What a floor gives off at one pair of temperatures, in W/m², from the widest spacing to the narrowest.
struct SHvacPipeCoilData {
    static constexpr std::array kSpacings{500, 400, 300, 200, 100};

    struct AtSpacing {
        int spacing = 0;
        double output = 0;  // upwards
        double loss = 0;    // downwards
    };

    int waterTemperature = 0;
    int roomTemperature = 0;
    std::vector<AtSpacing> values;
};

// The heat output of floors, by construction: the words for insulation, covering and pipe, written together.
class OrvoFhPipeCoilData {
public:
    static constexpr std::array kWaterTemperatures{35, 40, 45, 50, 55};
    static constexpr std::array kRoomTemperatures{16, 18, 20, 22, 24};
    static constexpr char kComputedNote[] = "表中数值由二维稳态导热模型计算得出，并非规范原值。";

    OrvoFhPipeCoilData();

    bool IsDataValid() const { return m_loaded; }
    // Whether the numbers come from our model of the floor rather than from a standard.
    bool IsComputed() const;

    std::optional<SHvacPipeCoilData::AtSpacing> GetPipeCoilValue(const CString& construction, int water, int room,
                                                                 int spacing) const;
    // What the table lacks is 0. Copper has no narrowest spacing.
    SHvacPipeCoilData GetPipeCoilData(const CString& construction, int water, int room) const;
    // By water temperature, then by room temperature.
    std::vector<SHvacPipeCoilData> GetAllPipeCoilData(const CString& construction) const;

private:
    KyDtDictionary m_table;
    bool m_loaded;
};
