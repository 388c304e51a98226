/*
 * Holds the inputs for air supply to front rooms, stairwells and refuge areas, with their
 * defaults, and derives areas and volumes from them on request. A caller fills the fields and asks
 * through the virtual methods of SFPYInfo, where CalculatLBySheJi brings formula, table and
 * correction factor together. A stairwell delegates to its two halves, and the single-formula
 * records hang everything on CalculatL. Some areas are stored beside the door lists and do not
 * follow when the lists change.
 */
#pragma once

#include "kernel/containers/KyList.h"
#include "smoke/records/SFPYInfo.h"

// An evacuation door.
struct TALMIRO_EXPORT SFPYJixFY_ShuSanMenInfo {
    // With any other opening, CalculateLouFengArea counts just the gaps around the frame.
    static constexpr int kDoubleLeaf = 1;

    double CalculatA() const { return width * height * count; }
    double CalculateLouFengArea() const;  // of the gaps

    CString kind = "疏散门";
    int opening = kDoubleLeaf;
    double width = 1.6;
    double height = 2.0;
    double gap = 0.003;
    int count = 1;
};

using DoorList = KyDList<SFPYJixFY_ShuSanMenInfo>;

// A front room.
struct TALMIRO_EXPORT SFPYJixFY_QianShiInfo : SFPYInfo {
    SFPYJixFY_QianShiInfo();
    std::unique_ptr<SFPYInfo> Clone() const override { return std::make_unique<SFPYJixFY_QianShiInfo>(*this); }

    double CalculatAk() const override;
    double CalculatA1() const;
    double CalculatAg() const { return openFloors * CalculatAk(); }
    int CalculatDoorNum1() const;
    int CalculatDoorNum2() const;
    double CalculatL1() const override;
    double CalculatL3() const override;
    double CalculatL() const override { return CalculatL1() + CalculatL3(); }
    double CalculatLByGongShi() const override { return CalculatL(); }
    // -1 outside the table's heights, 0 for a supply type that it lacks.
    double CalculatLBySheet(double height, int supplyType) const override;
    double CalculatLBySheet() const override { return CalculatLBySheet(height, supplyType); }
    // Outside the table's heights the lookup gives -1, which loses to a formula value of 0 or
    // more, so this agrees with the height rule used for the design volume.
    double CalculateFinaL() const override { return std::max(CalculatL(), CalculatLBySheet()); }
    double CalculatLBySheJi() const override {
        // With the defaults the formula gives 34560 + 4972 = 39532 and the table 39580 at 90 m, so
        // the result is 39580 × 1.2 = 47496.
        return CalculateFinalL(CalculatL(), CalculatLBySheet(), height) * correction;
    }

    int floors = 29;
    double height = 90;
    DoorList frontRoomDoors{SFPYJixFY_ShuSanMenInfo()};
    DoorList stairwellDoors{SFPYJixFY_ShuSanMenInfo()};
    double doorVelocity = 1;
    int openFloors = 3;
    // The constructor sets both areas to openFloors times the stairwell doors' area, 3 × 3.2 = 9.6
    // m². Later edits to the doors do not reach them, and the formulas above use the lists
    // instead.
    double frontRoomDoorArea = 0;
    double stairwellDoorArea = 0;
    double valveArea = 0.64;
    // Entered on its own: a change to floors or openFloors does not adjust it.
    int leakingValves = 26;
    int supplyType = 0;
};

// The part of a stairwell above or below ground.
struct TALMIRO_EXPORT StairwellHalf {
    double DoorArea() const;
    double LeakageArea() const;
    Figure OpenDoorVolume() const;  // L1
    Figure LeakageVolume() const;   // L2
    Figure FormulaVolume() const { return OpenDoorVolume() + LeakageVolume(); }
    double TableVolume() const;
    Figure FinalVolume() const;

    // The first four fields have no defaults, so a half must be created with designated
    // initialisers, as the stairwell does. Those need an aggregate, so a constructor here would
    // break them, and they must keep the order of declaration.
    int floors;
    double height;
    int openFloors;
    int leakingDoors;
    DoorList doors{SFPYJixFY_ShuSanMenInfo()};
    int supplyType = 0;
    double doorVelocity = 1;
    double pressureDifference = 12;
    // The pressure difference is raised to 1/exponent, so 2 takes its square root and 0 or less is
    // reported as bad input.
    int exponent = 2;
    double correction = 1.2;  // kept, but the record's own factor is the one applied
};

// A stairwell. The Calculat... sums take both halves, whatever its extent.
struct TALMIRO_EXPORT SFPYJixFY_LouTiJianInfo : SFPYInfo {
    enum class Extent { AboveGround, BelowGround, Both };

    SFPYJixFY_LouTiJianInfo();
    std::unique_ptr<SFPYInfo> Clone() const override { return std::make_unique<SFPYJixFY_LouTiJianInfo>(*this); }
    // Works on the Figure rather than on CalculatLBySheJi, whose double has lost the complaints,
    // and ignores a half that the extent leaves out.
    CStringArray CheckInputs() const override { return BadInputsOf({VolumeOfExtent() * correction}); }

    // The final volume of the halves that exist.
    Figure VolumeOfExtent() const;

    int CalculatDoorNum1() const;
    int CalculatDoorNum2() const;
    double CalculatUpAk() const override { return above.DoorArea(); }
    double CalculatDownAk() const override { return below.DoorArea(); }
    double CalculatUpA() const override { return above.LeakageArea(); }
    double CalculatDownA() const override { return below.LeakageArea(); }
    // Taking the value drops any flaw, so these methods return a number even for bad input;
    // CheckInputs tells why it is meaningless.
    double CalculatUpL1() const override { return above.OpenDoorVolume().value; }
    double CalculatDownL1() const override { return below.OpenDoorVolume().value; }
    double CalculatUpL2() const override { return above.LeakageVolume().value; }
    double CalculatDownL2() const override { return below.LeakageVolume().value; }
    double CalculatUpLj() const override { return above.FormulaVolume().value; }
    double CalculatDownLj() const override { return below.FormulaVolume().value; }
    double CalculatLByGongShi() const override { return CalculatDownLj() + CalculatUpLj(); }
    using SFPYInfo::CalculatLBySheet;
    // Looks up the arguments, not the halves. The overload without arguments still gives 0 here,
    // because each half has its own height and supply type.
    double CalculatLBySheet(double height, int supplyType) const override;
    // Each half is raised to its own table value before the sum. With the defaults, above gives
    // 44560 from the table and below, at 3 m, 11520 by formula: 56080 in all.
    double CalculateFinaL() const override { return above.FinalVolume().value + below.FinalVolume().value; }
    double CalculatLBySheJi() const override { return CalculateFinaL() * correction; }

    Extent extent = Extent::AboveGround;
    StairwellHalf above{.floors = 29, .height = 90, .openFloors = 3, .leakingDoors = 26};
    StairwellHalf below{.floors = 1, .height = 3, .openFloors = 1, .leakingDoors = 0};
    SFPYFKJSInfo belowOutlet;
};

// A record whose one formula gives all its volumes.
struct TALMIRO_EXPORT SingleFormulaRecord : SFPYInfo {
    // These three follow the derived record's CalculatL through the virtual call, so a new record
    // of this kind need override just that and Clone.
    double CalculatLByGongShi() const override { return CalculatL(); }
    double CalculateFinaL() const override { return CalculatL(); }
    double CalculatLBySheJi() const override { return CalculatL() * correction; }
};

// A refuge floor, room or corridor.
struct TALMIRO_EXPORT SFPYJixFY_BiNanJianAndBiNanZDInfo : SingleFormulaRecord {
    std::unique_ptr<SFPYInfo> Clone() const override {
        return std::make_unique<SFPYJixFY_BiNanJianAndBiNanZDInfo>(*this);
    }

    double CalculatL() const override { return netArea * supplyPerArea; }

    double netArea = 0;
    double supplyPerArea = 30;
};

// The front room of a refuge corridor.
struct TALMIRO_EXPORT SFPYJixFY_BiNanFRInfo : SingleFormulaRecord {
    SFPYJixFY_BiNanFRInfo();
    std::unique_ptr<SFPYInfo> Clone() const override { return std::make_unique<SFPYJixFY_BiNanFRInfo>(*this); }

    double CalculatA() const override;
    double CalculatL() const override;  // from doorArea, not from the list

    DoorList doors{SFPYJixFY_ShuSanMenInfo()};
    double doorVelocity = 1;
    // Starts as the area of the default door, 3.2 m², and is then independent of doors: after
    // editing the list, store CalculatA() here if the volume is to follow.
    double doorArea = 0;
};

// The length of a door's gaps.
class TALMIRO_EXPORT CLDFxCd {
public:
    CLDFxCd() = default;
    CLDFxCd(double doorWidth, double doorHeight) : width(doorWidth), height(doorHeight) {}
    virtual ~CLDFxCd() = default;

    void Attach(double doorWidth, double doorHeight);
    double Calucate();

    int doorType = 0;
    // Calucate overwrites both factors for door types 0 to 3.
    double widthFactor = 2;
    double heightFactor = 2;
    double addend = 0;
    double result = 0;
    double width = 0;
    double height = 0;

private:
    void InitData();
};
