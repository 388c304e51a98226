#pragma once

#include <cmath>

#include "kernel/containers/KyArray.h"
#include "platform/base/Export.h"
#include "platform/geometry/Tolerance.h"
#include "platform/hvac/core/KyDbPipeEntity.h"

// Ports are given in mm, in the equipment's own frame: unturned, unmirrored, z above its bottom.

struct EquipmentPort {
    CString systemName;
    AcGePoint3d startPoint;
    AcGeVector3d direction = AcGeVector3d::kXAxis;  // of any length
    double minLength = 200;                         // of the pipe or duct that leaves the port
};

struct PipePort : EquipmentPort {
    CString portName;  // only manifolds name their ports
    double diameter = 20;
    double pipeDistance = 0;  // to the pipe of the next port
    double liquidDiameter = 3.175;
    double gasDiameter = 3.175;

    bool IsRefrigerant() const { return systemName.Contains("冷媒"); }

    // A refrigerant port has a liquid and a gas diameter, any other port only a plain one.
    void ClearUnusedDiameters() {
        if (IsRefrigerant())
            diameter = 0;
        else
            liquidDiameter = gasDiameter = 0;
    }
};

struct DuctPort : EquipmentPort {
    SectionShape shape = SectionShape::Rectangular;
    double ductWidth = 500;
    double ductHeight = 500;

    // Whether a port list was changed: names exactly, places and sizes within their tolerances.
    friend bool operator==(const DuctPort& first, const DuctPort& second) {
        const auto near = [](double a, double b) { return std::abs(a - b) <= g_fZero; };
        return first.systemName == second.systemName && first.shape == second.shape &&
               first.startPoint.isEqualTo(second.startPoint) && first.direction.isEqualTo(second.direction) &&
               near(first.minLength, second.minLength) && near(first.ductWidth, second.ductWidth) &&
               near(first.ductHeight, second.ductHeight);
    }
};

// The ports of a block, with the size of the equipment for which they were defined.
struct PortSet {
    KyArray<PipePort> pipePorts;
    KyArray<DuctPort> ductPorts;
    double portLength = 100;
    double portWidth = 100;
    double portHeight = 100;
};

// "矩形", "圆形" or "椭圆形". Any other text is read as rectangular.
TALMIRO_EXPORT CString ShapeName(SectionShape shape);
TALMIRO_EXPORT SectionShape ShapeNamed(const CString& name);
