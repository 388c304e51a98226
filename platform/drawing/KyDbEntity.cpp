/*
 * Derives painting, exploding and id remapping from what a derived class supplies: its picture and
 * its fields. Painting and exploding both take the picture through PartsOf, which drops null parts
 * and fills in missing traits. Remapping runs the field declaration with a visitor that changes
 * ids alone, so an id that VisitFields leaves out keeps its old value.
 */
#include "platform/drawing/KyDbEntity.h"

#include "platform/drawing/AcGiWorldDraw.h"

DB_DEFINE_BASE_CLASS(KyDbEntity, AcDbCurve)

namespace {

// Counts reach the empty int overload through the default VisitCount, so vectors keep their
// length.
class IdRemapper : public FieldTable {
public:
    explicit IdRemapper(const AcDbObject::IdMapper& map) : m_map(map) {}

private:
    void Visit(const std::string&, int&) override {}
    void Visit(const std::string&, double&) override {}
    void Visit(const std::string&, CString&) override {}
    void Visit(const std::string&, AcGePoint3d&) override {}
    void Visit(const std::string&, AcDbObjectId& id) override { id = m_map(id); }

    const AcDbObject::IdMapper& m_map;
};

void InheritTraits(AcDbEntity& part, const EntityTraits& whole) {
    EntityTraits traits = part.traits();
    // A part with a layer of its own is left alone, even where its colour or linetype is unset.
    if (!traits.layer.IsEmpty())
        return;
    traits.layer = whole.layer;
    // Index and true colour go as a pair: a part without a layer but with either one set keeps
    // both.
    if (traits.colorIndex == kColorByLayer && traits.trueColor == kNoTrueColor) {
        traits.colorIndex = whole.colorIndex;
        traits.trueColor = whole.trueColor;
    }
    // The scale belongs to the linetype, so a part that inherits the linetype loses its own scale.
    if (traits.linetype.IsEmpty()) {
        traits.linetype = whole.linetype;
        traits.linetypeScale = whole.linetypeScale;
    }
    if (traits.lineWeight == kLineWeightByLayer)
        traits.lineWeight = whole.lineWeight;
    part.setTraits(traits);
}

EntityList PartsOf(const KyDbEntity& entity) {
    EntityList parts;
    entity.Explode2d(parts);
    std::erase(parts, nullptr);
    for (const auto& part : parts)
        InheritTraits(*part, entity.traits());
    return parts;
}

}  // namespace

void KyDbEntity::VisitFields(FieldTable& fields) {
    fields("named", m_namedFields);
}

void KyDbEntity::SetFieldsValue(const CString& name, const CString& value) {
    assertWriteEnabled();
    m_namedFields[name] = value;
}

std::optional<CString> KyDbEntity::GetFieldsValue(const CString& name) const {
    const auto found = m_namedFields.find(name);
    return found == m_namedFields.end() ? std::nullopt : std::optional(found->second);
}

void KyDbEntity::worldDraw(AcGiWorldDraw& draw) const {
    for (const auto& part : PartsOf(*this))
        draw.entity(*part);
}

Acad::ErrorStatus KyDbEntity::explode(EntityList& parts) const {
    for (auto& part : PartsOf(*this)) {
        // PartsOf has already filled in this part's traits, so the recursion hands them down to
        // its own parts.
        if (KyDbEntity::cast(part.get()))
            part->explode(parts);
        else
            parts.push_back(std::move(part));
    }
    return Acad::eOk;
}

std::vector<CurvePath> KyDbEntity::intersectionPaths() const {
    CurvePath course = path();
    return course.IsEmpty() ? AcDbEntity::intersectionPaths() : std::vector{std::move(course)};
}

void KyDbEntity::remapIds(const IdMapper& map) {
    IdRemapper remapper(map);
    VisitFields(remapper);
}
