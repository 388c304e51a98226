/*
 * Sorts the tags of one record in a single pass, so that its traits, body, XData and groups can be
 * asked for apart. Parse tries its cases in order and the first that fits takes the tag, so their
 * order decides where a code with several meanings ends up. Groups go to ParseGroup, which reads
 * on with the same scanner. The lists hold views of the record's text, which has to outlive them.
 */
#include "platform/dxf/tags/RecordTags.h"

#include <utility>

namespace dxf {
namespace {

bool IsBasicTrait(int code) {
    return code == kLayer || code == 6 || code == 48 || code == 60 || code == 62 || code == 67 || code == 370 ||
           code == 420;
}

// Shadows, materials, plot styles, layouts, colour names and transparency.
bool IsFurtherTrait(int code) {
    return code == 284 || code == 347 || code == 348 || code == 380 || code == 390 || code == 410 || code == 430 ||
           code == 440;
}

}  // namespace

void RecordTags::Parse(const Record& record, RecordKind kind) {
    m_dialect = record.file->dialect;
    m_dictionary = 0;
    m_reactors.clear();
    for (std::vector<Tag>* list : {&m_groups, &m_traits, &m_body, &m_embedded, &m_xData})
        list->clear();

    const bool isEntity = kind == RecordKind::Entity;
    const int handleCode = record.HandleCode();
    bool handleSeen = false;
    bool inSubclass = false;
    bool traitsComeLate = false;  // some programs write the layer and colour after the entity's own marker
    TagScanner scanner(record.text);
    for (Tag tag; scanner.Next(tag);) {
        if (tag.code == kType || tag.code == kComment || (isEntity && tag.Is(kSubclass, "AcDbEntity")))
            continue;
        // A second tag of this code is no longer the handle and goes on to the cases below.
        if (tag.code == handleCode && !handleSeen) {
            handleSeen = true;
        } else if (tag.code == AcDb::kDxfRegAppName || (tag.code >= AcDb::kDxfXdAsciiString && !m_xData.empty())) {
            m_xData.push_back(tag);
        } else if (isEntity && (tag.code == kEmbeddedObject || !m_embedded.empty())) {
            m_embedded.push_back(tag);
        } else if (!inSubclass && tag.code == kGroup) {
            ParseGroup(tag, scanner);
        } else if (isEntity && (inSubclass ? traitsComeLate && IsBasicTrait(tag.code)
                                           : IsBasicTrait(tag.code) || IsFurtherTrait(tag.code))) {
            m_traits.push_back(tag);
        } else if (inSubclass || tag.code != kOwner) {
            // The exchange hands back the old value, so the traits are looked at once, at the
            // first marker. If they had no layer by then, basic traits are still picked out of the
            // body.
            if (tag.code == kSubclass && !std::exchange(inSubclass, true))
                traitsComeLate = !Traits().Has(kLayer);
            m_body.push_back(tag);
        }
    }
}

void RecordTags::ParseGroup(const Tag& opening, TagScanner& scanner) {
    const std::string_view name = opening.Word();
    if (!name.starts_with('{'))
        return;
    const bool isOther = name != kReactorsGroup && name != kDictionaryGroup;
    if (isOther)
        m_groups.push_back(opening);
    for (Tag tag; scanner.Next(tag) && tag.code != kGroup;) {
        if (isOther)
            m_groups.push_back(tag);
        else if (name == kReactorsGroup)
            m_reactors.push_back(tag.Handle());
        else
            m_dictionary = tag.Handle();
    }
    // The loop swallowed the closing tag, so the brace is put back.
    if (isOther)
        m_groups.push_back({kGroup, "}"});
}

}  // namespace dxf
