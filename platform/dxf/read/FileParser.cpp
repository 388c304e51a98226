/*
 * Turns the bytes of a text DXF file into a SourceFile whose records are cut, sorted and numbered.
 * ParseFile first refuses what is not text and evens out the line ends, then moves the bytes into
 * the SourceFile, over which FileParser scans. Cutting fills the record vector; sorting stores
 * pointers into it, so the vector must not grow from then on. The dialect is settled after
 * sorting, because it needs the header variables, and before the handles, because their warnings
 * depend on the version. An error ends the work and yields null, while a warning lets it go on.
 */
#include "platform/dxf/read/FileParser.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/dxf/tags/RecordTags.h"

namespace dxf {
namespace {

constexpr AcDbHandle kHandleLimit = AcDbHandle(1) << 62;  // leaves room for new handles
constexpr size_t kBytesPerRecord = 120;                   // a little below the usual
constexpr char kCutOff[] = "文件到此中断，内容不完整";
constexpr char kNotDxf[] = "不是 DXF 文件";

std::optional<CString> WhyNotText(std::string_view bytes) {
    if (bytes.empty())
        return "文件是空的";
    if (bytes.starts_with("AC1") || bytes.starts_with("AC2"))
        return "这是 DWG 文件，请先在 CAD 程序中将它另存为 DXF";
    constexpr size_t kSignatureLength = 22;
    if (bytes.substr(0, kSignatureLength).find("Binary DXF") != std::string_view::npos)
        return "这是二进制 DXF 文件，请先在 CAD 程序中将它另存为 ASCII DXF";
    return std::nullopt;
}

void NormalizeLines(std::string& bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    // Without a line feed the carriage returns are the line breaks and must be replaced; beside
    // line feeds they are only dropped, so "0\r\nEOF" becomes "0\nEOF".
    if (bytes.find('\n') == std::string::npos)
        std::ranges::replace(bytes, '\r', '\n');
    else if (bytes.find('\r') != std::string::npos)
        std::erase(bytes, '\r');
    if (!bytes.ends_with('\n'))
        bytes += '\n';
}

// Digits with a sign and a point: nearly every number, and far quicker to check than to convert.
bool IsPlainNumber(std::string_view word) {
    constexpr size_t kLongestPlain = 40;
    int digits = 0, points = 0;
    for (const char character : word.substr(word.starts_with('-'))) {
        if (character >= '0' && character <= '9')
            ++digits;
        else if (character != '.' || ++points > 1)
            return false;
    }
    // False means only that CheckNumber must decide: "-12.5" passes here, "1e5" and "+3" do not. A
    // word that passes is too short to overflow a double.
    return digits > 0 && word.size() < kLongestPlain;
}

class FileParser {
public:
    FileParser(SourceFile& file, Messages& messages) : m_file(file), m_messages(messages) {}

    bool Parse() {
        if (!CutIntoRecords() || !SortIntoSections())
            return false;
        SettleDialect();
        SettleHandles();
        return true;
    }

private:
    // In the order of kNames in BeginSection, which casts an index to it; Other must stay last, as
    // the index of a name not found.
    enum class Section { Header, Classes, Tables, Blocks, Entities, Objects, Other };

    bool CutIntoRecords();
    bool NoteTag(const Tag& tag, int line, Record& record);
    bool CheckNumber(const Tag& tag, int line);
    bool CheckEnd(std::string_view rest, int line);

    bool SortIntoSections();
    void BeginSection(Record& record);
    void Place(Record& record);
    void ReadVariables(const Record& record);
    void PlaceInTable(Record& record);
    void PlaceInBlock(Record& record);
    void PlaceEntity(Record& record, RecordList& entities);

    void SettleDialect();
    void SettleHandles();

    SourceFile& m_file;
    Messages& m_messages;
    bool m_sawEof = false;
    bool m_inGroup = false;
    bool m_inSubclass = false;

    // Records that stand before the first SECTION are thus taken for entities.
    Section m_section = Section::Entities;
    bool m_sectionOpen = false;
    bool m_sawEntities = false;
    bool m_blockOpen = false;
    std::string_view m_table;
    Record* m_leader = nullptr;  // the entity that vertices or attributes would follow
    // Once each: SettleHandles would take a record listed twice for a duplicate of itself.
    std::vector<Record*> m_needHandles;
};

bool FileParser::CutIntoRecords() {
    std::vector<Record>& records = m_file.records;
    records.reserve(m_file.bytes.size() / kBytesPerRecord);
    Record preamble;
    Record* current = &preamble;
    const char* start = m_file.bytes.data();
    TagScanner scanner(m_file.bytes);
    int line = 1;
    // A tag takes two lines, the group code and its value. The line moves on after EOF too but not
    // after a failed scan, so CheckEnd gets the line where the rest begins.
    for (Tag tag; !m_sawEof; line += 2) {
        const char* here = scanner.Rest().data();
        const bool more = scanner.Next(tag);
        if (more && tag.code != kType) {
            if (current == &preamble && tag.code != kComment)
                return m_messages.Fail(line, kNotDxf);
            if (!NoteTag(tag, line + 1, *current))
                return false;
            continue;
        }
        // A record's text runs from its own type tag to just before the next one; what stands
        // before the first goes to the preamble.
        current->text = {std::exchange(start, here), here};
        m_sawEof = more && tag.Word() == "EOF";
        if (!more)
            break;
        if (!m_sawEof) {
            current = &records.emplace_back();
            current->file = &m_file;
            current->type = tag.Word();
            current->line = line;
            m_inGroup = m_inSubclass = false;
        }
    }
    m_file.leadingComments = preamble.text;
    return CheckEnd(scanner.Rest(), line);
}

bool FileParser::NoteTag(const Tag& tag, int line, Record& record) {
    switch (TypeOfCode(tag.code)) {
        case ValueType::Bytes: break;
        case ValueType::Pointer:
            // Within a group such as {ACAD_REACTORS, or after a subclass marker, the owner code
            // refers to something else and counts as a plain pointer.
            if (tag.code == kOwner && !m_inGroup && !m_inSubclass)
                record.owner = tag.Handle();
            else
                record.hasPointers = true;
            break;
        case ValueType::Text:
            if ((tag.code == kHandle || tag.code == kDimStyleHandle) && !record.handle &&
                tag.code == record.HandleCode())
                record.handle = tag.Handle();
            else if (tag.code == kGroup)
                m_inGroup = tag.Word().starts_with('{');
            else if (tag.code == kSubclass)
                m_inSubclass |= tag.Word() != "AcDbEntity";
            else if (tag.Is(AcDb::kDxfRegAppName, kOwnApplication))
                record.hasOwnData = true;
            break;
        default: return IsPlainNumber(tag.Word()) || CheckNumber(tag, line);
    }
    return true;
}

bool FileParser::CheckNumber(const Tag& tag, int line) {
    const std::string_view word = tag.Word().substr(tag.Word().starts_with('+'));
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // A number must fill the word, so "12abc" fails. "1e999" is well formed but out of range, and
    // "inf" converts without error; both only bring a warning.
    if (error == std::errc::invalid_argument || end != word.data() + word.size())
        return m_messages.Fail(line, Format("组码 %d 的值不是数字", tag.code));
    if (error != std::errc() || !std::isfinite(number))
        m_messages.Warn(line, "数值超出范围，按 0 处理");
    return true;
}

bool FileParser::CheckEnd(std::string_view rest, int line) {
    if (m_file.records.empty())
        return m_messages.Fail(1, kNotDxf);
    // The length is given because the literal holds a zero byte that would otherwise be cut off;
    // \x1A is the end mark of old DOS text files.
    constexpr std::string_view kPadding(" \t\n\x1A\0", 5);
    if (rest.find_first_not_of(kPadding) == std::string_view::npos)
        return true;
    if (m_sawEof) {
        m_messages.Warn(line, "EOF 之后还有内容，已忽略");
        return true;
    }
    // One line left is a group code without its value, as in "10\n"; with more, as in "abc\n1\n",
    // the scan broke off at something that is no code.
    const bool isLastLine = rest.find('\n') + 1 == rest.size();
    return m_messages.Fail(line, isLastLine ? kCutOff : "此处应为组码，文件已损坏");
}

bool FileParser::SortIntoSections() {
    if (std::ranges::find(m_file.records, "SECTION", &Record::type) == m_file.records.end())
        return m_messages.Fail(1, kNotDxf);
    for (Record& record : m_file.records) {
        if (record.type == "SECTION")
            BeginSection(record);
        else if (record.type != "ENDSEC")
            Place(record);
        else if (!std::exchange(m_sectionOpen, false))
            m_messages.Warn(record.line, "多余的 ENDSEC，已忽略");
        // Header variables have no type tags, so they lie in the text of the SECTION record
        // itself, which is why this follows BeginSection.
        if (m_section == Section::Header)
            ReadVariables(record);
    }
    if (m_sawEof)
        return true;
    const Record& last = m_file.records.back();
    const int lastLine = last.line + static_cast<int>(std::ranges::count(last.text, '\n')) - 1;
    if (last.type != "ENDSEC" || !m_sawEntities)
        return m_messages.Fail(lastLine, kCutOff);
    m_messages.Warn(lastLine, "缺少结束标记 EOF，文件可能不完整");
    return true;
}

void FileParser::BeginSection(Record& record) {
    constexpr std::string_view kNames[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
    const RecordTags tags(record, RecordKind::Object);
    m_section = static_cast<Section>(std::ranges::find(kNames, tags.Body().Word(kName)) - kNames);
    m_sectionOpen = true;
    m_sawEntities |= m_section == Section::Entities;
    if (m_section == Section::Other)
        m_file.otherSections.push_back({&record});
}

// What follows a stray ENDSEC still belongs to the section before it.
void FileParser::Place(Record& record) {
    if (record.type.empty())
        return m_messages.Warn(record.line, "记录没有类型，已忽略");
    switch (m_section) {
        case Section::Header: return m_messages.Warn(record.line, "文件头中有不属于它的记录，已忽略");
        case Section::Classes: return m_file.classes.push_back(&record);
        case Section::Tables: return PlaceInTable(record);
        case Section::Blocks: return PlaceInBlock(record);
        case Section::Entities: return PlaceEntity(record, m_file.entities);
        case Section::Objects: m_needHandles.push_back(&record); return m_file.objects.push_back(&record);
        case Section::Other: return m_file.otherSections.back().push_back(&record);
    }
}

void FileParser::ReadVariables(const Record& record) {
    bool inVariable = false;
    TagScanner scanner(record.text);
    for (Tag tag; scanner.Next(tag);) {
        // The section's own tags precede the first variable and are skipped; after it, back() has
        // an entry to add to.
        inVariable |= tag.code == kVariable;
        if (tag.code == kVariable)
            m_file.header.push_back({tag.Word()});
        else if (inVariable && tag.code != kComment)
            m_file.header.back().tags.push_back(tag);
    }
}

void FileParser::PlaceInTable(Record& record) {
    constexpr std::string_view kEntryTypes[] = {"VPORT", "LTYPE", "LAYER",    "STYLE",       "VIEW",
                                                "UCS",   "APPID", "DIMSTYLE", "BLOCK_RECORD"};
    if (record.type == "ENDTAB")
        return;
    m_needHandles.push_back(&record);
    if (record.type == "TABLE") {
        m_table = RecordTags(record, RecordKind::Object).Body().Word(kName);
        if (const Record*& head = m_file.tables[m_table].head; !head)
            head = &record;
    } else {
        // A known type decides its table itself, so a LAYER within the LTYPE table still joins the
        // layers. An unknown one goes by the last table begun, or by its own type if there was
        // none.
        const bool isKnown = std::ranges::find(kEntryTypes, record.type) != std::end(kEntryTypes);
        m_file.tables[isKnown || m_table.empty() ? record.type : m_table].entries.push_back(&record);
    }
}

void FileParser::PlaceInBlock(Record& record) {
    if (record.type == "BLOCK") {
        m_file.blocks.push_back({&record});
        m_blockOpen = true;
    } else if (!m_blockOpen) {
        return m_messages.Warn(record.line, "记录不属于任何图块，已忽略");
    } else if (record.type == "ENDBLK") {
        m_file.blocks.back().end = &record;
        m_blockOpen = false;
    } else {
        return PlaceEntity(record, m_file.blocks.back().entities);
    }
    m_needHandles.push_back(&record);
}

void FileParser::PlaceEntity(Record& record, RecordList& entities) {
    const bool isEnd = record.type == "SEQEND";
    if (isEnd || record.type == "VERTEX" || record.type == "ATTRIB") {
        // Followers stand directly behind their leader in the record vector and are only counted,
        // not listed as entities: after a POLYLINE at index 10 with two vertices, the next must be
        // at index 13.
        const bool follows = m_leader && m_leader + m_leader->followerCount + 1 == &record;
        // SEQEND ends either kind; VERTEX needs a POLYLINE and ATTRIB an INSERT.
        if (!follows || !(isEnd || (record.type == "VERTEX") == (m_leader->type == "POLYLINE")))
            return m_messages.Warn(record.line, Format("%s 不属于任何实体，已忽略", record.type));
        ++m_leader->followerCount;
        // Stays set if SEQEND never comes. An INSERT gets it with its first ATTRIB, as without
        // attributes it needs no SEQEND.
        m_leader->repaired = !isEnd;
        if (isEnd)
            m_leader = nullptr;
    } else if (record.type == "BLOCK" || record.type == "ENDBLK") {
        return m_messages.Warn(record.line, Format("%s 不在图块段中，已忽略", record.type));
    } else {
        record.repaired = record.type == "POLYLINE";  // until its SEQEND comes
        m_leader = record.repaired || record.type == "INSERT" ? &record : nullptr;
        entities.push_back(&record);
    }
    m_needHandles.push_back(&record);
}

void FileParser::SettleDialect() {
    const std::string_view version = m_file.VariableNamed("$ACADVER").Word(1);
    // "AC1015" gives 1015, which is kR2000; without the prefix the number is 0, which ends up as
    // R12.
    const int number = version.starts_with("AC") ? Tag{1, version.substr(2)}.Int() : 0;
    if (number == 0)
        m_messages.Warn(0, "文件头中没有版本，按 R12 读取");
    m_file.dialect.version = number < kR13 ? kR12 : static_cast<Version>(number);
    // From R2007 on the code page keeps its default, UTF-8. An older file is judged by its bytes
    // and the code page that it names. With no name, the bytes D6 D0 (中 in code page 936) lead to
    // GBK, while E4 B8 AD (the same in UTF-8) leave UTF-8.
    if (m_file.dialect.version >= kR2007)
        return;

    // A few characters of code page 936 can pass for the two-byte forms of UTF-8, but hardly for the longer ones.
    const auto startsLongForm = [](unsigned char byte) { return byte >= 0xE0; };
    // A file that makes no use of its code page can as well take Chinese names as they are.
    if (IsAscii(m_file.bytes) && m_file.bytes.find("\\U+") == std::string::npos)
        m_file.dialect.codePage = kCodePageGbk;
    else if (const std::string_view name = m_file.VariableNamed("$DWGCODEPAGE").Word(3); !name.empty())
        m_file.dialect.codePage = CodePageFromName(name);
    else if (std::ranges::none_of(m_file.bytes, startsLongForm) || !Decode(m_file.bytes, kCodePageUtf8).lossless)
        m_file.dialect.codePage = kCodePageGbk;
}

void FileParser::SettleHandles() {
    std::vector<std::pair<AcDbHandle, Record*>> sorted;
    sorted.reserve(m_needHandles.size());
    for (Record* record : m_needHandles) {
        if (record->handle > 0 && record->handle < kHandleLimit)
            sorted.emplace_back(record->handle, record);
        else
            record->handle = 0;
    }
    // Equal handles come out in file order, as the pointers lead into one vector; the first record
    // keeps the handle and the later ones lose it.
    std::ranges::stable_sort(sorted);
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i].first == sorted[i - 1].first)
            sorted[i].second->handle = 0;
    }

    const Tag* seed = m_file.VariableNamed("$HANDSEED").Find(kHandle);
    // At least the seed and above every kept handle, so that new numbers meet none: a seed of
    // 0x2A0 and a highest handle of 0x2FF give 0x300.
    m_file.handseed = std::max(seed && seed->Handle() < kHandleLimit ? seed->Handle() : 1,
                               sorted.empty() ? 1 : sorted.back().first + 1);
    for (Record* record : m_needHandles) {
        if (record->handle)
            continue;
        record->handle = m_file.handseed++;
        record->repaired = true;
        // R12 files may do without handles, so there the numbering is silent.
        if (m_file.dialect.version > kR12)
            m_messages.Warn(record->line, "句柄缺失或重复，已重新编号");
    }
}

}  // namespace

std::shared_ptr<SourceFile> ParseFile(std::string bytes, Messages& messages) {
    if (const auto reason = WhyNotText(bytes)) {
        messages.Fail(0, *reason);
        return nullptr;
    }
    auto file = std::make_shared<SourceFile>();
    NormalizeLines(bytes);
    file->bytes = std::move(bytes);
    return FileParser(*file, messages).Parse() ? file : nullptr;
}

}  // namespace dxf
