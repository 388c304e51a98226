/*
 * Describes one connection point of a piece of equipment as a plain value: its place, direction,
 * section and named texts. The equipment keeps a list of these and hands out copies, so a change
 * to a copy does not reach the equipment until it is given back. GetPortPoint of the equipment
 * takes a start point through its placement to the world.
 */
#pragma once

#include "platform/hvac/core/KyDbPipeEntity.h"

enum class PortType { Pipe, Duct };

// A port of a piece of equipment, in the equipment's own frame: its location is the origin, its angle 0, unmirrored.
class KyHvacEquipPortDef {
public:
    const CString& GetPortName() const { return m_name; }
    void SetPortName(const CString& name) { m_name = name; }
    const CString& GetSystemName() const { return m_systemName; }
    void SetSystemName(const CString& name) { m_systemName = name; }
    const CString& GetMaterial() const { return m_material; }
    void SetMaterial(const CString& material) { m_material = material; }
    PortType GetPortType() const { return m_type; }
    // Changes the type alone: the diameter of a pipe and the shape, width and height of a duct are
    // kept side by side, whichever is in use.
    void SetPortType(PortType type) { m_type = type; }

    const AcGePoint3d& GetStartPoint() const { return m_start; }
    void SetStartPoint(const AcGePoint3d& point) { m_start = point; }
    const AcGeVector3d& GetDirection() const { return m_direction; }
    // The vector is kept as given, not brought to unit length.
    void SetDirection(const AcGeVector3d& direction) { m_direction = direction; }
    double GetLength() const { return m_length; }  // the least length of the lead from the port
    void SetLength(double length) { m_length = length; }
    double GetSpacing() const { return m_spacing; }  // to the next pipe
    void SetSpacing(double spacing) { m_spacing = spacing; }

    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double diameter) { m_diameter = diameter; }
    SectionShape GetDuctShape() const { return m_shape; }
    void SetDuctShape(SectionShape shape) { m_shape = shape; }
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }

    // Named texts; a missing one is empty.
    void AddExtendData(const CString& name, const CString& value) { m_extendData[name] = value; }
    CString GetExtendData(const CString& name) const;

    void VisitFields(FieldTable& fields);
    // Compares every member, the named texts included; plain numbers must match exactly, so
    // spacings of 100 and 100.001 make two ports differ.
    bool operator==(const KyHvacEquipPortDef&) const = default;

private:
    CString m_name;
    CString m_systemName;
    CString m_material;
    PortType m_type = PortType::Pipe;
    AcGePoint3d m_start;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
    double m_length = 0;
    double m_spacing = 0;
    double m_diameter = 20;
    SectionShape m_shape = SectionShape::Rectangular;
    double m_width = 0;
    double m_height = 0;
    std::map<CString, CString> m_extendData;
};
