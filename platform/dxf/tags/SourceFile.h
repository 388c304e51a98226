#pragma once

#include <map>
#include <unordered_map>

#include "platform/drawing/AcDbObject.h"
#include "platform/dxf/tags/Tags.h"

namespace dxf {

struct SourceFile;

// The application under which custom entities keep their fields.
inline constexpr char kOwnApplication[] = "TALMIRO";

// The tags from one type tag to the next: an entity, an object, a table entry.
struct Record : SourceRecord {
    const SourceFile* file = nullptr;
    std::string_view text;
    std::string_view type;
    AcDbHandle handle = 0;  // unique in the file, also where the text has none or a duplicate
    AcDbHandle owner = 0;
    int line = 0;
    int followerCount = 0;
    bool repaired = false;     // the text cannot be written back as it is
    bool hasPointers = false;  // other than to its owner
    bool hasOwnData = false;   // XData of kOwnApplication

    // The vertices of a polyline or the attributes of a reference, with their SEQEND.
    std::span<const Record> Followers() const { return {this + 1, static_cast<size_t>(followerCount)}; }
    int HandleCode() const { return type == "DIMSTYLE" ? kDimStyleHandle : kHandle; }
};

inline const Record* RecordOf(const AcDbObject& object) {
    return static_cast<const Record*>(object.source());
}

using RecordList = std::vector<const Record*>;

// A file as it was read, cut into records. It lives as long as its drawing or any clone of one of its objects.
struct SourceFile : SourceRecord {
    struct Variable {
        std::string_view name;  // with the "$"
        std::vector<Tag> tags;
    };

    struct Table {
        const Record* head = nullptr;
        RecordList entries;
    };

    struct Block {
        const Record* begin = nullptr;
        const Record* end = nullptr;
        RecordList entities;
    };

    SourceFile() = default;
    SourceFile(const SourceFile&) = delete;

    // Empty when the header lacks it.
    TagList VariableNamed(std::string_view name) const;
    // What a drawing from this file is saved as.
    Dialect SavedDialect() const { return dialect.version <= kR12 ? Dialect() : dialect; }

    std::string bytes;  // with plain line feeds
    Dialect dialect;
    AcDbHandle handseed = 1;
    std::vector<Record> records;

    std::string_view leadingComments;
    std::vector<Variable> header;
    RecordList classes;
    std::map<std::string_view, Table> tables;
    std::vector<Block> blocks;
    RecordList entities;
    RecordList objects;
    std::vector<RecordList> otherSections;  // each from its SECTION record on, without the ENDSEC

    // The blocks that came with the file, by the handle of their table record; null for one without a definition.
    std::unordered_map<AcDbHandle, const Block*> blockOfRecord;
    // From here up to the seed, the handles belonged to the pictures of custom entities.
    AcDbHandle firstPictureHandle = 1;
    // What the hatch patterns drawn so far have cost; it bounds the memory that a small file can ask for.
    mutable double patternStrokes = 0;
};

}  // namespace dxf
