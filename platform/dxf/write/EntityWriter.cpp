/*
 * Turns one entity into DXF text appended to the place's output. An EntityWriter settles the
 * entity's handle and source record once, then tries its routes in order: the text as read, the
 * types that need several records or copied tags, the bodies that fit one record, and last an
 * INSERT that shows a picture of the entity. Vertices, attributes and SEQEND are followers: they
 * take the entity's handle as their owner and go to the same output, so the head record has to be
 * finished before the first of them begins.
 */
#include "platform/dxf/write/EntityWriter.h"

#include "platform/drawing/Entities.h"
#include "platform/dxf/custom/CustomForm.h"
#include "platform/dxf/read/EntityReader.h"
#include "platform/dxf/write/EntityBodies.h"
#include "platform/dxf/write/ObjectWriter.h"
#include "platform/dxf/write/ProxyWriter.h"

namespace dxf {
namespace {

// What a viewport on paper has in lengths of model space: the centre, snap and grid, target, clipping and height of its
// view, the origin and elevation of its UCS. The first viewport is the sheet's own view, all on paper.
std::vector<int> ModelLengthCodes(const Record& viewport) {
    constexpr int kId = 69;
    if (RecordTags(viewport, RecordKind::Entity).Body().Int(kId) == 1)
        return {};
    return {12, 22, 13, 23, 14, 24, 15, 25, 17, 27, 37, 43, 44, 45, 110, 120, 130, 146};
}

class EntityWriter {
public:
    EntityWriter(SaveContext& context, const EntityPlace& place, const AcDbEntity& entity)
        : m_context(context),
          m_place(place),
          m_entity(entity),
          m_source(RecordOf(entity)),
          m_handle(entity.database() ? entity.handle() : context.NewHandle()) {}

    void Write();

private:
    bool IsOriginal() const { return m_context.IsOriginal(m_source, m_handle); }
    // A viewport still shows the same part of a drawing that was converted to another unit.
    bool IsScaledView() const {
        return m_place.onPaper && m_source && m_source->type == "VIEWPORT" && m_context.unitScale() != 1;
    }
    // Empty without a source, so a size or a loop needs no check, but back() does.
    std::span<const Record> Followers() const { return m_source ? m_source->Followers() : std::span<const Record>(); }
    RecordWriter Begin(std::string_view type, AcDbHandle newDictionary = 0) const;
    RecordWriter BeginFollower(std::string_view type, const Record* source, const AcDbEntity* object = nullptr) const;
    void EndSequence() const;

    bool WriteAsRead() const;
    void WritePolyline(const PolylineCurve& polyline, bool inSpace) const;
    void WriteReference(const AcDbBlockReference& reference) const;
    void WriteProxy(const AcDbProxyEntity& proxy) const;
    void WriteAsPicture() const;

    SaveContext& m_context;
    // Held by reference like the context and the entity, so a writer must not outlive the call
    // that made it.
    const EntityPlace& m_place;
    const AcDbEntity& m_entity;
    const Record* m_source;
    AcDbHandle m_handle;
};

RecordWriter EntityWriter::Begin(std::string_view type, AcDbHandle newDictionary) const {
    RecordWriter out(m_context, m_place.out, RecordKind::Entity,
                     {type, m_handle, m_place.block, m_source, &m_entity, newDictionary});
    out.Traits(m_entity.traits(), m_place.onPaper);
    return out;
}

RecordWriter EntityWriter::BeginFollower(std::string_view type, const Record* source, const AcDbEntity* object) const {
    // Handles must be unique in a drawing, so a follower keeps its old one only while the entity
    // is the original of its record. Any other entity that rests on the same record gets new
    // handles for its followers too.
    const AcDbHandle handle = source && IsOriginal() ? source->handle : m_context.NewHandle();
    RecordWriter out(m_context, m_place.out, RecordKind::Entity, {type, handle, m_handle, source, object});
    EntityTraits traits = object ? object->traits() : ReadTraits(out.SourceTraits());
    // Followers without an object of their own move along when the entity changes layer. If a
    // polyline was read on A and is now on B, its vertices go to B; if it is still on A, each
    // keeps the layer in its own record. A source is one of m_source's followers, so m_source is
    // not null here.
    const bool keepsLayer =
        object || (source && RecordTags(*m_source, RecordKind::Entity).Traits().Text(kLayer) == m_entity.layer());
    if (!keepsLayer || traits.layer.IsEmpty())
        traits.layer = m_entity.layer();
    out.Traits(traits, m_place.onPaper);
    return out;
}

void EntityWriter::EndSequence() const {
    // The old SEQEND is reused if the sequence had one, and with it whatever its record holds;
    // otherwise a new one is made.
    const bool hadEnd = !Followers().empty() && Followers().back().type == "SEQEND";
    BeginFollower("SEQEND", hadEnd ? &Followers().back() : nullptr).Finish();
}

bool EntityWriter::WriteAsRead() const {
    // The old text serves only if nothing it says has changed: not the entity, its handle, its
    // block or the scale of its view. IsOriginal has to stay ahead of the tests that read
    // m_source.
    if (!m_entity.isAsRead() || !IsOriginal() || (m_source->owner && m_source->owner != m_place.block) ||
        (m_source->hasOwnData && KyDbEntity::cast(&m_entity)) || !m_context.IsCurrent(*m_source) || IsScaledView())
        return false;
    // The record's text covers the head alone, so the followers are added in their old order.
    m_place.out += m_source->text;
    for (const Record& follower : Followers())
        m_place.out += follower.text;
    return true;
}

void EntityWriter::Write() {
    if (WriteAsRead())
        return;
    if (const auto* polyline = AcDb2dPolyline::cast(&m_entity))
        return WritePolyline(*polyline, polyline->isInSpace());
    // LWPOLYLINE came with R14. Older versions get the same curve as a POLYLINE with vertices,
    // while from R14 on it falls through to FindBodyForm.
    if (const auto* polyline = AcDbPolyline::cast(&m_entity); polyline && m_context.dialect().version < kR14)
        return WritePolyline(*polyline, false);
    if (const auto* reference = AcDbBlockReference::cast(&m_entity))
        return WriteReference(*reference);
    if (const auto* proxy = AcDbProxyEntity::cast(&m_entity))
        return WriteProxy(*proxy);
    const BodyForm* form = FindBodyForm(m_entity);
    if (!form)
        return WriteAsPicture();
    RecordWriter out = Begin(form->type);
    form->write(out, m_entity);
    out.Finish();
}

void EntityWriter::WritePolyline(const PolylineCurve& polyline, bool inSpace) const {
    RecordWriter out = Begin("POLYLINE");
    WritePolylineHead(out, polyline, inSpace);
    out.Finish();
    // The vertices' own records still fit as long as none was added or removed.
    const bool sameVertices =
        Followers().size() == polyline.vertices().size() + 1 && Followers().back().type == "SEQEND";
    // Four vertices match five followers, the last a SEQEND, and vertex i then takes record i.
    // With any other count, each vertex gets a new handle and the polyline's layer.
    for (size_t i = 0; i < polyline.vertices().size(); ++i) {
        RecordWriter vertex = BeginFollower("VERTEX", sameVertices ? &Followers()[i] : nullptr);
        WriteVertex(vertex, polyline.vertices()[i], inSpace);
        vertex.Finish();
    }
    EndSequence();
}

void EntityWriter::WriteReference(const AcDbBlockReference& reference) const {
    const CString name = m_context.UseBlock(reference.blockTableRecord());
    RecordWriter out = Begin("INSERT");
    // Without a block in this drawing, its parts are all that can be shown.
    if (name.IsEmpty())
        WriteInsert(out, AcDbBlockReference(), m_context.AddPicture(reference));
    else
        WriteInsert(out, reference, name);
    out.Finish();
    // SEQEND is due only after attributes, and an INSERT of a picture is written without them.
    if (name.IsEmpty() || reference.attributes().empty())
        return;

    // Marks the first follower not yet passed, so that no record, and no handle, serves two
    // attributes. If attributes come from followers 0, 1 and 0 again, the third is written as new.
    // The function objects are used because they order even pointers into different arrays, which
    // the plain operators don't promise.
    const Record* unused = Followers().data();
    for (const AcDbAttribute& attribute : reference.attributes()) {
        const Record* source = RecordOf(attribute);
        const bool isOurs = source && std::greater_equal<>()(source, unused) &&
                            std::less<>()(source, Followers().data() + Followers().size());
        if (isOurs)
            unused = source + 1;
        RecordWriter follower = BeginFollower("ATTRIB", isOurs ? source : nullptr, &attribute);
        WriteAttribute(follower, attribute);
        follower.Finish();
    }
    EndSequence();
}

void EntityWriter::WriteProxy(const AcDbProxyEntity& proxy) const {
    // Both the type and the body come from the source record, so there is nothing to write without
    // it.
    if (!m_source)
        return;
    RecordWriter out = Begin(m_source->type);
    if (IsScaledView())
        out.ScalesKept(ModelLengthCodes(*m_source), m_context.unitScale());
    CopyBody(out, m_context.UseBlock(proxy.block()));
    out.Finish();
    for (const Record& follower : Followers()) {
        // The old SEQEND is not copied like the others; EndSequence writes it below for a
        // POLYLINE.
        if (follower.type == "SEQEND")
            break;
        RecordWriter vertex = BeginFollower(follower.type, &follower);
        CopyBody(vertex);
        vertex.Finish();
    }
    if (m_source->type == "POLYLINE")
        EndSequence();
}

void EntityWriter::WriteAsPicture() const {
    CustomForm form;
    if (const auto* custom = KyDbEntity::cast(&m_entity); custom && !custom->dxfName().IsEmpty())
        form = FormOf(*custom, m_context.dialect(), [this](AcDbObjectId id) { return m_context.HandleOf(id); });
    AcDbHandle newDictionary = 0;
    // This has to come before Begin, because the INSERT's head must name a dictionary made for the
    // overflow. The handle stays 0 if the entity already had an extension dictionary, which then
    // takes the entry.
    if (!form.overflow.empty())
        newDictionary = AddXrecord(m_context, m_entity, m_handle, kOverflowKey, form.overflow);

    RecordWriter out = Begin("INSERT", newDictionary);
    WriteInsert(out, AcDbBlockReference(), m_context.AddPicture(m_entity));
    out.Finish(form.xData);
}

}  // namespace

void WriteEntity(SaveContext& context, const EntityPlace& place, const AcDbEntity& entity) {
    EntityWriter(context, place, entity).Write();
}

}  // namespace dxf
