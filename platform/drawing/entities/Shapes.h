#pragma once

#include "platform/drawing/AcDbEntity.h"

class AcDbPoint : public AcDbEntity {
    DB_CLASS(AcDbPoint)

    explicit AcDbPoint(const AcGePoint3d& position = {}) : m_position(position) {}

    const AcGePoint3d& position() const { return m_position; }
    void setPosition(const AcGePoint3d& point) { Set(m_position, point); }

    void worldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

private:
    AcGePoint3d m_position;
};

// A filled triangle or quadrilateral.
class AcDbSolid : public AcDbEntity {
    DB_CLASS(AcDbSolid)

    // Three or four corners in world coordinates, in their order around the outline.
    explicit AcDbSolid(AcGePoint3dArray corners = {}) : m_corners(std::move(corners)) {}

    const AcGePoint3dArray& corners() const { return m_corners; }

    void worldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

private:
    AcGePoint3dArray m_corners;
};

// An entity of a kind that we show and keep but do not edit: a hatch, a dimension, a spline.
class AcDbProxyEntity : public AcDbEntity {
    DB_CLASS(AcDbProxyEntity)

    struct Picture {
        virtual ~Picture() = default;
        virtual void Draw(AcGiWorldDraw& draw) const = 0;
    };

    // `block` holds a picture in world coordinates, as a dimension has one.
    explicit AcDbProxyEntity(CString dxfName = {}, std::shared_ptr<const Picture> picture = {}, AcDbObjectId block = {})
        : m_dxfName(std::move(dxfName)), m_picture(std::move(picture)), m_block(block) {}

    const CString& dxfName() const override { return m_dxfName; }
    AcDbObjectId block() const { return m_block; }

    void worldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eNotApplicable; }
    void remapIds(const IdMapper& map) override { m_block = map(m_block); }

private:
    CString m_dxfName;
    std::shared_ptr<const Picture> m_picture;
    AcDbObjectId m_block;
};
