#pragma once

#include <array>
#include <optional>

#include "kernel/containers/KyList.h"
#include "platform/base/CString.h"
#include "platform/base/Export.h"

// The positions in g_strPaiYanLocArr.
enum PlaceType : int {
    kUnknownPlace = -1,
    kAtrium,
    kCorridor,
    kOffice,
    kSchool,
    kGuestRoom,
    kShop,
    kExhibitionHall,
    kFactory,
    kWarehouse,
    kOtherOffice,
    kOtherPlace,
    kGarage,
};

TALMIRO_EXPORT extern const CString g_strPaiYanLocArr[12];
TALMIRO_EXPORT extern const double g_dQArr[12];            // kW, in pairs without and with sprinklers
TALMIRO_EXPORT extern const double g_dPYLocArr[3];         // γ by vent position
TALMIRO_EXPORT extern const double g_dZZFactorArr[4];      // α by fire growth type
TALMIRO_EXPORT extern const double g_dSheetData463[5][9];  // volumes at 6 to 9 m, then natural vent velocities
TALMIRO_EXPORT extern const double g_dSheetData825[8][2];  // garages: clear height, volume

// Appendix B, the most that one vent may exhaust, in 10⁴ m³/h or -1: a row for each heat release (MW) and smoke-layer
// thickness, a column for each room height. ONLY THE FIRST AND THE LAST ROW ARE GIVEN VALUES; the others are computed
// from the formula, and a book that uses one says so.
TALMIRO_EXPORT extern const std::array<std::array<double, 10>, 32> g_arrSheetDataFuLuB;
TALMIRO_EXPORT extern const double g_arrSheetDataFuLuB_Q[8];
TALMIRO_EXPORT extern const double g_arrSheetDataFuLuB_FangJianHei[10];
TALMIRO_EXPORT extern const double g_arrSheetDataFuLuB_YanCengThickness[4];

// For callers to fill. While one is empty, its array above is searched instead.
TALMIRO_EXPORT extern KyDList<CString> g_listPaiYanLoc;
TALMIRO_EXPORT extern KyDList<double> g_listSheetDataFuLuB_Q;
TALMIRO_EXPORT extern KyDList<double> g_listSheetDataFuLuB_FangJianHei;
TALMIRO_EXPORT extern KyDList<double> g_listSheetDataFuLuB_YanCengThickness;

// By the built-in names, and by the caller's list.
PlaceType PlaceTypeNamed(const CString& name);
int PositionInPlaceList(const CString& name);

struct AppendixCell {
    double value;
    bool isComputed;
};

// Nothing unless all three values are on the axes, to six decimals.
std::optional<AppendixCell> FindAppendixCell(double roomHeight, double thickness, double heatReleaseKw);
