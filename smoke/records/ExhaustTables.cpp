/*
 * Holds the lookup tables for smoke exhaust and finds positions in them. The appendix table is
 * filled at start-up by running the zone formulas over three axes, heat release, layer thickness
 * and room height, except for two rows given as literals. FindAppendixCell() turns three inputs
 * into axis positions by exact match, without interpolation. A non-empty global list takes the
 * place of the built-in axis in that search, but the cell values stay the same.
 */
#include "smoke/records/ExhaustTables.h"

#include "platform/base/Numbers.h"
#include "smoke/records/ExhaustRecords.h"

// The order is that of PlaceType, because PlaceTypeNamed() casts a position in this array to the
// enum.
const CString g_strPaiYanLocArr[] = {"中庭",   "走道或回廊", "办公室", "学校（教室）", "客房",     "商店",
                                     "展览厅", "厂房",       "仓库",   "其他办公建筑", "其他场所", "汽车库"};
const double g_dQArr[] = {6000, 1500, 10000, 3000, 8000, 2500, 3000, 1500, 8000, 2500, 20000, 4000};
const double g_dPYLocArr[] = {1.0, 0.5, 0.5};
const double g_dZZFactorArr[] = {0.00278, 0.011, 0.044, 0.178};

const double g_dSheetData463[5][9] = {
    {122000, 52000, 176000, 78000, 150000, 70000, 301000, 93000, 6},
    {139000, 63000, 196000, 91000, 168000, 82000, 328000, 108000, 7},
    {158000, 74000, 218000, 106000, 189000, 96000, 354000, 124000, 8},
    {178000, 87000, 242000, 122000, 211000, 111000, 385000, 142000, 9},
    {0.94, 0.64, 1.06, 0.78, 1.01, 0.74, 1.26, 0.84, 0},
};

const double g_dSheetData825[8][2] = {{3, 30000}, {4, 31500}, {5, 33000}, {6, 34500},
                                      {7, 36000}, {8, 37500}, {9, 39000}, {9, 40500}};

const double g_arrSheetDataFuLuB_Q[] = {1.5, 2.5, 3, 4, 6, 8, 10, 20};
const double g_arrSheetDataFuLuB_FangJianHei[] = {2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9};
const double g_arrSheetDataFuLuB_YanCengThickness[] = {0.5, 0.7, 1.0, 1.5};

KyDList<CString> g_listPaiYanLoc;
KyDList<double> g_listSheetDataFuLuB_Q;
KyDList<double> g_listSheetDataFuLuB_FangJianHei;
KyDList<double> g_listSheetDataFuLuB_YanCengThickness;

namespace {

constexpr int kThicknesses = std::size(g_arrSheetDataFuLuB_YanCengThickness);
constexpr double kKwPerMw = 1000;

// An axisymmetric plume under a layer of this thickness, where such a layer is allowed.
double ComputeAppendixCell(double heatReleaseMw, double thickness, double roomHeight) {
    // The remaining inputs are the defaults of SFPYJiXiePY_DataInfo, so changing those changes the
    // table.
    SFPYJiXiePY_DataInfo zone;
    zone.clearHeight = roomHeight;
    zone.heatRelease = heatReleaseMw * kKwPerMw;
    zone.fuelToSmokeLayer = roomHeight - thickness;
    zone.layerBelowVent = thickness;
    // Refuses a layer thinner than a tenth of the room height, or one that hangs below the least
    // clear height. A room of 2.5 with a layer of 1.0 leaves 1.5, under the required 1.85, and
    // gets -1.
    if (Exceeds(0.1 * roomHeight, thickness) || Exceeds(zone.CalculatHq(), zone.fuelToSmokeLayer))
        return -1;
    // Rounds to hundreds and converts to units of 10000: 3050 becomes 0.31 and 3049 becomes 0.3.
    return std::round(zone.CalculateVmax() / 100) / 100;
}

auto MakeAppendix() {
    std::array<std::array<double, 10>, 32> table;
    for (size_t row = 0; row < table.size(); ++row) {
        for (size_t column = 0; column < table[row].size(); ++column) {
            table[row][column] = ComputeAppendixCell(g_arrSheetDataFuLuB_Q[row / kThicknesses],
                                                     g_arrSheetDataFuLuB_YanCengThickness[row % kThicknesses],
                                                     g_arrSheetDataFuLuB_FangJianHei[column]);
        }
    }
    // These two rows replace the computed ones; FindAppendixCell() relies on them being the first
    // and last when it sets isComputed.
    table.front() = {0.24, 0.22, 0.20, 0.18, 0.17, 0.15, -1, -1, -1, -1};
    table.back() = {-1, -1, 6.4, 5.72, 5.23, 4.84, 4.27, 3.86, 3.55, 3.3};
    return table;
}

template <class Items, class T>
int PositionIn(const Items& items, const T& value) {
    int position = 0;
    for (const T& item : items) {
        if (item == value)
            return position;
        ++position;
    }
    return -1;
}

template <class T, size_t N>
int PositionIn(const KyDList<T>& list, const T (&builtIn)[N], const T& value) {
    return list.Length() > 0 ? PositionIn(list, value) : PositionIn(builtIn, value);
}

double ToSixDecimals(double value) {
    // Going through text drops noise past the sixth decimal, so 0.7000000001 equals the axis value
    // 0.7 under the exact comparison in PositionIn().
    return LeadingDouble(NT::ftoa(value, 6));
}

}  // namespace

const std::array<std::array<double, 10>, 32> g_arrSheetDataFuLuB = MakeAppendix();

PlaceType PlaceTypeNamed(const CString& name) {
    // A name not in the array gives -1 cast to PlaceType, which falls to the default cases of the
    // switches. g_listPaiYanLoc has no influence here.
    return static_cast<PlaceType>(PositionIn(g_strPaiYanLocArr, name));
}

int PositionInPlaceList(const CString& name) {
    return PositionIn(g_listPaiYanLoc, g_strPaiYanLocArr, name);
}

std::optional<AppendixCell> FindAppendixCell(double roomHeight, double thickness, double heatReleaseKw) {
    const int fire = PositionIn(g_listSheetDataFuLuB_Q, g_arrSheetDataFuLuB_Q, ToSixDecimals(heatReleaseKw / kKwPerMw));
    const int layer = PositionIn(g_listSheetDataFuLuB_YanCengThickness, g_arrSheetDataFuLuB_YanCengThickness,
                                 ToSixDecimals(thickness));
    const int column =
        PositionIn(g_listSheetDataFuLuB_FangJianHei, g_arrSheetDataFuLuB_FangJianHei, ToSixDecimals(roomHeight));
    // Thickness varies fastest: 3000 kW with a layer of 0.7 gives 2 * 4 + 1 = row 9.
    const int row = fire * kThicknesses + layer, rows = std::ssize(g_arrSheetDataFuLuB);
    // A list may be longer than the built-in axis. Without the test on layer, a fifth thickness
    // would slip into the rows of the next heat release.
    if (fire < 0 || layer < 0 || column < 0 || layer >= kThicknesses || row >= rows ||
        column >= std::ssize(g_arrSheetDataFuLuB[0]))
        return std::nullopt;
    return AppendixCell{g_arrSheetDataFuLuB[row][column], row > 0 && row < rows - 1};
}
