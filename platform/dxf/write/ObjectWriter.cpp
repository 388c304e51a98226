/*
 * Writes the objects that are not graphical: those of the database, and those the save itself has
 * to add. Added records gather in addedObjects and their names in addedDictionaryEntries, while
 * the database stays as it is. WriteObjects merges both at the end, so AddStandardObjects and
 * AddXrecord have to run before the dictionaries they add to are written. An object that is
 * unchanged since it was read goes out as its old text; others are built anew by type.
 */
#include "platform/dxf/write/ObjectWriter.h"

#include "platform/dxf/write/ProxyWriter.h"

namespace dxf {
namespace {

using Entries = SaveContext::DictionaryEntries;

constexpr int kHardOwnerFlag = 280;

RecordWriter BeginAdded(SaveContext& context, std::string_view type, AcDbHandle handle, AcDbHandle owner) {
    return {context, context.addedObjects, RecordKind::Object, {type, handle, owner}};
}

void WriteDictionary(RecordWriter& out, const Entries& entries, bool isExtension) {
    // The source's flag counts first, and without one a new extension dictionary owns its entries
    // while other dictionaries do not. Entries under kHardOwned settle it in any case, since
    // before R2000 no flag is written and their code alone tells.
    const bool ownsHard =
        out.SourceBody().Int(kHardOwnerFlag, isExtension && !out.head().source) || out.SourceBody().Has(kHardOwned);
    out.Replaces({3, 350, kHardOwned, kHardOwnerFlag, 281});
    out.Subclass("AcDbDictionary");
    if (out.dialect().version >= kR2000)
        out.IntUnless(0, kHardOwnerFlag, ownsHard).Int(281, out.SourceBody().Int(281, 1));
    for (const auto& [key, handle] : entries)
        out.Text(3, key).Handle(ownsHard ? kHardOwned : 350, handle);
}

void WriteXrecord(RecordWriter& out, const ResBufList& data) {
    out.Raw(kSubclass, "AcDbXrecord");
    if (out.dialect().version >= kR2000)
        out.Int(280, out.SourceBody().Int(280, 1));
    for (const resbuf& item : data)
        out.Value(item);
}

void WriteGroup(RecordWriter& out, const AcDbGroup& group) {
    const auto* dictionary = Peek<AcDbDictionary>(group.ownerId());
    // Whether a group is unnamed shows only in its key, which then starts with an asterisk, as in
    // *A1. A group not found in a dictionary counts as named.
    const bool unnamed = dictionary && dictionary->nameAt(group.objectId()).value_or("").StartsWith("*");
    out.Replaces({300, kFlags, 71, 340});
    out.Subclass("AcDbGroup").Text(300, group.description()).Int(kFlags, unnamed).Int(71, group.isSelectable());
    for (const AcDbObjectId member : group.allEntityIds()) {
        // Members that have no handle in this save are left out, so the group points at nothing
        // that is not there.
        if (const AcDbHandle handle = out.context().HandleOf(member))
            out.Handle(340, handle);
    }
}

Entries EntriesOf(SaveContext& context, const AcDbDictionary& dictionary) {
    // The added entries come first. Looking them up this way leaves an empty list for a dictionary
    // that had none, so WriteObject has to ask contains() before it calls this.
    Entries entries = context.addedDictionaryEntries[dictionary.objectId()];
    for (const auto& [key, id] : dictionary.entries()) {
        if (const AcDbHandle handle = context.HandleOf(id))
            entries.emplace_back(key, handle);
    }
    return entries;
}

void WriteObject(SaveContext& context, std::string& text, const AcDbObject& object) {
    const Record* source = RecordOf(object);
    const bool isOriginal = context.IsOriginal(source, object.handle());
    // A dictionary can be unchanged in the database and still have gained entries in this save.
    // The root, for one, must be written anew once it gets ACAD_LAYOUT, or the new layouts could
    // not be found.
    if (isOriginal && object.isAsRead() && context.IsCurrent(*source) &&
        !context.addedDictionaryEntries.contains(object.objectId())) {
        text += source->text;
        return;
    }
    const std::string type = object.dxfName().ToUtf8();
    const AcDbHandle owner = isOriginal ? source->owner : object.ownerId().handle();
    RecordWriter out(context, text, RecordKind::Object, {type, object.handle(), owner, source, &object});
    // A dictionary is an extension dictionary if its owner is something other than a dictionary.
    // The root has no owner and so is none.
    if (const auto* dictionary = AcDbDictionary::cast(&object))
        WriteDictionary(out, EntriesOf(context, *dictionary),
                        object.ownerId() && !Peek<AcDbDictionary>(object.ownerId()));
    else if (const auto* record = AcDbXrecord::cast(&object))
        WriteXrecord(out, record->rbChain());
    else if (const auto* group = AcDbGroup::cast(&object))
        WriteGroup(out, *group);
    else if (source)
        CopyBody(out);
    out.Finish();
}

// On A3 paper, with the usual values for all that only printing cares about.
void WriteLayout(RecordWriter out, const CString& name, int tab, AcDbHandle block) {
    constexpr int kModelFlag = 1024, kPaperFlags = 688;
    constexpr double kNoExtents = 1e20;
    const AcGePoint3d paper(420, 297);
    out.Raw(kSubclass, "AcDbPlotSettings").Raw(1, "").Raw(2, "none_device").Raw(4, "").Raw(6, "");
    out.Real(40, 0).Real(41, 0).Real(42, 0).Real(43, 0).Real(44, paper.x).Real(45, paper.y);
    out.Real(46, 0).Real(47, 0).Real(48, 0).Real(49, 0).Real(140, 0).Real(141, 0).Real(142, 1).Real(143, 1);
    // Tab 0 is model space and gets 1024 | 688 = 1712; each sheet gets 688.
    out.Int(kFlags, tab == 0 ? kModelFlag | kPaperFlags : kPaperFlags).Int(72, 1).Int(73, 0).Int(74, tab == 0 ? 0 : 5);
    out.Raw(7, "").Int(75, 16).Real(147, 1).Real(148, 0).Real(149, 0);
    out.Raw(kSubclass, "AcDbLayout")
        .Text(1, name)
        .Int(kFlags, 1)
        .Int(71, tab)
        .Point2d(10, {})
        .Point2d(11, paper)
        .Point(12, {});
    // The least corner lies above the greatest, which marks the extents as empty: the first point
    // added would set both.
    out.Point(14, {kNoExtents, kNoExtents, kNoExtents}).Point(15, {-kNoExtents, -kNoExtents, -kNoExtents}).Real(146, 0);
    out.Point(13, {})
        .Vector(16, AcGeVector3d::kXAxis)
        .Vector(17, AcGeVector3d::kYAxis)
        .Int(76, 0)
        .Handle(kOwner, block);
}

Entries AddLayouts(SaveContext& context, AcDbHandle dictionary) {
    Entries entries;
    int sheets = 0;
    for (const AcDbObjectId block : context.database().blockTable().ids()) {
        if (!Peek<AcDbBlockTableRecord>(block)->isLayout())
            continue;
        // Model space is tab 0 wherever it stands in the table, and sheets count from 1 in table
        // order. With model space and two sheets the names are Model, Layout1 and Layout2.
        const int tab = block == context.database().modelSpaceId() ? 0 : ++sheets;
        // These refer into the vector, so they hold only until the next emplace_back, which may
        // move its elements.
        const auto& [name, handle] =
            entries.emplace_back(tab == 0 ? "Model" : Format("Layout%d", tab), context.NewHandle());
        WriteLayout(BeginAdded(context, "LAYOUT", handle, dictionary), name, tab, block.handle());
        context.addedLayouts[block] = handle;
    }
    // The null origin sends WriteClasses to its table of standard classes.
    context.addedTypes.emplace("LAYOUT", nullptr);
    return entries;
}

Entries AddMultilineStyle(SaveContext& context, AcDbHandle dictionary) {
    context.multilineStyle = context.NewHandle();
    RecordWriter out = BeginAdded(context, "MLINESTYLE", context.multilineStyle, dictionary);
    out.Raw(kSubclass, "AcDbMlineStyle").Raw(kName, "Standard").Int(kFlags, 0).Raw(3, "").Int(62, kColorByLayer);
    // The 2 must match the number of elements below, one on each side at half a unit.
    out.Angle(51, kHalfPi).Angle(52, kHalfPi).Int(71, 2);
    for (const double offset : {0.5, -0.5})
        out.Real(49, offset).Int(62, kColorByLayer).Raw(6, "BYLAYER");
    return {{"Standard", context.multilineStyle}};
}

Entries AddPlotStyle(SaveContext& context, AcDbHandle dictionary) {
    context.plotStyle = context.NewHandle();
    BeginAdded(context, "ACDBPLACEHOLDER", context.plotStyle, dictionary);
    // Two types, because the dictionary that holds the placeholder needs a class as well.
    context.addedTypes.insert({{"ACDBDICTIONARYWDFLT", nullptr}, {"ACDBPLACEHOLDER", nullptr}});
    return {{"Normal", context.plotStyle}};
}

}  // namespace

void AddStandardObjects(SaveContext& context) {
    static constexpr char kPlotStyles[] = "ACAD_PLOTSTYLENAME";
    static constexpr char kMultilineStyles[] = "ACAD_MLINESTYLE";
    struct Standard {
        std::string_view key;
        Version since;
        Entries (*fill)(SaveContext&, AcDbHandle dictionary);
    };
    constexpr Standard kStandards[] = {{"ACAD_LAYOUT", kR2000, AddLayouts},
                                       {kMultilineStyles, kR13, AddMultilineStyle},
                                       {kPlotStyles, kR2000, AddPlotStyle}};

    // The database must have its root dictionary by now, as it is used without a check.
    const auto& root = *Peek<AcDbDictionary>(context.database().namedObjectsDictionaryId());
    // Styles that the file already had are not added again, but the context still needs their
    // handles. The default plot style is read from tag 340 of the source record and is 0 if that
    // tag is absent.
    if (const auto* styles = Peek<AcDbObject>(root.getAt(kPlotStyles)); styles && RecordOf(*styles)) {
        const RecordTags tags(*RecordOf(*styles), RecordKind::Object);
        context.plotStyle = tags.Body().Has(340) ? tags.Body().Find(340)->Handle() : 0;
    }
    if (const auto* styles = Peek<AcDbDictionary>(root.getAt(kMultilineStyles)))
        context.multilineStyle = styles->getAt("Standard").handle();
    for (const auto& [key, since, fill] : kStandards) {
        // Saving as R14 can add only the multiline style, as the other two begin with R2000. A key
        // that the root already has is left alone.
        if (context.dialect().version < since || root.getAt(key))
            continue;
        const AcDbHandle handle = context.NewHandle();
        // The fill has to run first: it makes the entries, and for plot styles it also sets
        // context.plotStyle, written below as the default.
        const Entries entries = fill(context, handle);
        const bool hasDefault = key == kPlotStyles;
        RecordWriter out =
            BeginAdded(context, hasDefault ? "ACDBDICTIONARYWDFLT" : "DICTIONARY", handle, root.handle());
        WriteDictionary(out, entries, false);
        if (hasDefault)
            out.Raw(kSubclass, "AcDbDictionaryWithDefault").Handle(340, context.plotStyle);
        // Only noted here; the root takes it up when WriteObjects writes it.
        context.addedDictionaryEntries[root.objectId()].emplace_back(key, handle);
    }
}

// Returns the handle of a dictionary made for the owner, which the caller must name in the owner's
// record, or 0 if the owner already had one.
AcDbHandle AddXrecord(SaveContext& context, const AcDbObject& owner, AcDbHandle ownerHandle, const CString& key,
                      const ResBufList& data) {
    const AcDbHandle existing = context.HandleOf(owner.extensionDictionary());
    const AcDbHandle dictionary = existing ? existing : context.NewHandle();
    const AcDbHandle handle = context.NewHandle();
    RecordWriter record = BeginAdded(context, "XRECORD", handle, dictionary);
    WriteXrecord(record, data);
    if (existing) {
        // The entry is only noted, so it is lost if that dictionary has already been written.
        context.addedDictionaryEntries[owner.extensionDictionary()].emplace_back(key, handle);
        return 0;
    }
    RecordWriter out = BeginAdded(context, "DICTIONARY", dictionary, ownerHandle);
    WriteDictionary(out, {{key, handle}}, true);
    return dictionary;
}

void WriteObjects(SaveContext& context, std::string& out) {
    const AcDbObjectId root = context.database().namedObjectsDictionaryId();
    // DXF expects the root dictionary as the first object of its section, whatever its place among
    // the ids.
    WriteObject(context, out, *Peek<AcDbObject>(root));
    for (const AcDbObjectId id : context.database().allObjectIds()) {
        const AcDbObject& object = *Peek<AcDbObject>(id);
        // Entities and symbol table records belong to other sections, and the root is already out.
        if (id != root && !AcDbEntity::cast(&object) && !AcDbSymbolTableRecord::cast(&object) && !context.IsGone(id))
            WriteObject(context, out, object);
    }
    out += context.addedObjects;
}

}  // namespace dxf
