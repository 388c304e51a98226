/*
 * Turns the fields of a custom entity into pairs of name and value and back again. The entity
 * names its fields in VisitFields, and three visitors write them, read them or fill in object ids
 * left open, so a name must be the same at saving and at loading. Pairs beyond the size limit go
 * to an overflow list under XRecord codes, and the reader joins both lists again. An entity is
 * refused as a whole when a pair is lost, unknown or of the wrong type. Ids of objects not read
 * yet are kept by name until ResolveIds is called.
 */
#include "platform/dxf/custom/CustomForm.h"

#include <algorithm>

#include "platform/drawing/AcDbDatabase.h"

namespace dxf {
namespace {

constexpr int kFormatVersion = 1;
// FormOf writes these items first, and RestoreEntity reads them by index, so the three places must
// change together.
constexpr size_t kFirstField = 3;  // after the application, the DXF name and the version
constexpr size_t kMostXDataBytes = 16000;
constexpr char kCountField[] = "#";  // comes last and counts the fields, so that a lost one is noticed

// The codes of XData, and those that stand for them in an XRecord.
constexpr std::pair<short, short> kRecordCodes[] = {{AcDb::kDxfXdAsciiString, 1},
                                                    {AcDb::kDxfXdXCoord, 10},
                                                    {AcDb::kDxfXdReal, 40},
                                                    {AcDb::kDxfXdInteger32, 90},
                                                    {AcDb::kDxfXdHandle, 330}};

// A code that is not in the table stays as it is, so overflow items, which carry record codes
// already, pass unchanged. The reader can thus compare fields from both lists under one code.
resbuf ForRecord(resbuf item) {
    for (const auto& [inXData, inRecord] : kRecordCodes) {
        if (item.restype == inXData)
            item.restype = inRecord;
    }
    return item;
}

// No less than any program counts for the item.
size_t StoredSize(const resbuf& item) {
    constexpr size_t kOverhead = 5;
    const ValueType type = TypeOfCode(item.restype);
    // Before text and bytes are added, a real counts 5 + 8 = 13 bytes and a point 5 + 24 = 29.
    const size_t numbers = type == ValueType::Point ? 3 : item.restype == AcDb::kDxfXdAsciiString ? 0 : 1;
    return kOverhead + numbers * sizeof(double) + item.AsText().GetLength() * sizeof(char16_t) + item.AsBytes().size();
}

class FieldWriter : public FieldTable {
public:
    FieldWriter(CustomForm& form, size_t usedBytes, const Dialect& dialect, const HandleOfId& handleOf)
        : m_form(form), m_bytes(usedBytes), m_dialect(dialect), m_handleOf(handleOf) {}

    // The count is taken before Add raises it and so leaves out its own pair. An integer, a point
    // and a text in two pieces give 4, where the reader finds 5 pairs and compares 5 - 1.
    void Finish() { Add(kCountField, {AcDb::kDxfXdInteger32, m_count}); }

private:
    void Visit(const std::string& name, int& value) override { Add(name, {AcDb::kDxfXdInteger32, value}); }
    void Visit(const std::string& name, double& value) override { Add(name, {AcDb::kDxfXdReal, value}); }
    void Visit(const std::string& name, AcGePoint3d& value) override { Add(name, {AcDb::kDxfXdXCoord, value}); }
    void Visit(const std::string& name, AcDbObjectId& value) override {
        Add(name, {AcDb::kDxfXdHandle, HandleToText(m_handleOf(value))});
    }
    // A long text repeats its name before each piece.
    void Visit(const std::string& name, CString& value) override {
        for (CString& piece : m_dialect.SplitLong(value))
            Add(name, {AcDb::kDxfXdAsciiString, std::move(piece)});
    }

    void Add(const std::string& name, resbuf value) {
        resbuf key(AcDb::kDxfXdAsciiString, CString(name));
        // Name and value are counted together before either is placed, so a pair is never torn
        // between the lists. The sum goes on growing in the overflow: once one pair has no room,
        // the later ones follow it, and the pieces of a text keep their order.
        m_bytes += StoredSize(key) + StoredSize(value);
        ++m_count;
        for (resbuf* item : {&key, &value}) {
            if (m_bytes <= kMostXDataBytes)
                m_form.xData.push_back(std::move(*item));
            else
                m_form.overflow.push_back(ForRecord(std::move(*item)));
        }
    }

    CustomForm& m_form;
    size_t m_bytes;
    const Dialect& m_dialect;
    const HandleOfId& m_handleOf;
    int m_count = 0;
};

// Gathers the pairs by name first and hands them out as the entity asks for them, so their order
// matters only for the pieces of a text. The constructor checks what needs no entity; IsSound
// means something only after VisitFields has run.
class FieldReader : public FieldTable {
public:
    FieldReader(const CustomForm& form, const AcDbDatabase& database, OpenIds& openIds)
        : m_database(database), m_openIds(openIds) {
        m_fields.reserve((form.xData.size() + form.overflow.size()) / 2);
        // RestoreEntity has made sure that the first items exist. XData goes before the overflow,
        // so that a text split across both is joined in the order it was written.
        AddAll(std::span(form.xData).subspan(kFirstField));
        AddAll(form.overflow);
        const resbuf* count = Take(kCountField, AcDb::kDxfXdInteger32);
        m_sound = m_sound && count && count->AsInt() == m_pairs - 1;
        m_itemsLeft = m_pairs;
    }

    // Also false when a field was not asked for: it would be lost at the next save.
    bool IsSound() const {
        return m_sound && std::ranges::all_of(m_fields, [](const auto& field) { return field.second.taken; });
    }

private:
    struct Field {
        resbuf value;  // under its XRecord code
        bool taken = false;
    };

    void AddAll(std::span<const resbuf> items) {
        // An odd number of items means a name without its value; the loop leaves such a remainder
        // alone.
        m_sound = m_sound && items.size() % 2 == 0;
        for (size_t i = 0; i + 1 < items.size(); i += 2, ++m_pairs) {
            const auto [field, isNew] =
                m_fields.try_emplace(items[i].AsText().ToUtf8(), Field{ForRecord(items[i + 1])});
            // A repeated name continues a text. For another type the first value stays, but the
            // pair still counts.
            if (CString* text = std::get_if<CString>(&field->second.value.value); !isNew && text)
                *text += items[i + 1].AsText();
        }
    }

    // A field of the wrong type is treated as absent and stays untaken, which makes IsSound false.
    // One that is not there at all leaves the entity's initial value in place.
    const resbuf* Take(const std::string& name, short code) {
        const auto found = m_fields.find(name);
        if (found == m_fields.end() || found->second.value.restype != ForRecord(code).restype)
            return nullptr;
        found->second.taken = true;
        return &found->second.value;
    }

    template <class T>
    void Read(const std::string& name, short code, T& value) {
        if (const resbuf* item = Take(name, code))
            value = std::get<T>(item->value);
    }

    void Visit(const std::string& name, int& value) override { Read(name, AcDb::kDxfXdInteger32, value); }
    void Visit(const std::string& name, double& value) override { Read(name, AcDb::kDxfXdReal, value); }
    void Visit(const std::string& name, CString& value) override { Read(name, AcDb::kDxfXdAsciiString, value); }
    void Visit(const std::string& name, AcGePoint3d& value) override { Read(name, AcDb::kDxfXdXCoord, value); }

    void Visit(const std::string& name, AcDbObjectId& value) override {
        const resbuf* item = Take(name, AcDb::kDxfXdHandle);
        if (!item)
            return;
        const AcDbHandle handle = HandleFromText(item->AsText());
        value = m_database.getAcDbObjectId(handle);
        // A handle that finds no object may belong to one that is read later, so it is kept under
        // the field's name. Zero names no object and is not kept.
        if (handle && !value)
            m_openIds[name] = handle;
    }

    void VisitCount(const std::string& name, int& count) override {
        const resbuf* item = Take(name, AcDb::kDxfXdInteger32);
        if (!item)
            return;
        // Keeps a damaged count from making the entity build a huge list. With 10 pairs, a first
        // list of 6 leaves 4, so a second count of 6 is refused and becomes 0.
        const bool possible = item->AsInt() >= 0 && item->AsInt() <= m_itemsLeft;
        m_sound = m_sound && possible;
        count = possible ? item->AsInt() : 0;
        m_itemsLeft -= count;
    }

    const AcDbDatabase& m_database;
    OpenIds& m_openIds;
    std::unordered_map<std::string, Field> m_fields;
    int m_pairs = 0;
    int m_itemsLeft = 0;  // each item of a list has at least one field
    bool m_sound = true;
};

// Walks the same names as the reader did but changes just the ids listed as open; the empty
// overrides leave numbers, texts and points as they were read.
class IdResolver : public FieldTable {
public:
    IdResolver(const AcDbDatabase& database, const OpenIds& ids) : m_database(database), m_ids(ids) {}

private:
    void Visit(const std::string&, int&) override {}
    void Visit(const std::string&, double&) override {}
    void Visit(const std::string&, CString&) override {}
    void Visit(const std::string&, AcGePoint3d&) override {}
    void Visit(const std::string& name, AcDbObjectId& id) override {
        if (const auto found = m_ids.find(name); found != m_ids.end())
            id = m_database.getAcDbObjectId(found->second);
    }

    const AcDbDatabase& m_database;
    const OpenIds& m_ids;
};

}  // namespace

CustomForm FormOf(const KyDbEntity& entity, const Dialect& dialect, const HandleOfId& handleOf) {
    CustomForm form;
    form.xData = {{AcDb::kDxfRegAppName, kOwnApplication},
                  {AcDb::kDxfXdAsciiString, entity.dxfName()},
                  {AcDb::kDxfXdInteger16, kFormatVersion}};
    size_t usedBytes = 0;
    // The entity's other XData shares the limit, so its size is counted before the first field is
    // placed.
    for (const resbuf& item : entity.xData())
        usedBytes += StoredSize(item);
    FieldWriter writer(form, usedBytes, dialect, handleOf);
    // VisitFields hands out references because FieldReader fills the fields through them.
    // FieldWriter assigns to none.
    const_cast<KyDbEntity&>(entity).VisitFields(writer);
    writer.Finish();
    return form;
}

RestoredEntity RestoreEntity(const CustomForm& form, const AcDbDatabase& database) {
    constexpr char kDamaged[] = "数据已损坏";
    if (form.xData.size() < kFirstField || form.xData[2].AsInt() < 1)
        return {nullptr, kDamaged};
    if (form.xData[2].AsInt() > kFormatVersion)
        return {nullptr, "数据来自更新的版本"};
    const CString& dxfName = form.xData[1].AsText();
    const AcRxClass* type = AcRxClass::FindByDxfName(dxfName);
    // Asked before anything is created, so that the cast below gets an object of a fitting class.
    if (!type || !type->create || !type->isDerivedFrom(KyDbEntity::desc()))
        return {nullptr, Format("类型 %s 无法识别", dxfName)};

    RestoredEntity restored{std::unique_ptr<KyDbEntity>(KyDbEntity::cast(type->create().release()))};
    FieldReader reader(form, database, restored.openIds);
    restored.entity->VisitFields(reader);
    // OnFieldsRead sees the entity only when its fields are sound, and can still refuse it. A
    // refused entity is destroyed together with `restored`.
    if (!reader.IsSound() || !restored.entity->OnFieldsRead())
        return {nullptr, kDamaged};
    return restored;
}

// The entity must be in a database by now, since the pointer is followed unchecked, and the
// objects it names must have been read to be found.
void ResolveIds(KyDbEntity& entity, const OpenIds& ids) {
    IdResolver resolver(*entity.database(), ids);
    entity.VisitFields(resolver);
}

}  // namespace dxf
