/*
 * Works out heat release, plume flow, layer temperature, exhaust volume, vent limits and natural
 * window areas for a smoke zone. The main chain runs from heatRelease through PlumeMassFlow() and
 * TemperatureRise() to RoomVolume() and the vent and window formulas, and is recomputed from the
 * current fields on each call. Figures carry the flaws of their inputs along with the number. The
 * place type, read from name, decides between fixed volumes, floor area, tables and plume.
 */
#include "smoke/records/ExhaustRecords.h"

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kAtriumVolume = 107000, kAtriumVolumeWithoutSystem = 40000;
constexpr double kCorridorVolume = 13000, kLeastRoomVolume = 15000;
constexpr double kVolumeWithoutAir = 1500;

// Layout of g_dSheetData463: rows 0 to 3 hold volumes for the clear heights 6 to 9 given in column
// 8, and row 4 holds vent velocities for the same place columns.
constexpr int kHeightColumn = 8, kHighestRow = 3, kVelocityRow = 4;

// Between the first of the rows that reaches the height and the row before it.
template <size_t N>
double Interpolate(const double (*rows)[N], int heightColumn, int valueColumn, double height) {
    // The caller must ensure that a row after the first reaches the height, or this runs past the
    // table. For 3.5 in g_dSheetData825 it stops between 3 and 4 and gives 30750.
    while (rows[1][heightColumn] < height)
        ++rows;
    const double *low = rows[0], *high = rows[1];
    return low[valueColumn] + (height - low[heightColumn]) * (high[valueColumn] - low[valueColumn]) /
                                  (high[heightColumn] - low[heightColumn]);
}

double GarageVolume(double height) {
    const auto& highest = g_dSheetData825[std::size(g_dSheetData825) - 1];
    if (!Exceeds(height, g_dSheetData825[0][0]))
        return g_dSheetData825[0][1];
    // Exactly 9 interpolates up to the first row for 9 and gives 39000; anything higher takes the
    // last row, 40500. The two rows for 9 are thus never interpolated between, which would divide
    // by zero.
    return height > highest[0] ? highest[1] : Interpolate(g_dSheetData825, 0, 1, height);
}

bool IsZero(double value) {
    return std::abs(value) <= g_fZero;
}

}  // namespace

CStringArray SFPYJiXiePY_DataInfo::CheckInputs() const {
    // The layer temperature brings in the heat release and plume inputs even where the exhaust
    // volume is a fixed number.
    return BadInputsOf({LayerTemperature(), ExhaustVolume() * correction, CriticalVolume()});
}

void SFPYJiXiePY_DataInfo::SetLocType(int placeType) {
    constexpr int kIndexFromOffice[] = {0, 0, 0, 2, 2, 8, 10, 4, 4, 6};
    // Atrium and corridor keep the index they had, yet the heat release is reread from the table
    // for them too.
    if (placeType >= kOffice && placeType <= kGarage)
        tableIndex = kIndexFromOffice[placeType - kOffice];
    heatRelease = GetQBySheet();
}

double SFPYJiXiePY_DataInfo::GetQBySheet() const {
    return tableIndex >= 0 && tableIndex < std::ssize(g_dQArr) ? g_dQArr[tableIndex] : -1;
}

// Changes no field: the plume formulas go on using heatRelease. With the defaults the formula
// gives 158.4 and the table 6000; a growth time of 600 would raise the result to 15840.
double SFPYJiXiePY_DataInfo::CalculateQ() const {
    double result = heatRelease;
    if (heatReleaseMode == HeatReleaseMode::Table)
        result = std::max(CalculatQByGongShi(), GetQBySheet());
    else if (heatReleaseMode == HeatReleaseMode::Formula)
        result = CalculatQByGongShi();
    return Exceeds(heatRelease, result) ? heatRelease : result;
}

Figure SFPYJiXiePY_DataInfo::FlameHeight() const {
    // HeatRelease() contributes the check on Q, and Giving() swaps in the convective share. Q =
    // 6000 gives Qc = 4200 and a height of about 4.67.
    return 0.166 * Power(HeatRelease().Giving(CalculateQc()), 0.4);
}

double SFPYJiXiePY_DataInfo::CalculateZZhFactorW() const {
    return 2.4 * std::pow(windowArea, 0.4) * std::pow(windowHeight, 0.2) - 2.1 * windowHeight;
}

Figure SFPYJiXiePY_DataInfo::AxisymmetricMassFlow() const {
    const Figure convective = HeatRelease().Giving(CalculateQc());
    const Figure height = PositiveInput(fuelToSmokeLayer, "燃料面到烟层底部的高度 Z 须大于 0");
    // Above the flame height the flow grows with Z to the power 5/3, below it linearly. The
    // defaults, Z = 5.4 over 4.67, take this branch and give about 26.6.
    if (Exceeds(fuelToSmokeLayer, CalculateZ1()))
        return 0.071 * Power(convective, 1.0 / 3) * Power(height, 5.0 / 3) + 0.0018 * convective;
    return 0.032 * Power(convective, 0.6) * height;
}

Figure SFPYJiXiePY_DataInfo::BalconyMassFlow() const {
    const bool followsMode =
        name == "其他" && (heatReleaseMode == HeatReleaseMode::Formula || heatReleaseMode == HeatReleaseMode::Stored);
    // Where the mode does not decide, the larger of the stored and the formula heat release is
    // used. This plume takes the whole heat release, not the convective share.
    const bool takesStored =
        followsMode ? heatReleaseMode == HeatReleaseMode::Stored : Exceeds(heatRelease, CalculatQByGongShi());
    const Figure fire = takesStored ? HeatRelease() : CalculatQByGongShi();
    const Figure width = PositiveInput(CalculateW(), "烟羽流扩散宽度 W = w + b 须大于 0");
    return 0.36 * Power(fire * width * width, 1.0 / 3) *
           PositiveInput(0.25 * fuelToBalcony + balconyToSmokeLayer, "阳台高度 Zb + 0.25·H1 须大于 0");
}

Figure SFPYJiXiePY_DataInfo::WindowMassFlow() const {
    const Figure opening = PositiveInput(windowArea, "窗口的开口面积 Aw 须大于 0") *
                           Power(PositiveInput(windowHeight, "窗口的开口高度 Hw 须大于 0"), 0.5);
    // The correction αw turns negative for a small, high window, so the sum is checked rather than
    // Zw alone; a negative base has no real 5/3 power in floating point.
    const Figure rise = NonNegativeInput(windowToSmokeLayer + CalculateZZhFactorW(),
                                         "窗口开口的顶部到烟层底部的高度 Zw 过小：Zw + αw 不能小于 0");
    return 0.68 * Power(opening, 1.0 / 3) * Power(rise, 5.0 / 3) + 1.59 * opening;
}

Figure SFPYJiXiePY_DataInfo::PlumeMassFlow() const {
    // This flawed figure survives when plume holds a number outside the enum, since no case then
    // replaces it.
    Figure flow = Figure().Requiring(false, "烟羽流类型须为 0、1 或 2");
    switch (plume) {
        case Plume::Axisymmetric: flow = AxisymmetricMassFlow(); break;
        case Plume::Balcony: flow = BalconyMassFlow(); break;
        case Plume::Window: flow = WindowMassFlow(); break;
    }
    return flow.Giving(PositiveInput(flow.value, "烟羽流的质量流量 Mρ 须大于 0"));
}

Figure SFPYJiXiePY_DataInfo::TemperatureRise() const {
    return NonNegativeInput(convectiveFactor, "烟气中对流放热量因子 K 不能小于 0") *
           HeatRelease().Giving(CalculateQc()) /
           (PlumeMassFlow() * PositiveInput(specificHeat, "空气定压比热 Cρ 须大于 0"));
}

Figure SFPYJiXiePY_DataInfo::RoomVolume() const {
    const Figure air = AmbientDensity() * AmbientTemperature();
    // Tested before the division below, which would otherwise divide by zero.
    if (IsZero(air.value))
        return air.Giving(Figure(kVolumeWithoutAir).Requiring(false, "ρ0·T0 须大于 0"));
    // Up to 6 m, an area of 200 at 60 gives 12000 and is raised to 15000, while 300 gives 18000.
    if (!IsTall())
        return Larger(spaceArea * exhaustPerArea, kLeastRoomVolume);
    // Mass flow per second becomes volume per hour. A flow of 26.6 at 449.5 K, with ρ0 = 1.2 and
    // T0 = 293.15, gives about 122400.
    return PlumeMassFlow() * LayerTemperature() / air * kSecondsPerHour;
}

Figure SFPYJiXiePY_DataInfo::ExhaustVolume() const {
    switch (Place()) {
        case kAtrium:
            if (!hasExhaustSystem)
                return kAtriumVolumeWithoutSystem;
            // A surrounding maximum of 60000 gives 120000; up to 53500 the fixed volume holds.
            return Exceeds(kAtriumVolume, 2 * surroundingMaximum) ? kAtriumVolume : 2 * surroundingMaximum;
        case kCorridor: return hasExhaustSystem ? kCorridorVolume : Larger(spaceArea * exhaustPerArea, kCorridorVolume);
        // A garage's volume comes from the height table in CalculatVBySheet(), not from here.
        case kGarage: return 0;
        default: return RoomVolume();
    }
}

std::optional<int> SFPYJiXiePY_DataInfo::TableColumn(int placeType) const {
    // Each group of places has two neighbouring columns, the second for sprinklers: a shop with
    // sprinklers reads column 3.
    const int sprinklers = hasSprinklers ? 1 : 0;
    switch (placeType) {
        case kOffice:
        case kSchool: return 0 + sprinklers;
        case kShop:
        case kExhibitionHall: return 2 + sprinklers;
        case kFactory:
        case kOtherOffice: return 4 + sprinklers;
        case kWarehouse: return 6 + sprinklers;
        default: return std::nullopt;
    }
}

double SFPYJiXiePY_DataInfo::CalculatVBySheet(double height, int placeType) const {
    if (placeType == kGarage)
        return GarageVolume(height);
    const auto column = TableColumn(placeType);
    // This and the next test keep Interpolate() inside the volume rows. An office without
    // sprinklers gets 0 at 6, 130500 at 6.5 and 178000 from 9 upwards.
    if (!column || !Exceeds(height, g_dSheetData463[0][kHeightColumn]))
        return 0;
    if (!Exceeds(g_dSheetData463[kHighestRow][kHeightColumn], height))
        return g_dSheetData463[kHighestRow][*column];
    return Interpolate(g_dSheetData463, kHeightColumn, *column, height);
}

Figure SFPYJiXiePY_DataInfo::VentLimitByFormula() const {
    const Figure layer = NonNegativeInput(layerBelowVent, "吸入口最低点之下烟气层厚度 db 不能小于 0");
    // With the default fields the temperature rise is about 156 and the limit about 3050 per hour.
    return 4.16 * NonNegativeInput(positionCoefficient, "排烟位置系数 γ 不能小于 0") * Power(layer, 2.5) *
           Power(TemperatureRise() / AmbientTemperature(), 0.5) * kSecondsPerHour;
}

double SFPYJiXiePY_DataInfo::FindLsFromSheet(double roomHeight, double thickness, double heatReleaseKw) const {
    constexpr double kAppendixUnit = 10000;
    const auto cell = FindAppendixCell(roomHeight, thickness, heatReleaseKw);
    // Cells are in units of 10000, so 0.24 becomes 2400. Both failure values stay negative, which
    // is what VentLimit() tests.
    return cell ? cell->value * kAppendixUnit : -1;
}

Figure SFPYJiXiePY_DataInfo::VentLimit() const {
    if (ventLimitMethod == 0)
        return VentLimitByFormula();
    const double limit = FindLsFromSheet(clearHeight, reservoirThickness, heatRelease);
    return limit < 0 ? Figure::Flawed(limit, Figure::Flaw::NotInTable) : limit;
}

bool SFPYJiXiePY_DataInfo::UsesComputedAppendixRow() const {
    const auto cell = FindAppendixCell(clearHeight, reservoirThickness, heatRelease);
    // A computed cell of -1 does not count, because it gives no limit.
    return ventLimitMethod != 0 && cell && cell->isComputed && cell->value >= 0;
}

SFPYZiRanPY_DataInfo::SFPYZiRanPY_DataInfo() {
    reservoirThickness = 1.2;
    designVolume = CalculateZiRanVSheJi();
    layerBelowVent = 1.8;
    convectiveFactor = 0.5;
}

void SFPYZiRanPY_DataInfo::SetLocType(int placeType) {
    constexpr double kAtriumVelocity = 0.5;
    // The base call comes first because the volume below may depend on the new heat release. That
    // volume follows name, not placeType, so the name has to be set before this call.
    SFPYJiXiePY_DataInfo::SetLocType(placeType);
    ventVelocity = placeType == kAtrium ? kAtriumVelocity : CalculateZiRanFengSuV(placeType);
    if (placeType != kAtrium)
        designVolume = placeType == kCorridor ? kCorridorVolume : CalculateZiRanVSheJi();
}

double SFPYZiRanPY_DataInfo::CalculateZiRanFengSuV(int placeType) const {
    constexpr double kRoofWindowFactor = 1.4;
    const auto column = TableColumn(placeType);
    return column ? g_dSheetData463[kVelocityRow][*column] * (windowType == kRoofWindow ? kRoofWindowFactor : 1) : 0;
}

bool SFPYZiRanPY_DataInfo::IsSizedByInlets() const {
    const PlaceType place = Place();
    return IsTall() && (place == kGuestRoom || place == kGarage || place == kOtherPlace);
}

Figure SFPYZiRanPY_DataInfo::NaturalVolume() const {
    if (Place() == kCorridor)
        return designVolume;
    // ExhaustVolume() gives 0 for a garage, hence the direct call. A corridor returns its stored
    // design volume.
    return Place() == kGarage ? RoomVolume() : ExhaustVolume();
}

// 2·g·ρ0²·db·ΔT·T0
Figure SFPYZiRanPY_DataInfo::Buoyancy() const {
    const Figure layer = PositiveInput(layerBelowVent, "吸入口最低点之下烟气层厚度 db 须大于 0");
    const Figure rise = TemperatureRise();
    // The density is squared, but one checked factor is enough to report it. A factor K of 0
    // passes TemperatureRise() and is caught here, where the rise must be positive.
    return 2 * gravity * AmbientDensity() * ambientDensity * layer *
           rise.Giving(PositiveInput(rise.value, "烟气中对流放热量因子 K 须大于 0")) * AmbientTemperature();
}

Figure SFPYZiRanPY_DataInfo::LeastInletArea() const {
    if (!IsSizedByInlets())
        return 0;
    if (IsZero(inletFlowCoefficient))
        return InletFlowCoefficient().Giving(0);
    // Solves for the inlet area at which drive in AreaByInlets() falls to zero. In a tall guest
    // room with the default fields that is about 13.6.
    const Figure ratio = ambientTemperature * LayerTemperature() / Buoyancy();
    if (ratio.value <= g_fZero)
        return ratio.Giving(0);
    const Figure area = PlumeMassFlow() / InletFlowCoefficient() * Power(ratio, 0.5);
    return area.value <= g_fZero ? area.Giving(0) : area;
}

Figure SFPYZiRanPY_DataInfo::AreaByInlets() const {
    const Figure flow = PlumeMassFlow(), temperature = LayerTemperature(), buoyancy = Buoyancy();
    const Figure window = PositiveInput(windowFlowCoefficient, "自然排烟窗(口)流量系数 Cv 须大于 0");
    const Figure inlets =
        Power(NonNegativeInput(inletArea, "所有进气口的总面积 A0 不能小于 0") * InletFlowCoefficient(), 2);
    // The product only gathers the flaws of all four inputs; its value is replaced.
    const Figure noSolution = (flow * buoyancy * window * inlets).Giving(Figure::Flawed(0, Figure::Flaw::NoSolution));
    if (IsZero(inlets.value))
        return noSolution;
    const Figure drive = buoyancy - flow * flow * temperature * ambientTemperature / inlets;
    // In that same guest room, inlets of 24 leave a positive drive and need a window of about
    // 18.5. At or below the least inlet area no window is large enough.
    return drive.value <= g_fZero ? noSolution : flow * temperature / (Power(drive, 0.5) * window);
}

Figure SFPYZiRanPY_DataInfo::AreaByVelocity(const Figure& volume) const {
    const Figure velocity = PositiveInput(ventVelocity, "排烟窗(口)风速须大于 0");
    // A zero velocity gives area 0 instead of dividing by zero. For 107000 at 0.5 the area is
    // about 59.4.
    return IsZero(ventVelocity) || (ventVelocity < 0 && Place() == kAtrium) ? velocity.Giving(0)
                                                                            : volume / kSecondsPerHour / velocity;
}

Figure SFPYZiRanPY_DataInfo::RequiredWindowArea() const {
    constexpr double kLeastCorridorWindows = 4;
    const PlaceType place = Place();
    // Atrium and corridor are settled before the height is looked at, so clearHeight does not
    // choose their rule.
    if (place == kAtrium)
        return AreaByVelocity(designVolume);
    if (place == kCorridor && hasExhaustSystem)
        return Larger(effectiveWindowArea, kLeastCorridorWindows);
    if (place == kCorridor || !IsTall())
        return minimumWindowPercent * spaceArea * 0.01;
    if (IsSizedByInlets())
        return AreaByInlets();
    // The places left here have a table column, except a name outside the list; that gets 0 from
    // the table and is flagged by PositiveInput().
    if (areaMethod == kAreaFromTable)
        return AreaByVelocity(
            PositiveInput(CalculatVBySheet(clearHeight, place), "该建筑类型没有查表排烟量，截面积不能按查表结果计算"));
    return AreaByVelocity(NaturalVolume());
}
