/*
 * Works out supply air volumes in m³/h from door sizes, air velocity, leakage and served height.
 * Door lists are summed into areas, and areas times velocity and open floors give the open-door
 * volume; leakage is added to make the formula value. The height rule then raises that value to
 * the table value where the table applies. Results are computed afresh from the current fields,
 * apart from the areas and outlet volumes that constructors store and the result that CLDFxCd
 * keeps.
 */
#include "smoke/records/SupplyRecords.h"

#include <span>

#include "platform/base/Numbers.h"

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kLowestTableHeight = 24, kMiddleTableHeight = 50, kHighestTableHeight = 100;

// Supply volumes for one supply type: one value up to 50 m, then rising evenly to 100 m.
struct SupplyRow {
    double upToMiddle;
    double aboveMiddle;
    double atHighest;
};

// Rows are indexed by supply type, so reordering them changes what an existing supplyType selects.
constexpr SupplyRow kFrontRoomTable[] = {{35400, 37100, 40200}, {42400, 45000, 48600}, {24800, 26000, 28100}};
constexpr SupplyRow kStairwellTable[] = {{36100, 39600, 45800}, {25300, 27800, 32200}};

// 24 m itself is outside the table and 100 m inside it, give or take the tolerance in Exceeds.
bool IsInTable(double height) {
    return Exceeds(height, kLowestTableHeight) && !Exceeds(height, kHighestTableHeight);
}

double LookUp(std::span<const SupplyRow> table, double height, int supplyType) {
    if (!IsInTable(height))
        return -1;
    // An unknown type gives 0, so a positive formula value wins in Larger.
    if (supplyType < 0 || supplyType >= std::ssize(table))
        return 0;
    const SupplyRow& row = table[supplyType];
    if (!Exceeds(height, kMiddleTableHeight))
        return row.upToMiddle;
    // The value steps up just above 50 m and then rises evenly: a front room of type 0 at 90 m
    // gives 37100 + 40 × 3100 / 50 = 39580.
    return row.aboveMiddle + (height - kMiddleTableHeight) * (row.atHighest - row.aboveMiddle) /
                                 (kHighestTableHeight - kMiddleTableHeight);
}

// Outside the table's heights the table value is -1 and must not be compared. Inside them, Larger
// passes on a flaw in the formula even when the table value wins.
Figure ApplyHeightRule(const Figure& formula, double table, double height) {
    return IsInTable(height) ? Larger(formula, table) : formula;
}

// The member may be a field or a const method, since std::invoke takes both. An empty list gives
// 0.
template <class Member>
double Sum(const DoorList& doors, Member member) {
    double sum = 0;
    for (const SFPYJixFY_ShuSanMenInfo& door : doors)
        sum += std::invoke(member, door);
    return sum;
}

double AreaOf(const DoorList& doors) {
    return Sum(doors, &SFPYJixFY_ShuSanMenInfo::CalculatA);
}

int CountOf(const DoorList& doors) {
    return TruncateToInt(Sum(doors, &SFPYJixFY_ShuSanMenInfo::count));
}

}  // namespace

// The design volume arrives as a plain double, without the complaint its Figures may have carried,
// so this reports just a result that is not finite. The stairwell overrides it to keep the
// complaints.
CStringArray SFPYInfo::CheckInputs() const {
    return BadInputsOf({CalculatLBySheJi()});
}

CStringArray SFPYInfo::BadInputsOf(std::initializer_list<Figure> figures) {
    CStringArray inputs;
    for (const Figure& figure : figures)
        NoteBadInput(inputs, figure);
    return inputs;
}

double SFPYInfo::CalculateFinalL(double formula, double table, double height) const {
    return ApplyHeightRule(formula, table, height).value;
}

// A double-leaf door has one more gap, between the leaves: 1.6 by 2.0 m gives 2 × 3.6 + 2 = 9.2 m,
// and with a gap of 0.003 m an area of 0.0276 m².
double SFPYJixFY_ShuSanMenInfo::CalculateLouFengArea() const {
    return (2 * (width + height) + (opening == kDoubleLeaf ? height : 0)) * gap * count;
}

SFPYJixFY_QianShiInfo::SFPYJixFY_QianShiInfo() {
    frontRoomDoorArea = stairwellDoorArea = CalculatA1();
    outlet.airVolume = SFPYJixFY_QianShiInfo::CalculatL1();
}

double SFPYJixFY_QianShiInfo::CalculatAk() const {
    return AreaOf(frontRoomDoors);
}

double SFPYJixFY_QianShiInfo::CalculatA1() const {
    return openFloors * AreaOf(stairwellDoors);
}

int SFPYJixFY_QianShiInfo::CalculatDoorNum1() const {
    return CountOf(frontRoomDoors);
}

int SFPYJixFY_QianShiInfo::CalculatDoorNum2() const {
    return CountOf(stairwellDoors);
}

double SFPYJixFY_QianShiInfo::CalculatL1() const {
    return CalculatAg() * doorVelocity * kSecondsPerHour;
}

double SFPYJixFY_QianShiInfo::CalculatL3() const {
    constexpr double kLeakagePerValveArea = 0.083;  // m³/(s·m²)
    return valveArea * kLeakagePerValveArea * leakingValves * kSecondsPerHour;
}

double SFPYJixFY_QianShiInfo::CalculatLBySheet(double servedHeight, int type) const {
    return LookUp(kFrontRoomTable, servedHeight, type);
}

double StairwellHalf::DoorArea() const {
    return AreaOf(doors);
}

double StairwellHalf::LeakageArea() const {
    return Sum(doors, &SFPYJixFY_ShuSanMenInfo::CalculateLouFengArea);
}

Figure StairwellHalf::OpenDoorVolume() const {
    return openFloors * DoorArea() * doorVelocity * kSecondsPerHour;
}

Figure StairwellHalf::LeakageVolume() const {
    constexpr double kFlowCoefficient = 0.827, kAllowanceForOtherGaps = 1.25;
    // A zero exponent makes the quotient infinite, but the divisor's own complaint is passed on
    // before the general one about results that are not finite. If the pressure is bad too, its
    // complaint comes first.
    const Figure pressureTerm = Power(NonNegativeInput(pressureDifference, "漏风量的平均压力差 ΔP 不能小于 0"),
                                      1 / PositiveInput(exponent, "指数 n 须大于 0"));
    return leakingDoors * LeakageArea() * kFlowCoefficient * pressureTerm * kAllowanceForOtherGaps * kSecondsPerHour;
}

double StairwellHalf::TableVolume() const {
    return LookUp(kStairwellTable, height, supplyType);
}

Figure StairwellHalf::FinalVolume() const {
    return ApplyHeightRule(FormulaVolume(), TableVolume(), height);
}

SFPYJixFY_LouTiJianInfo::SFPYJixFY_LouTiJianInfo() {
    outlet.airVolume = 44560;
    belowOutlet.airVolume = 11520;
}

// A half outside the extent is not evaluated, so its inputs can neither add volume nor raise a
// complaint.
Figure SFPYJixFY_LouTiJianInfo::VolumeOfExtent() const {
    return (extent == Extent::BelowGround ? 0 : above.FinalVolume()) +
           (extent == Extent::AboveGround ? 0 : below.FinalVolume());
}

int SFPYJixFY_LouTiJianInfo::CalculatDoorNum1() const {
    return CountOf(above.doors);
}

int SFPYJixFY_LouTiJianInfo::CalculatDoorNum2() const {
    return CountOf(below.doors);
}

double SFPYJixFY_LouTiJianInfo::CalculatLBySheet(double height, int supplyType) const {
    return LookUp(kStairwellTable, height, supplyType);
}

// Reads doors while initialising doorArea, so doors must stay declared first.
SFPYJixFY_BiNanFRInfo::SFPYJixFY_BiNanFRInfo() : doorArea(AreaOf(doors)) {}

double SFPYJixFY_BiNanFRInfo::CalculatA() const {
    return AreaOf(doors);
}

double SFPYJixFY_BiNanFRInfo::CalculatL() const {
    return doorArea * doorVelocity * kSecondsPerHour;
}

void CLDFxCd::Attach(double doorWidth, double doorHeight) {
    width = doorWidth;
    height = doorHeight;
}

// Sets the factors for types 0 to 3 and leaves them alone for others, so type 4 uses whatever the
// fields hold, including factors left by an earlier type.
void CLDFxCd::InitData() {
    constexpr std::pair<double, double> kFactors[] = {{2, 2}, {2, 3}, {2, 4}, {3, 3}};
    if (doorType >= 0 && doorType < std::ssize(kFactors))
        std::tie(widthFactor, heightFactor) = kFactors[doorType];
}

double CLDFxCd::Calucate() {
    constexpr int kTypeWithOwnFactors = 4;
    InitData();
    // Type 1 with a door of 1.6 by 2.0 m gives 2.0 × 3 + 1.6 × 2 = 9.2 before the addend. Types
    // above 4 keep the previous result.
    if (doorType <= kTypeWithOwnFactors)
        result = height * heightFactor + width * widthFactor + addend;
    return result;
}
