/*
 * Builds a WordprocessingML document and packs it, with its fixed parts, into the zip archive that
 * a .docx file is. WriteText and AddRow only queue blocks, and rows that follow one another gather
 * in one table. SaveDocumentAs turns the blocks into an XML tree in their order, then writes the
 * archive through a scratch file. Cells are given as shares of the row; every row is spread over
 * the same text width, and the edges of all rows together make the column grid of the table.
 */
#include "platform/office/KyUtWord.h"

#include <zip.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "platform/office/OfficeFile.h"

namespace {

// In twentieths of a point.
constexpr int kPageWidth = 11906, kPageHeight = 16838, kMargin = 1020;
// 11906 - 2 * 1020 = 9866.
constexpr int kTextWidth = kPageWidth - 2 * kMargin;

// With more columns than this the type is smaller, so that a long number stays on one line.
constexpr int kRoomyColumns = 8;
// In half points, so 7.5 pt against the 9.5 pt of the default style.
constexpr int kSmallHalfPoints = 15;

const char* const kNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Indexed by the value of KyUtWord::Style, so the order must follow that enumeration, and each
// name must be a styleId in kStyles.
const char* const kStyleIds[] = {"Normal", "Title", "Heading1", "Heading2"};

// Every part of the archive needs a type, by its extension or by its name; a part added in
// SaveDocumentAs needs an entry here too.
const char* const kContentTypes = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
</Types>)";

// Type sizes are in half points (44 is 22 pt), spacing in twentieths of a point (300 is 15 pt).
// The outline levels put the headings into Word's navigation.
const char* const kStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体"/>
<w:sz w:val="19"/><w:lang w:val="en-US" w:eastAsia="zh-CN"/></w:rPr></w:rPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:pPr><w:spacing w:before="30" w:after="30"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/>
<w:pPr><w:spacing w:after="300"/><w:jc w:val="center"/></w:pPr><w:rPr><w:b/><w:sz w:val="44"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/>
<w:pPr><w:keepNext/><w:spacing w:before="300" w:after="120"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:sz w:val="30"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/>
<w:pPr><w:keepNext/><w:spacing w:before="240" w:after="100"/><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:b/><w:sz w:val="26"/></w:rPr></w:style>
</w:styles>)";

// Each part that uses this has a single relationship, so the id can be fixed. The target is
// relative to the folder of the part it belongs to.
std::string Relationship(const char* type, const char* target) {
    return Format(R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/%s" Target="%s"/>
</Relationships>)",
                  type, target)
        .ToUtf8();
}

pugi::xml_node Append(pugi::xml_node parent, const char* name,
                      std::initializer_list<std::pair<const char*, CString>> attributes = {}) {
    pugi::xml_node node = parent.append_child(name);
    // pugixml copies the value, so the temporary UTF-8 string may go at the end of the statement.
    for (const auto& [attribute, value] : attributes)
        node.append_attribute(attribute) = value.ToUtf8().c_str();
    return node;
}

CString Number(long long value) {
    return std::to_string(value);
}

void AppendParagraph(pugi::xml_node parent, const CString& text, KyUtWord::Style style, bool isHeading = false,
                     bool isNarrow = false) {
    // The schema fixes the order of children: w:pPr before the run, w:pStyle before w:keepNext,
    // w:rPr first in the run, and w:b before w:sz.
    pugi::xml_node paragraph = Append(parent, "w:p"), properties = Append(paragraph, "w:pPr"),
                   run = Append(paragraph, "w:r");
    Append(properties, "w:pStyle", {{"w:val", kStyleIds[static_cast<int>(style)]}});
    pugi::xml_node font = Append(run, "w:rPr");
    if (isHeading) {
        // Keeps a heading row on the same page as the row after it.
        Append(properties, "w:keepNext");
        Append(font, "w:b");
    }
    if (isNarrow)
        Append(font, "w:sz", {{"w:val", Number(kSmallHalfPoints)}});
    // A tab is an element of its own in a run: "a<tab>b" becomes w:t, w:tab, w:t.
    const CStringArray pieces = text.Split("\t");
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            Append(run, "w:tab");
        // Without xml:space, Word drops spaces at the ends of a piece.
        Append(run, "w:t", {{"xml:space", "preserve"}}).text() = XmlSafeText(pieces[i]).c_str();
    }
}

// Where each cell of a row ends.
std::vector<int> EdgesOf(const KyUtWord::Row& row) {
    std::vector<int> edges;
    for (const KyUtWord::Cell& cell : row.cells)
        edges.push_back((edges.empty() ? 0 : edges.back()) + cell.share);
    // The total in edges.back() is itself scaled last, so it stays intact for the edges before it.
    // Shares 1, 2, 1 add up to 1, 3, 4 and become 2466, 7399, 9866. Rounding the running sums, not
    // the widths, makes each row end exactly at the text width. The shares must not add up to
    // zero.
    for (int& edge : edges)
        edge = kTextWidth * edge / edges.back();
    return edges;
}

void AppendRow(pugi::xml_node table, const KyUtWord::Row& row, const KyUtWord::Row* next, const std::set<int>& grid) {
    pugi::xml_node line = Append(table, "w:tr");
    // Keeps a row from being split between two pages.
    Append(Append(line, "w:trPr"), "w:cantSplit");
    const std::vector<int> edges = EdgesOf(row);
    // Judged by the first cell alone, which must exist. Eight equal cells give 1233, which is not
    // below 9866 / 8; nine give 1096 and get the small type.
    const bool isCrowded = edges.front() < kTextWidth / kRoomyColumns;
    for (size_t i = 0; i < edges.size(); ++i) {
        const int left = i > 0 ? edges[i - 1] : 0;
        pugi::xml_node cell = Append(line, "w:tc"), properties = Append(cell, "w:tcPr");
        Append(properties, "w:tcW", {{"w:w", Number(edges[i] - left)}, {"w:type", "dxa"}});
        // Counts the grid edges right of the cell's left side, up to and including its right one.
        // In the grid 2466, 4933, 7399, 9866 a cell from 0 to 4933 spans 2 columns.
        Append(properties, "w:gridSpan",
               {{"w:val", Number(std::distance(grid.upper_bound(left), grid.upper_bound(edges[i])))}});
        // A vertical merge has to be opened by the cell above, so each cell looks into the next
        // row for one that continues it. The two are matched by index, not by position, so such
        // rows need the same cells up to that place.
        if (row.cells[i].continuesAbove || (next && i < next->cells.size() && next->cells[i].continuesAbove))
            Append(properties, "w:vMerge", {{"w:val", row.cells[i].continuesAbove ? "continue" : "restart"}});
        if (row.isHeading)
            Append(properties, "w:shd", {{"w:val", "clear"}, {"w:fill", "E7ECF3"}});
        Append(properties, "w:vAlign", {{"w:val", "center"}});
        // Even an empty cell gets its paragraph, for Word requires one in each cell.
        AppendParagraph(cell, row.cells[i].text, KyUtWord::Style::Normal, row.isHeading, isCrowded);
    }
}

void AppendTable(pugi::xml_node body, const std::vector<KyUtWord::Row>& rows) {
    pugi::xml_node table = Append(body, "w:tbl"), properties = Append(table, "w:tblPr");
    Append(properties, "w:tblW", {{"w:w", Number(kTextWidth)}, {"w:type", "dxa"}});
    pugi::xml_node borders = Append(properties, "w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        Append(borders, side, {{"w:val", "single"}, {"w:sz", "4"}, {"w:color", "auto"}});
    // Word then keeps the widths given instead of fitting them to the texts.
    Append(properties, "w:tblLayout", {{"w:type", "fixed"}});
    pugi::xml_node margins = Append(properties, "w:tblCellMar");
    for (const char* side : {"w:left", "w:right"})
        Append(margins, side, {{"w:w", "50"}, {"w:type", "dxa"}});

    // Rows with shares 1, 1 and 1, 2, 1 give the edges 2466, 4933, 7399, 9866; an edge that rows
    // share counts once.
    std::set<int> grid;
    for (const KyUtWord::Row& row : rows) {
        for (int edge : EdgesOf(row))
            grid.insert(edge);
    }
    pugi::xml_node columns = Append(table, "w:tblGrid");
    int left = 0;
    // The exchange yields the previous edge and stores this one, so each width is the gap between
    // two neighbours.
    for (int edge : grid)
        Append(columns, "w:gridCol", {{"w:w", Number(edge - std::exchange(left, edge))}});
    for (size_t i = 0; i < rows.size(); ++i)
        AppendRow(table, rows[i], i + 1 < rows.size() ? &rows[i + 1] : nullptr, grid);
}

bool WriteArchive(const std::string& path, std::initializer_list<std::pair<const char*, std::string>> files) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool written = archive != nullptr;
    for (const auto& [name, bytes] : files) {
        // The archive does not copy the bytes and reads them only in zip_close, so the strings
        // must live until then; the caller's list does.
        zip_source_t* source = written ? zip_source_buffer(archive, bytes.data(), bytes.size(), 0) : nullptr;
        // Once added, the source belongs to the archive; it is freed here only when adding failed.
        // After a failure the remaining files are passed over.
        written = source && zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) >= 0;
        if (!written)
            zip_source_free(source);
    }
    // Only a successful zip_close frees the archive, so each other way out has to discard it.
    if (written && zip_close(archive) == 0)
        return true;
    zip_discard(archive);
    return false;
}

}  // namespace

KyUtWord::Cell KyUtWord::Cell::Continued(int share) {
    Cell cell({}, share);
    cell.continuesAbove = true;
    return cell;
}

void KyUtWord::WriteText(const CString& text, Style style) {
    m_body.emplace_back(Paragraph{text, style});
}

void KyUtWord::AddRow(std::vector<Cell> cells, bool isHeading) {
    // Only a paragraph ends a table, so two tables in a row need a WriteText between them.
    if (m_body.empty() || std::holds_alternative<Paragraph>(m_body.back()))
        m_body.emplace_back(std::vector<Row>());
    std::get<std::vector<Row>>(m_body.back()).push_back({std::move(cells), isHeading});
}

bool KyUtWord::SaveDocumentAs(const CString& path) const {
    pugi::xml_document document;
    pugi::xml_node body = Append(Append(document, "w:document", {{"xmlns:w", kNamespace}}), "w:body");
    for (const auto& block : m_body) {
        if (const auto* paragraph = std::get_if<Paragraph>(&block))
            AppendParagraph(body, paragraph->text, paragraph->style);
        else
            AppendTable(body, std::get<std::vector<Row>>(block));
    }
    Append(body, "w:p");  // a document may not end with a table
    // The section properties must be the last child of the body.
    pugi::xml_node section = Append(body, "w:sectPr");
    const CString margin = Number(kMargin);
    Append(section, "w:pgSz", {{"w:w", Number(kPageWidth)}, {"w:h", Number(kPageHeight)}});
    Append(section, "w:pgMar", {{"w:top", margin}, {"w:right", margin}, {"w:bottom", margin}, {"w:left", margin}});

    std::ostringstream xml;
    document.save(xml, "", pugi::format_raw);
    return SaveThroughScratchFile(path, [&](const std::string& scratch) {
        return WriteArchive(scratch, {{"[Content_Types].xml", kContentTypes},
                                      {"_rels/.rels", Relationship("officeDocument", "word/document.xml")},
                                      {"word/_rels/document.xml.rels", Relationship("styles", "styles.xml")},
                                      {"word/styles.xml", kStyles},
                                      {"word/document.xml", xml.str()}});
    });
}
