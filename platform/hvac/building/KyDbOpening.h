#pragma once

#include "platform/drawing/KyDbEntity.h"

// The numbers are stored in drawings.
enum class OpeningKind { Door = 0, Window = 1, Hole = 2, ArcWindow = 3, BayWindow = 4, DoorAndWindow = 6 };

// A window or a door. Its position is its centre, on the centre line of its wall; its width lies along its rotation.
class KyDbOpening : public KyDbEntity {
    DB_CLASS(KyDbOpening)

    static constexpr char kDxfName[] = "PELK_OPENING";

    KyDbOpening(OpeningKind kind = OpeningKind::Window, const AcGePoint3d& position = {}, double rotation = 0,
                double width = 0, AcDbObjectId wall = {})
        : m_kind(kind), m_position(position), m_rotation(rotation), m_width(width), m_wall(wall) {}

    OpeningKind GetKind() const { return m_kind; }
    const AcGePoint3d& GetPosition() const { return m_position; }
    double GetRotation() const { return m_rotation; }
    double GetWallWidth() const;  // 0 without a wall

    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

private:
    OpeningKind m_kind;
    AcGePoint3d m_position;
    double m_rotation;
    double m_width;
    AcDbObjectId m_wall;
};
