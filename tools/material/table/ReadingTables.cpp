/*
 * Lets the user pick material tables, reads them into material lists, and either keeps one for
 * editing or merges several. PickTables sorts the pick into sheets and parts of line-drawn tables,
 * which are read by different routes into the same list type. SelectTable keeps the first table
 * and its ids as members, while MergeTables joins the lines of all tables, folds equal ones and
 * hands the result to DrawTable. Both write the look of a picked table into the shared settings,
 * whose title PickTables also accepts.
 */
#include "kernel/nt/NT.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/sheet/KyDbSheet.h"
#include "tools/material/table/CMaterialListDraw.h"
#include "tools/material/table/CMaterialListSettings.h"
#include "tools/material/table/LineDrawnTable.h"

namespace {

struct PickedTables {
    AcDbObjectIdArray sheets;
    AcDbObjectIdArray lineDrawnParts;
};

// Sheets with other titles are left out.
std::optional<PickedTables> PickTables() {
    // The filter reads as: line-drawn parts with the table's XData, or a sheet. The inner "and"
    // holds the conditions for the parts together as one branch.
    ResBufList filter = {{AcDb::kDxfOperator, "<or"}, {AcDb::kDxfOperator, "<and"}};
    std::ranges::copy(OldTableFilter(), std::back_inserter(filter));
    filter.insert(filter.end(),
                  {{AcDb::kDxfOperator, "and>"}, {AcDb::kDxfStart, KyDbSheet::kDxfName}, {AcDb::kDxfOperator, "or>"}});
    AcDbObjectIdArray ids;
    if (OrvoSelect::GetInstance()->SelectEntity("\n请选择材料表", ids, filter) != SelectStatus::Normal)
        return std::nullopt;

    PickedTables picked;
    for (const AcDbObjectId id : ids) {
        const auto sheet = OpenForRead<KyDbSheet>(id);
        // What does not open as a sheet counts as a part of a line-drawn table.
        if (!sheet)
            picked.lineDrawnParts.push_back(id);
        else if (sheet->GetTitle() == CMaterialListSettings::kDefaultTitle ||
                 sheet->GetTitle() == CMaterialListSettings::GetInstance().title)
            picked.sheets.push_back(id);
    }
    return picked;
}

// Row 0 and column 0 are passed over, so a sheet of five rows gives four lines, and column 1 fills
// the first text field.
MaterialList ReadSheet(AcDbObjectId id) {
    const auto sheet = OpenForRead<KyDbSheet>(id);
    MaterialList items;
    for (int row = 1; row < sheet->GetRowCount(); ++row) {
        items.Append({});
        for (int column = 1; column < kMaterialColumns; ++column)
            items.Last().*kMaterialTexts[column - 1] = sheet->GetText(row, column);
    }
    return items;
}

void ReadSheetSettings(AcDbObjectId id) {
    const auto sheet = OpenForRead<KyDbSheet>(id);
    CMaterialListSettings& settings = CMaterialListSettings::GetInstance();
    const std::vector<double>& widths = sheet->GetColumnWidths();
    for (size_t i = 0; i < std::min(widths.size(), settings.widths.size()); ++i)
        settings.TakeWidth(i, widths[i]);
    settings.direction = sheet->IsReverseSheet() ? TableDirection::Upward : TableDirection::Downward;
}

bool IsBlank(const SMaterialList& item) {
    return std::ranges::all_of(kMaterialTexts, [&](auto text) { return (item.*text).IsEmpty(); });
}

// Signs and leading points are passed over: "+.5" and "-3" are numeric, "约5" is not.
bool HasNumericQuantity(const SMaterialList& item) {
    const char16_t first = item.quantityText.Trimmed().TrimLeft("+-").TrimLeft(".")[0];
    return first >= u'0' && first <= u'9';
}

// Sums are rounded once, at the end. A line that nothing was added to keeps its text.
MaterialList FoldEqualLines(const MaterialList& items) {
    MaterialList folded;
    for (SMaterialList item : items) {
        if (IsBlank(item))
            continue;
        item.quantity = LeadingDouble(item.quantityText);
        // Lines match by article and remark. Earlier lines without a numeric quantity are passed
        // over, so the quantities "2", "若干" and "3" of one article give two lines, "5" and "若干".
        const auto equal = std::ranges::find_if(folded, [&](const SMaterialList& earlier) {
            return IsSameArticle(earlier, item) && earlier.remark == item.remark && HasNumericQuantity(earlier);
        });
        if (equal == folded.end() || !HasNumericQuantity(item)) {
            folded.Append(std::move(item));
        } else {
            equal->quantity += item.quantity;
            equal->quantityText = QuantityText(equal->quantity);
        }
    }
    return folded;
}

}  // namespace

// A cancelled pick changes nothing. One without a table leaves no table, and no lines, to edit.
bool CMaterialListDraw::SelectTable() {
    const auto picked = PickTables();
    if (!picked)
        return false;
    m_tableIds.clear();
    m_items = {};
    // A sheet wins over line-drawn parts, and only the first table is used.
    if (!picked->sheets.empty()) {
        m_tableIds = {picked->sheets.front()};
        ReadSheetSettings(m_tableIds.front());
        m_items = ReadSheet(m_tableIds.front());
        return true;
    }
    const std::vector<AcDbObjectIdArray> oldTables = CollectOldTables(picked->lineDrawnParts);
    if (oldTables.empty())
        return false;
    m_tableIds = oldTables.front();
    ReadOldSettings(m_tableIds.front());
    m_items = ReadOldTable(m_tableIds);
    return true;
}

bool CMaterialListDraw::MergeTables() {
    const auto picked = PickTables();
    if (!picked)
        return false;
    if (!picked->sheets.empty())
        ReadSheetSettings(picked->sheets.front());
    // Comes after the sheet's settings, so with both kinds picked the direction of the line-drawn
    // table holds.
    if (!picked->lineDrawnParts.empty())
        CMaterialListSettings::GetInstance().direction = ReadOldDirection(picked->lineDrawnParts.front());

    const std::vector<AcDbObjectIdArray> oldTables = CollectOldTables(picked->lineDrawnParts);
    // Whole tables are counted, so many parts of one line-drawn table count once.
    if (picked->sheets.size() + oldTables.size() < 2) {
        acutPrintf("\r\n合并材料表失败,请选两个或者两个以上材料表!");
        return false;
    }
    MaterialList items;
    for (const AcDbObjectId sheet : picked->sheets)
        items.AppendAll(ReadSheet(sheet));
    for (const AcDbObjectIdArray& parts : oldTables)
        items.AppendAll(ReadOldTable(parts));
    DrawTable(FoldEqualLines(items));
    return true;
}
