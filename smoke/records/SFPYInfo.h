#pragma once

#include <memory>

#include "platform/base/Export.h"
#include "smoke/records/Figure.h"

// Units: m, m², m³/h, m/s, Pa, kW, K, kg/s, kg/m³. No record recomputes a stored field; see docs/smoke-control.md.
// In names, GongShi is the value by formula, Sheet by table, FinaL the one that holds and SheJi the design value.

// A location's supply outlets. Only the books read them.
struct TALMIRO_EXPORT SFPYFKJSInfo {
    std::unique_ptr<SFPYFKJSInfo> Clone() const { return std::make_unique<SFPYFKJSInfo>(*this); }

    int areaMethod = 0;
    int count = 3;
    double airVolume = 0;
    double shading = 0.7;
    double velocity = 0;
    int shape = 0;
    double width = 0;
    double height = 0;
    double radius = 0;
    double area = 0;
};

// The record of a location or zone. An operation that does not apply to it gives 0.
struct TALMIRO_EXPORT SFPYInfo {
    SFPYInfo() = default;
    SFPYInfo(CString name, CString number, double correction)
        : name(std::move(name)), number(std::move(number)), correction(correction) {}
    SFPYInfo(const SFPYInfo&) = default;
    SFPYInfo& operator=(const SFPYInfo&) = default;
    virtual ~SFPYInfo() = default;

    virtual std::unique_ptr<SFPYInfo> Clone() const { return std::make_unique<SFPYInfo>(*this); }
    // The inputs that make one of the record's results meaningless, each with what is wrong; empty when all is well.
    virtual CStringArray CheckInputs() const;

    // The formula value, raised to the table value for a height above 24 m and up to 100 m.
    virtual double CalculateFinalL(double formula, double table, double height) const;
    virtual double CalculatL() const { return 0; }
    virtual double CalculateFinaL() const { return 0; }
    virtual double CalculatA() const { return 0; }
    virtual double CalculatL3() const { return 0; }
    virtual double CalculatL1() const { return 0; }
    virtual double CalculatAk() const { return 0; }
    virtual double CalculatLBySheet(double /*height*/, int /*supplyType*/) const { return 0; }
    virtual double CalculatLBySheet() const { return 0; }
    virtual double CalculatUpAk() const { return 0; }
    virtual double CalculatDownAk() const { return 0; }
    virtual double CalculatUpA() const { return 0; }
    virtual double CalculatDownA() const { return 0; }
    virtual double CalculatUpL1() const { return 0; }
    virtual double CalculatUpL2() const { return 0; }
    virtual double CalculatDownL1() const { return 0; }
    virtual double CalculatDownL2() const { return 0; }
    virtual double CalculatUpLj() const { return 0; }
    virtual double CalculatDownLj() const { return 0; }
    virtual double CalculatLByGongShi() const { return 0; }
    virtual double CalculatLBySheJi() const { return 0; }

    virtual double CalculateVSheJi() const { return 0; }
    virtual double GetSinglePYKMaxV() const { return 0; }
    virtual double GetLinJiePYMaxV() const { return 0; }
    virtual double CalculateZ1() const { return 0; }
    virtual double CalculateSubT() const { return 0; }
    virtual double CalculateAvgT() const { return 0; }
    virtual double CalculateM() const { return 0; }
    virtual double CalculateQc() const { return 0; }
    virtual double CalculateVmax() const { return 0; }
    virtual double CalculatQByGongShi() const { return 0; }
    virtual double FindLsFromSheet(double /*roomHeight*/, double /*thickness*/, double /*heatRelease*/) const {
        return 0;
    }

    CString name = "前室";  // of an exhaust zone: its place type
    CString number = "1";
    double correction = 1.2;
    SFPYFKJSInfo outlet;  // of a stairwell: above ground

protected:
    static CStringArray BadInputsOf(std::initializer_list<Figure> figures);
};
