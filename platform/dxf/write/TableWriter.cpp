/*
 * Builds the symbol tables of the file, with entries from the model where it has a table and from
 * the source records otherwise. The constructor fills the standard tables and those special to the
 * source file, AddBlock adds the block records, and Write puts out everything. Entries are first
 * gathered as text in their table, because the head before them holds their count, and because
 * writing an entry may call for further names. An entry that has not changed is taken over as its
 * source text.
 */
#include "platform/dxf/write/TableWriter.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/dxf/tags/Flags.h"
#include "platform/dxf/write/ProxyWriter.h"

namespace dxf {
namespace {

// What every entry starts with.
void Begin(RecordWriter& out, std::string_view subclass, const AcDbSymbolTableRecord& entry, int flags) {
    // Written with Raw, so that the next marker counts as the first subclass and takes in the tags
    // of a source without markers.
    out.Raw(kSubclass, "AcDbSymbolTableRecord");
    out.Subclass(subclass).Text(kName, entry.getName()).Int(kFlags, flags);
}

void WriteLayer(RecordWriter& out, const AcDbLayerTableRecord& layer) {
    SaveContext& context = out.context();
    // Bits other than frozen and locked are not in the model and come from the source.
    const int otherFlags = out.SourceBody().Int(kFlags) & ~(kLayerFrozen | kLayerLocked);
    // The pointer is good just for the layer it was read from; a copy gets the plot style of this
    // save.
    const Tag* plotStyle = out.IsOriginal() ? out.SourceBody().Find(390) : nullptr;
    out.Replaces({kName, kFlags, 62, 420, 6, 290, 370, 390});
    Begin(out, "AcDbLayerTableRecord", layer,
          otherFlags | layer.isFrozen() * kLayerFrozen | layer.isLocked() * kLayerLocked);
    // A negative colour means that the layer is off: colour 3 becomes -3.
    out.Int(62, layer.isOff() ? -layer.colorIndex() : layer.colorIndex());
    if (out.dialect().HasCode(420))
        out.IntUnless(kNoTrueColor, 420, layer.trueColor());
    out.Text(6, layer.linetype().IsEmpty() ? "Continuous"
                                           : context.Use(context.database().linetypeTable(), layer.linetype()));
    if (out.dialect().version >= kR2000)
        out.IntUnless(1, 290, layer.isPlottable())
            .Int(370, layer.lineWeight())
            .Handle(390, plotStyle ? plotStyle->Handle() : context.plotStyle);
}

void WriteLinetype(RecordWriter& out, const AcDbLinetypeTableRecord& linetype) {
    const std::vector<double>& dashes = linetype.dashes();
    const bool isUnchanged = out.SourceBody().AllReals(49) == dashes;
    // Only the source knows the shapes and texts between the dashes.
    const bool keepsPattern = out.IsOriginal() && out.SourceBody().Has(74) && isUnchanged;
    if (keepsPattern)
        out.Replaces({kName, kFlags, 3});
    else
        out.Replaces({kName, kFlags, 3, 72, 73, 40, 49, 74, 75, 340, 44, 45, 46, 50, 9});
    Begin(out, "AcDbLinetypeTableRecord", linetype, out.SourceBody().Int(kFlags));
    out.Text(3, linetype.comments());
    // The pattern still waits in the RecordWriter and is written by Finish.
    if (keepsPattern)
        return;
    // Gaps are negative but add to the length: 0.5, -0.25 and 0 make 0.75.
    const double length = std::accumulate(dashes.begin(), dashes.end(), 0.0,
                                          [](double sum, double dash) { return sum + std::abs(dash); });
    // With the same dashes, the length that the file stated is kept, and the sum serves if it
    // stated none.
    out.Int(72, 'A').Int(73, std::ssize(dashes)).Real(40, isUnchanged ? out.SourceBody().Real(40, length) : length);
    for (const double dash : dashes)
        out.Real(49, dash).Int(74, 0);
}

void WriteTextStyle(RecordWriter& out, const AcDbTextStyleTableRecord& style) {
    const TagList source = out.SourceBody();
    out.Replaces({kName, kFlags, 40, 41, 50, 71, 42, 3, 4});
    Begin(out, "AcDbTextStyleTableRecord", style, source.Int(kFlags));
    out.Real(40, style.textSize()).Real(41, style.xScale()).Angle(50, style.obliquingAngle());
    // The model does not hold these two values; without a source, the flags are 0 and the last
    // height used is 2.5.
    out.Int(71, source.Int(71))
        .Real(42, source.Real(42, 2.5))
        .Text(3, style.fileName())
        .Text(4, style.bigFontFileName());
}

// The variables of the style are not touched here: they reach the file as kept source tags, apart
// from the name, the flags and, from R2000 on, the arrow names.
void WriteDimStyle(RecordWriter& out, const AcDbSymbolTableRecord& style) {
    // Before R2000 the three arrow blocks go by name.
    constexpr std::pair<int, int> kArrowCodes[] = {{5, 342}, {6, 343}, {7, 344}};
    const bool byName = out.dialect().version < kR2000;
    if (byName)
        out.Replaces({kName, kFlags});
    else
        out.Replaces({kName, kFlags, 5, 6, 7});
    Begin(out, "AcDbDimStyleTableRecord", style, out.SourceBody().Int(kFlags));
    for (const auto& [nameCode, handleCode] : kArrowCodes) {
        const AcDbSymbolTable& blocks = out.context().database().blockTable();
        const CString name = out.SourceBody().Text(nameCode);
        // The standard arrows may be stored without their underscore, so DOT also finds the block
        // _DOT. A name that finds no block gets no handle, and its name tag is dropped as well.
        const AcDbObjectId block = blocks.has(name) ? blocks.getAt(name) : blocks.getAt("_" + name);
        if (!byName && !name.IsEmpty() && block)
            out.Handle(handleCode, block.handle());
    }
}

// A layout made during this save wins over the one in the source. A copied block gets 0, since the
// source's layout belongs to the block it was copied from.
void WriteBlockRecord(RecordWriter& out, const AcDbBlockTableRecord& block) {
    const auto& layouts = out.context().addedLayouts;
    const Tag* layout = out.IsOriginal() ? out.SourceBody().Find(340) : nullptr;
    out.Replaces({kName, 340});
    out.Raw(kSubclass, "AcDbSymbolTableRecord");
    out.Subclass("AcDbBlockTableRecord").Text(kName, block.getName());
    if (const auto added = layouts.find(block.objectId()); added != layouts.end())
        out.Handle(340, added->second);
    else if (out.dialect().version >= kR2000)
        out.Handle(340, layout ? layout->Handle() : 0);
}

void WriteEntry(RecordWriter& out, const AcDbSymbolTableRecord& entry) {
    if (const auto* layer = AcDbLayerTableRecord::cast(&entry))
        return WriteLayer(out, *layer);
    if (const auto* linetype = AcDbLinetypeTableRecord::cast(&entry))
        return WriteLinetype(out, *linetype);
    if (const auto* style = AcDbTextStyleTableRecord::cast(&entry))
        return WriteTextStyle(out, *style);
    if (const auto* block = AcDbBlockTableRecord::cast(&entry))
        return WriteBlockRecord(out, *block);
    if (AcDbDimStyleTableRecord::cast(&entry))
        return WriteDimStyle(out, entry);
    // What none of the casts recognised is taken for a registered application, so a new kind of
    // table needs its own branch above.
    out.Replaces({kName, kFlags});
    Begin(out, "AcDbRegAppTableRecord", entry, out.SourceBody().Int(kFlags));
}

// What a view, a viewport or a UCS of model space has in lengths: centre, target, snap and grid, height and width,
// clipping, the origin and elevation of its UCS.
std::vector<int> ViewLengthCodes(const Record& entry) {
    constexpr int kOfPaperSpace = 1;
    if (entry.type == "VPORT")
        return {12, 22, 13, 23, 14, 24, 15, 25, 17, 27, 37, 40, 43, 44, 110, 120, 130, 146};
    // Views of paper space keep their lengths, as the scale applies to model space.
    if (entry.type == "VIEW" && !(RecordTags(entry, RecordKind::Object).Body().Int(kFlags) & kOfPaperSpace))
        return {10, 20, 12, 22, 32, 40, 41, 43, 44, 110, 120, 130, 146};
    if (entry.type == "UCS")
        return {10, 20, 30, 13, 23, 33, 146};
    return {};
}

}  // namespace

TableWriter::TableWriter(SaveContext& context) : m_context(context) {
    const AcDbDatabase& database = context.database();
    // The order counts: VPORT must be at the front for the test below, and BLOCK_RECORD is added
    // last because AddBlock uses the back. A null table means that the model has none and the
    // source entries are kept.
    const std::pair<std::string_view, const AcDbSymbolTable*> standard[] = {{"VPORT", nullptr},
                                                                            {"LTYPE", &database.linetypeTable()},
                                                                            {"LAYER", &database.layerTable()},
                                                                            {"STYLE", &database.textStyleTable()},
                                                                            {"VIEW", nullptr},
                                                                            {"UCS", nullptr},
                                                                            {"APPID", &database.regAppTable()},
                                                                            {"DIMSTYLE", &database.dimStyleTable()}};
    for (const auto& [name, records] : standard) {
        Table& table = AddTable(name, records);
        for (const AcDbObjectId id : records ? records->ids() : AcDbObjectIdArray())
            AddEntry(table, *Peek<AcDbSymbolTableRecord>(id), id.handle());
    }
    if (m_tables.front().count == 0)
        AddActiveView(m_tables.front());
    for (const auto& [name, source] : context.file().tables) {
        // The tables already added are skipped, and so is BLOCK_RECORD, which follows below.
        if (!name.empty() && name != "BLOCK_RECORD" &&
            std::ranges::find(m_tables, name, &Table::name) == m_tables.end())
            AddTable(name, nullptr);
    }
    // Starts without entries; they come through AddBlock as the blocks are written.
    AddTable("BLOCK_RECORD", &database.blockTable());
}

TableWriter::Table& TableWriter::AddTable(std::string_view name, const AcDbSymbolTable* records) {
    static const SourceFile::Table none;
    const auto found = m_context.file().tables.find(name);
    const SourceFile::Table& source = found == m_context.file().tables.end() ? none : found->second;
    m_tables.push_back({name, records, source.head, source.head ? source.head->handle : m_context.NewHandle()});
    // Where the model has the table, the source entries are not copied, or erased ones would
    // return and the others would appear twice.
    for (const Record* entry : records ? none.entries : source.entries)
        KeepEntry(m_tables.back(), *entry);
    return m_tables.back();
}

void TableWriter::AddBlock(const AcDbBlockTableRecord& block, AcDbHandle handle) {
    AddEntry(m_tables.back(), block, handle);
}

void TableWriter::AddEntry(Table& table, const AcDbSymbolTableRecord& entry, AcDbHandle handle) {
    ++table.count;
    const Record* source = RecordOf(entry);
    // IsOriginal is false for a null source, so it must be tested before the source is
    // dereferenced. A block with an added layout is written anew even if unchanged, because its
    // text lacks the pointer to that layout.
    if (entry.isAsRead() && m_context.IsOriginal(source, handle) && m_context.IsCurrent(*source) &&
        !m_context.addedLayouts.contains(entry.objectId())) {
        table.entries += source->text;
        return;
    }
    RecordWriter out(m_context, table.entries, RecordKind::Object, {table.name, handle, table.handle, source, &entry});
    WriteEntry(out, entry);
    out.Finish();
}

void TableWriter::KeepEntry(Table& table, const Record& entry) {
    ++table.count;
    const double scale = m_context.unitScale();
    // At scale 1 the list stays empty and the text can be copied whole. At 25.4, the origin of a
    // UCS at x = 2 has to become 50.8, so the entry is taken apart.
    const std::vector<int> lengths = scale == 1 ? std::vector<int>() : ViewLengthCodes(entry);
    if (m_context.IsCurrent(entry) && lengths.empty()) {
        table.entries += entry.text;
        return;
    }
    RecordWriter out(m_context, table.entries, RecordKind::Object, {entry.type, entry.handle, table.handle, &entry});
    // Must come before CopyBody, whose calls to Keep apply the factor.
    out.ScalesKept(lengths, scale);
    CopyBody(out);
    out.Finish();
}

// Another program then opens with the whole drawing in view.
void TableWriter::AddActiveView(Table& table) {
    constexpr double kAspect = 1.6, kMargin = 1.1, kEmptyHeight = 30000, kLens = 50;
    const AcDbExtents extents = m_context.database().extents();
    // The height must also let the width fit: extents of 320 by 100 need max(100, 320 / 1.6 = 200)
    // * 1.1 = 220, which shows a width of 352.
    const double height = std::max(extents.size().y, extents.size().x / kAspect) * kMargin;
    ++table.count;
    RecordWriter out(m_context, table.entries, RecordKind::Object, {table.name, m_context.NewHandle(), table.handle});
    out.Raw(kSubclass, "AcDbSymbolTableRecord")
        .Raw(kSubclass, "AcDbViewportTableRecord")
        .Raw(kName, "*Active")
        .Int(kFlags, 0);
    // The corners 0,0 and 1,1 make the viewport fill the window.
    out.Point2d(10, {})
        .Point2d(11, {1, 1})
        .Point2d(12, extents.center())
        .Point2d(13, {})
        .Point2d(14, {10, 10})
        .Point2d(15, {10, 10});
    out.Vector(16, AcGeVector3d::kZAxis)
        .Point(17, {})
        .Real(40, height > 0 ? height : kEmptyHeight)
        .Real(41, kAspect)
        .Real(42, kLens);
    out.Real(43, 0)
        .Real(44, 0)
        .Real(50, 0)
        .Real(51, 0)
        .Int(71, 0)
        .Int(72, 1000)
        .Int(73, 1)
        .Int(74, 3)
        .Int(75, 0)
        .Int(76, 0)
        .Int(77, 0)
        .Int(78, 0);
}

void TableWriter::Write(std::string& text) {
    for (Table& table : m_tables) {
        // Names that were used up to this point get their entries now, before the count is
        // written. The exchange empties the list, so nothing is added twice. Tables without a
        // model have a null key, under which nothing is added.
        for (const auto& [entry, handle] : std::exchange(m_context.addedTableEntries[table.records], {}))
            AddEntry(table, *entry, handle);
        RecordWriter out(
            m_context, text, RecordKind::Object,
            {.type = "TABLE", .handle = table.handle, .owner = 0, .source = table.source, .tableName = table.name});
        out.Raw(kSubclass, "AcDbSymbolTable").Int(kFlags, table.count);
        if (table.name == "DIMSTYLE" && out.dialect().version >= kR2000)
            out.Raw(kSubclass, "AcDbDimStyleTable");
        // Ends the head with its own XData, so it must come before the entries are appended.
        out.Finish();
        text += table.entries;
        // The writer and the entries share one buffer, so this lands behind the last entry.
        out.Raw(kType, "ENDTAB");
    }
}

}  // namespace dxf
