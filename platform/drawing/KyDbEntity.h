#pragma once

#include "platform/drawing/AcDbCurve.h"
#include "platform/drawing/FieldTable.h"

// The base of the custom entities and of drag previews. A derived class gives its fields, its picture and its
// transformBy; painting, picking, undo and the DXF form follow from those. A class with a DXF name (DB_DEFINE_CLASS)
// is saved and read again; a preview uses DB_CLASS with DB_DEFINE_BASE_CLASS. One without a course has an empty path.
class KyDbEntity : public AcDbCurve {
    DB_BASE_CLASS(KyDbEntity)

    // What a double click calls, with the entity open for read.
    using EditMethod = void (*)(KyDbEntity*);

    // Declares the fields that are saved; see FieldTable. It is no change: it asks for no write access.
    virtual void VisitFields(FieldTable& fields);
    // Called after reading has set the fields. False for values that make no entity of this class.
    virtual bool OnFieldsRead() { return true; }

    // Appends the picture in plan, as standard or custom entities in world coordinates. A part without a layer
    // takes this entity's, and its other traits where it has none of its own.
    virtual void Explode2d(EntityList& parts) const = 0;

    virtual EditMethod GetEditMethod() const { return nullptr; }

    // The points at which a selected entity shows grips, and the command that a click on one starts (or none).
    virtual AcGePoint3dArray GetGripPoints() const { return {}; }
    virtual CString OnGripClicked(int /*index*/) const { return {}; }

    // Named texts that modules keep on the entity.
    void SetFieldsValue(const CString& name, const CString& value);
    std::optional<CString> GetFieldsValue(const CString& name) const;

    CurvePath path() const override { return {}; }
    void worldDraw(AcGiWorldDraw& draw) const override;
    // The picture as standard entities only, each with its traits filled in.
    Acad::ErrorStatus explode(EntityList& parts) const override;
    // The course, or without one the picture.
    std::vector<CurvePath> intersectionPaths() const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eNotApplicable; }
    void remapIds(const IdMapper& map) override;

private:
    std::map<CString, CString> m_namedFields;
};
