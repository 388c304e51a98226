#include "platform/drawing/Units.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/Entities.h"

namespace {

// The length units of INSUNITS; the codes that are missing have no length.
constexpr LengthUnit kUnits[] = {
    {1, "英寸", 25.4},
    {2, "英尺", 304.8},
    {3, "英里", 1'609'344},
    {kMillimetreUnit, "毫米", 1},
    {5, "厘米", 10},
    {6, "米", 1e3},
    {7, "千米", 1e6},
    {8, "微英寸", 25.4e-6},
    {9, "密耳", 25.4e-3},
    {10, "码", 914.4},
    {11, "埃", 1e-7},
    {12, "纳米", 1e-6},
    {13, "微米", 1e-3},
    {14, "分米", 100},
    {15, "十米", 1e4},
    {16, "百米", 1e5},
    {17, "吉米", 1e12},
    {18, "天文单位", 1.495978707e14},
    {19, "光年", 9.4607304725808e18},
    {20, "秒差距", 3.0856775814913673e19},
    {21, "美国测量英尺", 1200e3 / 3937},
    {22, "美国测量英寸", 100e3 / 3937},
    {23, "美国测量码", 3600e3 / 3937},
    {24, "美国测量英里", 6336e6 / 3937},
};

// Header variables that hold a length or a point of model space.
constexpr const char* kLengthVariables[] = {"LTSCALE",   "TEXTSIZE", "DIMSCALE", "PLINEWID",  "TRACEWID",
                                            "INSBASE",   "EXTMIN",   "EXTMAX",   "LIMMIN",    "LIMMAX",
                                            "VIEWCTR",   "VIEWSIZE", "UCSORG",   "ELEVATION", "THICKNESS",
                                            "FILLETRAD", "CHAMFERA", "CHAMFERB", "CHAMFERC",  "PDSIZE"};

// Programs write 1e20 and -1e20 for extents that they have not measured (as of an empty drawing): such a value stands
// for none, and stays as it is.
double ScaledLength(double value, double factor) {
    constexpr double kNoLength = 1e20;
    return std::abs(value) < kNoLength ? value * factor : value;
}

void ScaleVariables(AcDbDatabase& drawing, double factor) {
    for (const char* name : kLengthVariables) {
        resbuf value = drawing.variable(name);
        // Dashes keep their length beside the lines, also where the file relied on the usual scale.
        if (std::holds_alternative<std::monostate>(value.value) && CString(name) == "LTSCALE")
            value = {40, 1.0};
        // A point's size below 0 is a share of the view's height.
        if (std::holds_alternative<double>(value.value) && !(CString(name) == "PDSIZE" && value.AsReal() < 0)) {
            value.value = ScaledLength(value.AsReal(), factor);
        } else if (std::holds_alternative<AcGePoint3d>(value.value)) {
            const AcGePoint3d point = value.AsPoint();
            value.value = AcGePoint3d(ScaledLength(point.x, factor), ScaledLength(point.y, factor),
                                      ScaledLength(point.z, factor));
        } else {
            continue;
        }
        drawing.setVariable(name, value);
    }
}

void ScaleTextStyles(const AcDbDatabase& drawing, double factor) {
    for (const AcDbObjectId id : drawing.textStyleTable().ids()) {
        if (const double size = Peek<AcDbTextStyleTableRecord>(id)->textSize(); size > 0)
            OpenForWrite<AcDbTextStyleTableRecord>(id)->setTextSize(size * factor);
    }
}

// What cannot be scaled itself is shown scaled through one reference at the origin.
void ScaleThroughBlock(AcDbDatabase& drawing, const AcDbObjectIdArray& ids, double factor) {
    const AcDbObjectId block = drawing.blockTable().add(std::make_unique<AcDbBlockTableRecord>("*U"));
    drawing.deepCloneObjects(ids, block);
    for (const AcDbObjectId id : ids)
        Opened<AcDbEntity>(id, AcDb::kForWriteOnAnyLayer)->erase();
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(), block);
    reference->setScaleFactors({factor, factor, factor});
    reference->setLayer("0");
    drawing.appendToModelSpace(std::move(reference));
}

}  // namespace

const LengthUnit* LengthUnitOfCode(int code) {
    const auto* found = std::ranges::find(kUnits, code, &LengthUnit::code);
    return found == std::end(kUnits) ? nullptr : found;
}

const LengthUnit* UnitOfDrawing(const AcDbDatabase& drawing) {
    const resbuf& value = drawing.variable("INSUNITS");
    // A new drawing, which no file gave, is saved in millimetres.
    return LengthUnitOfCode(std::holds_alternative<int>(value.value) ? value.AsInt()
                            : drawing.source()                       ? 0
                                                                     : kMillimetreUnit);
}

double UnitRatio(const AcDbDatabase& from, const AcDbDatabase& to) {
    const LengthUnit *source = UnitOfDrawing(from), *target = UnitOfDrawing(to);
    return source && target && source != target ? source->millimetres / target->millimetres : 1;
}

int ScaleDrawing(AcDbDatabase& drawing, double factor) {
    const AcGeMatrix3d scaling = AcGeMatrix3d::scaling(factor);
    AcDbObjectIdArray unscaled;
    for (const AcDbObjectId id : Peek<AcDbBlockTableRecord>(drawing.modelSpaceId())->entityIds()) {
        if (auto entity = Opened<AcDbEntity>(id, AcDb::kForWriteOnAnyLayer);
            entity && entity->transformBy(scaling) != Acad::eOk)
            unscaled.push_back(id);
    }
    if (!unscaled.empty())
        ScaleThroughBlock(drawing, unscaled, factor);
    ScaleVariables(drawing, factor);
    ScaleTextStyles(drawing, factor);
    return static_cast<int>(unscaled.size());
}

int ConvertToMillimetres(AcDbDatabase& drawing) {
    const LengthUnit* unit = UnitOfDrawing(drawing);
    if (!unit || unit->code == kMillimetreUnit)
        return 0;
    const int throughBlock = ScaleDrawing(drawing, unit->millimetres);
    drawing.setVariable("INSUNITS", {70, kMillimetreUnit});
    return throughBlock;
}
