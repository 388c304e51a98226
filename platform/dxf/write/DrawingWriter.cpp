/*
 * Writes a whole drawing as DXF text. The parts share a SaveContext with the queues of blocks and
 * pictures still to write, the new handles and the source file. DrawingWriter empties those queues
 * first, filling the BLOCKS and ENTITIES text and telling the table writer of each block; objects,
 * tables, classes and header follow. The sections are then joined in the order of the file, which
 * differs from the order of their making.
 */
#include "platform/dxf/write/DrawingWriter.h"

#include <algorithm>
#include <utility>

#include "platform/drawing/Entities.h"
#include "platform/dxf/tags/Flags.h"
#include "platform/dxf/write/EntityWriter.h"
#include "platform/dxf/write/HeaderWriter.h"
#include "platform/dxf/write/ObjectWriter.h"
#include "platform/dxf/write/TableWriter.h"

namespace dxf {
namespace {

enum BlockFlag { kAnonymous = 1, kHasAttributes = 2 };

using EntityPointers = std::vector<const AcDbEntity*>;

// Some programs place a text by its start, whatever its alignment.
EntityList PictureOf(const AcDbEntity& entity) {
    EntityList parts;
    entity.explode(parts);
    for (const auto& part : parts) {
        if (AcDbText* text = AcDbText::cast(part.get()))
            text->adjustAlignment();
    }
    return parts;
}

// Serves one save: Write empties the context's queues and moves the section buffers out, so a
// writer is good for one call. The context is borrowed and has to outlive it.
class DrawingWriter {
public:
    explicit DrawingWriter(SaveContext& context) : m_context(context), m_tables(context) {}

    std::string Write();

private:
    void WriteBlocks();
    void WriteBlock(const AcDbBlockTableRecord& block, AcDbHandle handle, const EntityPointers& entities);
    void WriteBlockBegin(const AcDbBlockTableRecord& block, AcDbHandle handle, const Record* source,
                         bool hasAttributes);
    void WriteBlockEnd(const AcDbBlockTableRecord& block, AcDbHandle handle, const Record* source);
    RecordWriter BeginFrame(std::string_view type, const AcDbBlockTableRecord& block, AcDbHandle handle,
                            const Record* source);
    bool KeepFrame(const Record* source, AcDbHandle block);
    void WriteOtherSections(std::string& out) const;

    bool IsPaper(const AcDbBlockTableRecord& block) const {
        return block.isLayout() && block.objectId() != m_context.database().modelSpaceId();
    }

    SaveContext& m_context;
    TableWriter m_tables;
    // Holds the BLOCK and ENDBLK frames even of those blocks whose entities go to m_entities.
    std::string m_blocks;
    std::string m_entities;
    std::deque<EntityList> m_pictureParts;  // a part may wait for a picture of its own
};

// Pictures come last, so that their handles are the highest.
void DrawingWriter::WriteBlocks() {
    // Asks both queues anew on each round, because writing a block may queue more. A picture has
    // its turn when no block waits.
    while (!m_context.blocksToWrite.empty() || !m_context.picturesToWrite.empty()) {
        EntityPointers entities;
        if (!m_context.blocksToWrite.empty()) {
            const auto& block = *Peek<AcDbBlockTableRecord>(m_context.blocksToWrite.front());
            m_context.blocksToWrite.pop_front();
            for (const AcDbObjectId id : block.entityIds())
                entities.push_back(Peek<AcDbEntity>(id));
            WriteBlock(block, block.handle(), entities);
        } else {
            const SaveContext::Picture picture = m_context.picturesToWrite.front();
            m_context.picturesToWrite.pop_front();
            // If the queue has this length again after the block is written, nothing waits for
            // these parts and they are freed. Otherwise a queued picture may point to one of them:
            // with two waiting before and three after, they stay as long as the writer.
            const size_t waiting = m_context.picturesToWrite.size();
            for (const auto& part : m_pictureParts.emplace_back(PictureOf(*picture.entity)))
                entities.push_back(part.get());
            WriteBlock(AcDbBlockTableRecord(picture.name), m_context.NewHandle(), entities);
            if (m_context.picturesToWrite.size() == waiting)
                m_pictureParts.pop_back();
        }
    }
}

void DrawingWriter::WriteBlock(const AcDbBlockTableRecord& block, AcDbHandle handle, const EntityPointers& entities) {
    const auto found = m_context.file().blockOfRecord.find(block.handle());
    const SourceFile::Block* source = found == m_context.file().blockOfRecord.end() ? nullptr : found->second;
    // Entities of model space and of the block named kPaperSpace go to the ENTITIES section; other
    // blocks, further layouts among them, keep theirs between BLOCK and ENDBLK.
    const bool inOwnSection =
        block.objectId() == m_context.database().modelSpaceId() || block.getName().EqualsNoCase(kPaperSpace);
    const EntityPlace place{inOwnSection ? m_entities : m_blocks, handle, IsPaper(block)};
    const auto isDefinition = [](const AcDbEntity* entity) { return AcDbAttributeDefinition::cast(entity) != nullptr; };

    m_tables.AddBlock(block, handle);
    WriteBlockBegin(block, handle, source ? source->begin : nullptr,
                    !inOwnSection && std::ranges::any_of(entities, isDefinition));
    for (const AcDbEntity* entity : entities)
        WriteEntity(m_context, place, *entity);
    WriteBlockEnd(block, handle, source ? source->end : nullptr);
}

// Copies a BLOCK or ENDBLK record as it stood and tells whether it did. It refuses without a
// source, with an owner other than this block, or when the context finds the record no longer
// current; an owner of 0 passes.
bool DrawingWriter::KeepFrame(const Record* source, AcDbHandle block) {
    if (!source || (source->owner && source->owner != block) || !m_context.IsCurrent(*source))
        return false;
    m_blocks += source->text;
    return true;
}

// Starts a frame record under the source's handle, or under a new one without a source. Of the
// source's traits it passes on the layer.
RecordWriter DrawingWriter::BeginFrame(std::string_view type, const AcDbBlockTableRecord& block, AcDbHandle handle,
                                       const Record* source) {
    RecordWriter out(m_context, m_blocks, RecordKind::Entity,
                     {type, source ? source->handle : m_context.NewHandle(), handle, source});
    out.Traits({.layer = out.SourceTraits().Text(kLayer)}, IsPaper(block));
    return out;
}

void DrawingWriter::WriteBlockBegin(const AcDbBlockTableRecord& block, AcDbHandle handle, const Record* source,
                                    bool hasAttributes) {
    // The order matters: KeepFrame appends when it succeeds, so it must not run for a changed
    // block.
    if (block.isAsRead() && KeepFrame(source, handle))
        return;
    RecordWriter out = BeginFrame("BLOCK", block, handle, source);
    // Bits other than these two survive from the source: 6 leaves 4, and an anonymous block
    // without attributes then gets 5.
    const int otherFlags = out.SourceBody().Int(kFlags) & ~(kAnonymous | kHasAttributes);
    out.Replaces({kName, kFlags, 10, 3, 1});
    out.Subclass("AcDbBlockBegin")
        .Text(kName, block.getName())
        .Int(kFlags, otherFlags | block.isAnonymous() * kAnonymous | hasAttributes * kHasAttributes);
    out.Point(10, block.origin()).Text(3, block.getName()).Text(1, out.SourceBody().Text(1));
    out.Finish();
}

void DrawingWriter::WriteBlockEnd(const AcDbBlockTableRecord& block, AcDbHandle handle, const Record* source) {
    // Unlike WriteBlockBegin, this does not ask isAsRead, since no name, origin or flags are
    // written in an ENDBLK.
    if (!KeepFrame(source, handle))
        BeginFrame("ENDBLK", block, handle, source).Subclass("AcDbBlockEnd").Finish();
}

void DrawingWriter::WriteOtherSections(std::string& text) const {
    for (const RecordList& section : m_context.file().otherSections) {
        // The list starts with the section's own SECTION record, so the end is all that is added.
        for (const Record* record : section)
            text += record->text;
        TagWriter(text, m_context.dialect()).Raw(kType, "ENDSEC");
    }
}

std::string DrawingWriter::Write() {
    m_entities.reserve(m_context.file().bytes.size());
    // Comes first, since it fills the block and entity buffers and gives the tables their blocks.
    WriteBlocks();
    // Each of these may bring something into the ones after it.
    std::string objects, tables, classes, header;
    WriteObjects(m_context, objects);
    m_tables.Write(tables);
    WriteClasses(m_context, classes);
    // GBK counts as used when one of these four texts has a character beyond ASCII.
    const bool usesGbk = m_context.dialect().codePage == kCodePageGbk &&
                         !(IsAscii(tables) && IsAscii(m_blocks) && IsAscii(m_entities) && IsAscii(objects));
    WriteHeader(m_context, usesGbk, header);

    const std::pair<std::string_view, std::string&> sections[] = {{"HEADER", header},       {"CLASSES", classes},
                                                                  {"TABLES", tables},       {"BLOCKS", m_blocks},
                                                                  {"ENTITIES", m_entities}, {"OBJECTS", objects}};
    std::string ending;
    WriteOtherSections(ending);
    // The longest frame, that of ENTITIES, takes 36 bytes; what is left over also covers the
    // closing EOF.
    constexpr size_t kFrameBytes = 64;
    std::string text(m_context.file().leadingComments);
    size_t size = text.size() + ending.size();
    for (const auto& [name, contents] : sections)
        size += contents.size() + kFrameBytes;
    text.reserve(size);

    TagWriter out(text, m_context.dialect());
    for (const auto& [name, contents] : sections) {
        out.Raw(kType, "SECTION").Raw(kName, name);
        // Gives back each section's memory as soon as it is copied, which keeps the peak lower.
        text += std::exchange(contents, {});
        out.Raw(kType, "ENDSEC");
    }
    text += ending;
    out.Raw(kType, "EOF");
    return text;
}

}  // namespace

std::string WriteDrawing(const AcDbDatabase& database) {
    SaveContext context(database);
    AddStandardObjects(context);
    return DrawingWriter(context).Write();
}

}  // namespace dxf
