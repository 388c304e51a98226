/*
 * Turns section shapes into names and back; 椭圆 may stand anywhere in a name, 圆形 must match whole.
 */
#include "kernel/equipment/ports/Ports.h"

CString ShapeName(SectionShape shape) {
    return shape == SectionShape::Round ? "圆形" : shape == SectionShape::Oval ? "椭圆形" : "矩形";
}

SectionShape ShapeNamed(const CString& name) {
    if (name.Contains("椭圆"))
        return SectionShape::Oval;
    return name == ShapeName(SectionShape::Round) ? SectionShape::Round : SectionShape::Rectangular;
}
