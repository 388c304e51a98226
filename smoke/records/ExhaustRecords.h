#pragma once

#include "smoke/records/ExhaustTables.h"
#include "smoke/records/SFPYInfo.h"

// A zone of mechanical smoke exhaust. Its `name` is its place type, by which the formulas choose.
struct TALMIRO_EXPORT SFPYJiXiePY_DataInfo : SFPYInfo {
    enum class HeatReleaseMode { Table, Formula, Stored };
    enum class Plume { Axisymmetric, Balcony, Window };
    static constexpr int kSpaceOfSeveralStoreys = 1;

    SFPYJiXiePY_DataInfo() : SFPYInfo("中庭", "1", 1.2) {}
    std::unique_ptr<SFPYInfo> Clone() const override { return std::make_unique<SFPYJiXiePY_DataInfo>(*this); }
    CStringArray CheckInputs() const override;

    // Sets the table index and the heat release, but not the name.
    void SetLocType(int placeType);
    PlaceType Place() const { return PlaceTypeNamed(name); }
    bool IsTall() const { return Exceeds(clearHeight, 6); }

    // The results with their flaws; the operations below give the bare numbers.
    Figure FlameHeight() const;
    Figure PlumeMassFlow() const;
    Figure TemperatureRise() const;
    Figure LayerTemperature() const { return ambientTemperature + TemperatureRise(); }
    Figure ExhaustVolume() const;
    Figure VentLimitByFormula() const;
    Figure VentLimit() const;
    Figure CriticalVolume() const { return VentLimit() * NonNegativeInput(ventCount, "排烟口个数不能小于 0"); }
    // Whether VentLimit() comes from a row of appendix B that we computed.
    bool UsesComputedAppendixRow() const;

    double CalculatHq() const { return 1.6 + 0.1 * clearHeight; }
    double CalculatQByGongShi() const override { return fireGrowthCoefficient * fireGrowthTime * fireGrowthTime; }
    double GetQBySheet() const;  // -1 for an index outside the table
    virtual double CalculateQ() const;
    double CalculateQc() const override { return 0.7 * heatRelease; }
    double CalculateZ1() const override { return FlameHeight().value; }
    double CalculateW() const { return openingToBalconyEdge + openingWidth; }
    double CalculateZZhFactorW() const;  // αw of a window plume
    double CalculateM() const override { return PlumeMassFlow().value; }
    double CalculateSubT() const override { return TemperatureRise().value; }
    double CalculateAvgT() const override { return LayerTemperature().value; }
    double CalculateVSheJi() const override { return ExhaustVolume().value; }
    virtual double CalculatVBySheet(double height, int placeType) const;  // 0 where the table has nothing
    double CalculateVmax() const override { return VentLimitByFormula().value; }
    // -1 off the table's axes, -10000 for an empty cell.
    double FindLsFromSheet(double roomHeight, double thickness, double heatRelease) const override;
    double GetSinglePYKMaxV() const override { return VentLimit().value; }
    double GetLinJiePYMaxV() const override { return CriticalVolume().value; }

    bool hasExhaustSystem = true;
    bool hasSprinklers = false;
    int spaceType = 0;
    double clearHeight = 6;  // H′
    double topEvacuationFloorHeight = 0;
    double surroundingMaximum = 0;
    HeatReleaseMode heatReleaseMode = HeatReleaseMode::Table;
    int fireGrowthType = 2;
    double fireGrowthCoefficient = 0.044;  // α
    double fireGrowthTime = 60;
    double minimumClearHeight = 2.2;
    double spaceArea = 0;
    double exhaustPerArea = 60;
    int tableIndex = 0;         // into g_dQArr
    double heatRelease = 6000;  // Q
    double reservoirThickness = 0.6;
    Plume plume = Plume::Axisymmetric;
    double fuelHeight = 0;
    double fuelToBalcony = 5;           // H1
    double fuelToSmokeLayer = 5.4;      // Z
    double balconyToSmokeLayer = 2.2;   // Zb
    double openingWidth = 2.1;          // w
    double openingToBalconyEdge = 0.5;  // b
    double storedMassFlow = 0;
    double windowArea = 2.4;          // Aw
    double windowHeight = 1.6;        // Hw
    double windowToSmokeLayer = 2.2;  // Zw
    double specificHeat = 1.01;       // Cp
    double convectiveFactor = 1;      // K
    int ventPosition = 0;
    double positionCoefficient = 1;      // γ
    double layerBelowVent = 0.6;         // db
    double ambientTemperature = 293.15;  // T0
    double ambientDensity = 1.2;         // ρ0
    int ventCount = 1;
    int ventLimitMethod = 0;  // 0 the formula, otherwise appendix B

protected:
    Figure AmbientTemperature() const { return PositiveInput(ambientTemperature, "环境温度 T0 须大于 0"); }
    Figure AmbientDensity() const { return PositiveInput(ambientDensity, "环境温度下气体密度 ρ0 须大于 0"); }
    // By floor area up to 6 m, by the plume above.
    Figure RoomVolume() const;
    // The place type's column of g_dSheetData463 for this zone.
    std::optional<int> TableColumn(int placeType) const;

private:
    Figure HeatRelease() const { return PositiveInput(heatRelease, "热释放速率 Q 须大于 0"); }
    Figure AxisymmetricMassFlow() const;
    Figure BalconyMassFlow() const;
    Figure WindowMassFlow() const;
};

// A zone of natural smoke exhaust.
struct TALMIRO_EXPORT SFPYZiRanPY_DataInfo : SFPYJiXiePY_DataInfo {
    static constexpr int kRoofWindow = 1;
    static constexpr int kAreaFromTable = 1;

    SFPYZiRanPY_DataInfo();
    std::unique_ptr<SFPYInfo> Clone() const override { return std::make_unique<SFPYZiRanPY_DataInfo>(*this); }
    CStringArray CheckInputs() const override { return BadInputsOf({RequiredWindowArea()}); }

    // Also sets the vent velocity and the design volume.
    void SetLocType(int placeType);
    // Whether the window area follows from the balance with the air inlets, not from a velocity.
    bool IsSizedByInlets() const;

    Figure NaturalVolume() const;
    Figure RequiredWindowArea() const;  // Av; NoSolution when the inlets are too small for any window
    Figure LeastInletArea() const;

    double CalculateZiRanVSheJi() const { return NaturalVolume().value; }
    double CalculateZiRanA() const { return RequiredWindowArea().value; }
    double CalculateMinA0() const { return LeastInletArea().value; }
    double CalculateZiRanFengSuV(int placeType) const;  // the vent velocity by table

    double designVolume = 0;
    double ventVelocity = 0.5;
    double effectiveWindowArea = 4;
    double minimumWindowPercent = 2;
    double storedWindowArea = 0;
    double inletArea = 24;               // A0
    double windowFlowCoefficient = 0.6;  // Cv
    double inletFlowCoefficient = 0.6;   // C0
    double gravity = 9.8;
    double storedTableVolume = 0;
    int windowType = 0;
    int areaMethod = 0;

private:
    Figure InletFlowCoefficient() const { return PositiveInput(inletFlowCoefficient, "进气口流量系数 C0 须大于 0"); }
    Figure Buoyancy() const;
    Figure AreaByVelocity(const Figure& volume) const;
    Figure AreaByInlets() const;
};
