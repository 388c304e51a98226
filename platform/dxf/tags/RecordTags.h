#pragma once

#include "platform/dxf/tags/SourceFile.h"

namespace dxf {

enum class RecordKind { Entity, Object };

// The tags of one record, sorted by what they are about. Used again for the next record, it does not allocate.
class RecordTags {
public:
    RecordTags() = default;
    RecordTags(const Record& record, RecordKind kind) { Parse(record, kind); }

    void Parse(const Record& record, RecordKind kind);

    const std::vector<AcDbHandle>& Reactors() const { return m_reactors; }
    AcDbHandle ExtensionDictionary() const { return m_dictionary; }
    TagList Groups() const { return {m_groups, m_dialect}; }  // of other applications, with their braces
    TagList Traits() const { return {m_traits, m_dialect}; }  // what all entities have
    TagList Body() const { return {m_body, m_dialect}; }      // with its subclass markers
    TagList Embedded() const { return {m_embedded, m_dialect}; }
    TagList XData() const { return {m_xData, m_dialect}; }

private:
    void ParseGroup(const Tag& opening, TagScanner& scanner);

    Dialect m_dialect;
    std::vector<AcDbHandle> m_reactors;
    AcDbHandle m_dictionary = 0;
    std::vector<Tag> m_groups, m_traits, m_body, m_embedded, m_xData;
};

inline constexpr std::string_view kReactorsGroup = "{ACAD_REACTORS";
inline constexpr std::string_view kDictionaryGroup = "{ACAD_XDICTIONARY";

}  // namespace dxf
