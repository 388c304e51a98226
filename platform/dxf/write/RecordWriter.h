#pragma once

#include "platform/dxf/tags/RecordTags.h"
#include "platform/dxf/tags/TagWriter.h"
#include "platform/dxf/write/SaveContext.h"

namespace dxf {

// Writes one record from the model, and weaves in what its source record held beyond the model.
class RecordWriter : public TagWriter {
public:
    struct Head {
        std::string_view type;
        AcDbHandle handle;
        AcDbHandle owner;
        const Record* source = nullptr;
        const AcDbObject* object = nullptr;  // without one, links and XData are the source's
        AcDbHandle newDictionary = 0;        // an extension dictionary that exists only in the file
        std::string_view tableName = {};     // of a TABLE
    };

    RecordWriter(SaveContext& context, std::string& out, RecordKind kind, const Head& head);

    SaveContext& context() const { return m_context; }
    const Head& head() const { return m_head; }
    bool IsOriginal() const { return m_context.IsOriginal(m_head.source, m_head.handle); }
    TagList SourceBody() const { return m_source.Body(); }
    TagList SourceTraits() const { return m_source.Traits(); }

    void Traits(const EntityTraits& traits, bool onPaper);
    // Names the codes that the caller writes itself; that of an x stands for its whole point.
    void Replaces(std::initializer_list<int> codes) { m_replaced = codes; }
    RecordWriter& Subclass(std::string_view name);
    // A tag of the source. One that points nowhere in this file is left out.
    void Keep(const Tag& tag);
    // Kept tags of these codes hold lengths, which are written times the factor.
    void ScalesKept(std::vector<int> codes, double factor) {
        m_scaledCodes = std::move(codes);
        m_scale = factor;
    }
    // The object embedded in the source, with other values for its points 10 and 11.
    void KeepEmbedded(const AcGePoint3d& first, const AcGePoint3d& second);
    // Ends the record with its XData.
    void Finish(const ResBufList& moreXData = {});

    // For a record that is copied and not modelled.
    TagList SourceEmbedded() const { return m_source.Embedded(); }
    bool IsDangling(const Tag& tag) const;

private:
    struct SourceSubclass {
        std::string_view name;  // empty before the first marker
        std::span<const Tag> tags;
        bool written = false;
    };

    void Links();
    bool IsReplaced(int code) const;
    void KeepUnreplaced(std::span<const Tag> tags);
    void CloseSubclasses();
    void XData(const ResBufList& items);

    SaveContext& m_context;
    Head m_head;
    RecordTags m_source;
    std::vector<int> m_replaced;
    std::vector<int> m_scaledCodes;
    double m_scale = 1;
    std::vector<SourceSubclass> m_subclasses;
    std::vector<std::span<const Tag>> m_trailing;  // what is kept for the end of the open subclass
    bool m_inBody = false;
};

}  // namespace dxf
