/*
 * Merges two versions of a record: what the model writes, and the source tags that the model does
 * not know. The constructor cuts the source body into subclasses and writes the head; callers then
 * name their own codes with Replaces, open each part with Subclass and write their values, while
 * unreplaced source tags are slipped in around them. Finish flushes what still waits and ends with
 * the XData, so it has to be the last call for the record.
 */
#include "platform/dxf/write/RecordWriter.h"

#include <algorithm>
#include <utility>

namespace dxf {

RecordWriter::RecordWriter(SaveContext& context, std::string& out, RecordKind kind, const Head& head)
    : TagWriter(out, context.dialect()), m_context(context), m_head(head) {
    if (head.source) {
        m_source.Parse(*head.source, kind);
        const TagList body = m_source.Body();
        // Each round takes one marker and the tags up to the next one. Tags ahead of the first
        // marker form a piece with an empty name, which for an R12 record is the entire body. The
        // spans point into m_source, which must not be parsed again.
        for (auto first = body.begin(); first != body.end();) {
            const std::string_view name = first->code == kSubclass ? (first++)->Word() : "";
            const auto last = std::ranges::find(first, body.end(), kSubclass, &Tag::code);
            m_subclasses.push_back({name, {std::exchange(first, last), last}});
        }
    }
    Raw(kType, head.type);
    if (!head.tableName.empty())
        Raw(kName, head.tableName);
    // In a DIMSTYLE, code 5 names an arrow block, so the handle needs another code.
    Handle(head.type == "DIMSTYLE" ? kDimStyleHandle : kHandle, head.handle);
    Links();
    Handle(kOwner, head.owner);
}

void RecordWriter::Links() {
    std::vector<AcDbHandle> reactors;
    AcDbHandle dictionary = 0;
    if (IsOriginal()) {
        for (const Tag& tag : m_source.Groups())
            Keep(tag);
    }
    // An object in a database knows its present links. Otherwise the links of the source are
    // taken, but not for a clone, which would claim those of the object it was copied from.
    if (m_head.object && m_head.object->database()) {
        for (const AcDbObjectId id : m_head.object->persistentReactors())
            reactors.push_back(m_context.HandleOf(id));
        dictionary = m_context.HandleOf(m_head.object->extensionDictionary());
    } else if (IsOriginal()) {
        reactors = m_source.Reactors();
        dictionary = m_source.ExtensionDictionary();
    }

    // HandleOf gives 0 for what is not saved, so both tests are needed before the group is opened;
    // an empty group is not written.
    std::erase_if(reactors, [this](AcDbHandle handle) { return !handle || m_context.IsGone(handle); });
    if (!reactors.empty()) {
        Raw(kGroup, kReactorsGroup);
        for (const AcDbHandle reactor : reactors)
            Handle(kOwner, reactor);
        Raw(kGroup, "}");
    }
    if (m_head.newDictionary || (dictionary && !m_context.IsGone(dictionary)))
        Raw(kGroup, kDictionaryGroup)
            .Handle(kHardOwned, m_head.newDictionary ? m_head.newDictionary : dictionary)
            .Raw(kGroup, "}");
}

void RecordWriter::Traits(const EntityTraits& traits, bool onPaper) {
    const AcDbDatabase& database = m_context.database();
    Raw(kSubclass, "AcDbEntity").IntUnless(0, 67, onPaper);
    Text(kLayer, traits.layer.IsEmpty() ? "0" : m_context.Use(database.layerTable(), traits.layer));
    if (!traits.linetype.IsEmpty())
        Text(6, m_context.Use(database.linetypeTable(), traits.linetype));
    IntUnless(kColorByLayer, 62, traits.colorIndex);
    if (dialect().HasCode(370))
        IntUnless(kLineWeightByLayer, 370, traits.lineWeight);
    RealUnless(1, 48, traits.linetypeScale).IntUnless(0, 60, !traits.visible);
    if (dialect().HasCode(420))
        IntUnless(kNoTrueColor, 420, traits.trueColor);

    Replaces({67, kLayer, 6, 62, 370, 48, 60, 420});
    for (const Tag& tag : m_source.Traits()) {
        const bool isColorName = tag.code == 430;
        // A colour name belongs to a true colour, and goes when the entity no longer has one.
        if (!IsReplaced(tag.code) && !(isColorName && traits.trueColor == kNoTrueColor))
            Keep(tag);
    }
    // Without this reset, body tags that share these codes, such as 48 or 60, would be dropped
    // later.
    Replaces({});
}

bool RecordWriter::IsReplaced(int code) const {
    // Replacing 10 also covers 20 and 30, while 40 stands for itself alone.
    return std::ranges::any_of(m_replaced, [code](int replaced) {
        return code == replaced ||
               (TypeOfCode(replaced) == ValueType::Point && (code == replaced + kToY || code == replaced + kToZ));
    });
}

bool RecordWriter::IsDangling(const Tag& tag) const {
    // Handles of another file mean nothing here, so all pointers of such a source count as
    // dangling.
    return TypeOfCode(tag.code) == ValueType::Pointer &&
           (m_head.source->file != &m_context.file() || m_context.IsGone(tag.Handle()));
}

void RecordWriter::Keep(const Tag& tag) {
    const Dialect& from = m_head.source->file->dialect;
    // Tags from an older or equal version pass; those from a newer one need a code that the target
    // version knows.
    if (IsDangling(tag) || !(from.version <= dialect().version || dialect().HasCode(tag.code)))
        return;
    if (std::ranges::find(m_scaledCodes, tag.code) != m_scaledCodes.end())
        Real(tag.code, tag.Real() * m_scale);
    else
        Copy(tag, from);
}

void RecordWriter::KeepUnreplaced(std::span<const Tag> tags) {
    for (const Tag& tag : tags) {
        if (!IsReplaced(tag.code))
            Keep(tag);
    }
}

// Kept tags that stood before all of ours come first again, and the others last. Those of a source without markers
// go into the first subclass.
RecordWriter& RecordWriter::Subclass(std::string_view name) {
    // These still belong to the subclass before, so they must go out ahead of the new marker. They
    // are filtered by the codes in force now.
    for (const auto tags : std::exchange(m_trailing, {}))
        KeepUnreplaced(tags);
    Raw(kSubclass, name);
    const bool isFirst = !std::exchange(m_inBody, true);
    for (SourceSubclass& subclass : m_subclasses) {
        if (subclass.written || !(subclass.name == name || (isFirst && subclass.name.empty())))
            continue;
        subclass.written = true;
        // With 10 replaced and a source of 39, 10, 20, 30, 210, the 39 is written at once. The
        // rest waits, so that the caller's point comes next and 210 follows it.
        const auto ours = std::ranges::find_if(subclass.tags, [this](const Tag& tag) { return IsReplaced(tag.code); });
        KeepUnreplaced({subclass.tags.begin(), ours});
        m_trailing.emplace_back(ours, subclass.tags.end());
        // One named piece for each call: a second one of the same name, as AcDbText has in a TEXT,
        // is left for the next call.
        if (!subclass.name.empty())
            break;
    }
    return *this;
}

void RecordWriter::CloseSubclasses() {
    for (const auto tags : std::exchange(m_trailing, {}))
        KeepUnreplaced(tags);
    // A body whose markers were written with Raw, as CopyBody does, never opened a subclass; going
    // on would write its tags twice. It also makes a second call, from Finish after KeepEmbedded,
    // do nothing.
    if (!std::exchange(m_inBody, false))
        return;
    for (const SourceSubclass& subclass : m_subclasses) {
        if (subclass.written ||
            std::ranges::all_of(subclass.tags, [this](const Tag& tag) { return IsReplaced(tag.code); }))
            continue;
        Raw(kSubclass, subclass.name);
        KeepUnreplaced(subclass.tags);
    }
}

void RecordWriter::KeepEmbedded(const AcGePoint3d& first, const AcGePoint3d& second) {
    CloseSubclasses();
    if (dialect().version < kR2018)
        return;
    // The y and z tags of both points are skipped, because Point writes them along with the x.
    Replaces({10, 11});
    for (const Tag& tag : m_source.Embedded()) {
        if (tag.code == 10 || tag.code == 11)
            Point(tag.code, tag.code == 10 ? first : second);
        else if (!IsReplaced(tag.code))
            Keep(tag);
    }
}

void RecordWriter::XData(const ResBufList& items) {
    for (const resbuf& item : items) {
        if (item.restype == AcDb::kDxfRegAppName)
            m_context.Use(m_context.database().regAppTable(), item.AsText());
        if (item.restype >= AcDb::kDxfXdAsciiString)
            Value(item);
    }
}

void RecordWriter::Finish(const ResBufList& moreXData) {
    CloseSubclasses();
    // The object's XData wins even when it is empty, so data that was removed does not come back
    // from the source.
    XData(m_head.object ? m_head.object->xData() : m_source.XData().Values());
    XData(moreXData);
}

}  // namespace dxf
