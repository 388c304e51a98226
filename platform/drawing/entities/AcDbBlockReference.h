/*
 * Holds a block's id together with the values that place it: position, rotation, scales, normal
 * and an optional grid. The geometry stays in the block and is looked up through the id when the
 * reference is drawn or exploded, while the attributes belong to the reference itself.
 */
#pragma once

#include "platform/drawing/entities/Texts.h"

class AcDbBlockReference : public AcDbEntity {
    DB_CLASS(AcDbBlockReference)

    // A reference that repeats its block in columns and rows.
    struct Grid {
        // Counts are stored as given and limited only when the placements are worked out. Spacings
        // are lengths in the reference's own plane, along its rotated axes and not multiplied by
        // its scales.
        int columns = 1, rows = 1;
        double columnSpacing = 0, rowSpacing = 0;
    };

    AcDbBlockReference(const AcGePoint3d& position = {}, AcDbObjectId block = {})
        : m_position(position), m_block(block) {}

    AcDbObjectId blockTableRecord() const { return m_block; }
    void setBlockTableRecord(AcDbObjectId block) { Set(m_block, block); }
    CString blockName() const;
    const AcGePoint3d& position() const { return m_position; }  // in world coordinates
    void setPosition(const AcGePoint3d& point) { Set(m_position, point); }
    double rotation() const { return m_rotation; }
    void setRotation(double radians) { Set(m_rotation, radians); }
    const AcGeVector3d& scaleFactors() const { return m_scale; }
    void setScaleFactors(const AcGeVector3d& scale) { Set(m_scale, scale); }
    const AcGeVector3d& normal() const { return m_normal; }
    void setNormal(const AcGeVector3d& normal) { Set(m_normal, normal); }
    const Grid& grid() const { return m_grid; }
    void setGrid(const Grid& grid) { Set(m_grid, grid); }
    // From the block's coordinates, its origin included.
    AcGeMatrix3d blockTransform() const;

    // Placed in world coordinates and drawn once, not once per grid cell; whatever moves the
    // reference has to move them too, as transformBy does.
    const std::vector<AcDbAttribute>& attributes() const { return m_attributes; }
    void setAttributes(std::vector<AcDbAttribute> attributes) { Set(m_attributes, std::move(attributes)); }

    void worldDraw(AcGiWorldDraw& draw) const override;
    // Mirroring gives a negative X scale and keeps the normal.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    // One level down. What unequal scales would distort comes as polylines.
    Acad::ErrorStatus explode(EntityList& parts) const override;
    void getOsnapPoints(std::vector<SnapPoint>& points) const override;
    std::optional<resbuf> filterValue(int groupCode) const override;
    // After a copy into another block or drawing the id must name the block there.
    void remapIds(const IdMapper& map) override { m_block = map(m_block); }

private:
    AcGePoint3d m_position;
    AcDbObjectId m_block;
    // In radians, measured in the plane of m_normal.
    double m_rotation = 0;
    AcGeVector3d m_scale{1, 1, 1};
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    Grid m_grid;
    std::vector<AcDbAttribute> m_attributes;
};
