/*
 * Reads tables made of loose lines and texts, whose XData holds the table's key, its settings and
 * the place of each text. CollectOldTables turns picked parts into whole tables, and the other
 * functions then read one table through PlainRecord. The look goes into the shared
 * CMaterialListSettings, while the lines are returned to the caller.
 */
#include "tools/material/table/LineDrawnTable.h"

#include "companions/pipekeeper/PlainRecord.h"
#include "kernel/nt/NT.h"
#include "platform/drawing/Entities.h"

namespace {

constexpr char kTableKey[] = "暖通材料表";

int IntegerOf(AcDbObjectId part, const CString& key) {
    return LeadingInt(PlainRecord(part).TextOf(key));
}

}  // namespace

ResBufList OldTableFilter() {
    return {{AcDb::kDxfStart, "line,LWPOLYLINE,TEXT"}, {AcDb::kDxfXDataStart}, {AcDb::kDxfRegAppName, kTableKey}};
}

std::vector<AcDbObjectIdArray> CollectOldTables(const AcDbObjectIdArray& pickedParts) {
    AcDbObjectIdArray allParts;
    OrvoSelect::GetInstance()->AllSelectEntity(allParts, OldTableFilter());
    std::unordered_map<CString, AcDbObjectIdArray> byKey;
    for (const AcDbObjectId id : allParts)
        byKey[PlainRecord(id).TextOf(kTableKey)].push_back(id);

    std::vector<AcDbObjectIdArray> tables;
    for (const AcDbObjectId id : pickedParts) {
        // Taking the entry out of the map makes a second picked part of the same table find
        // nothing, so a table is given once.
        if (auto table = byKey.extract(PlainRecord(id).TextOf(kTableKey)))
            tables.push_back(std::move(table.mapped()));
    }
    return tables;
}

void ReadOldSettings(AcDbObjectId part) {
    constexpr double kMmPerStoredUnit = 10;
    constexpr std::array kWidthKeys = {"序号宽度", "设备名称宽度", "型号规格宽度", "单位宽度", "数量宽度", "备注宽度"};
    CMaterialListSettings& settings = CMaterialListSettings::GetInstance();
    const PlainRecord record(part);
    // A stored 2 becomes 20 mm. TakeWidth skips what is not positive and finite, and the earlier
    // width then stays.
    for (size_t i = 0; i < kWidthKeys.size(); ++i)
        settings.TakeWidth(i, kMmPerStoredUnit * LeadingDouble(record.TextOf(kWidthKeys[i])));
    record.GetText("设备表名称", settings.title);
    settings.direction = ReadOldDirection(part);
    settings.border = IntegerOf(part, "边框线型") == 0 ? TableBorder::Thick : TableBorder::Thin;
}

TableDirection ReadOldDirection(AcDbObjectId part) {
    return IntegerOf(part, "材料表生成方向") == 0 ? TableDirection::Upward : TableDirection::Downward;
}

MaterialList ReadOldTable(const AcDbObjectIdArray& parts) {
    constexpr int kMostRows = 10'000;
    constexpr int kNameColumn = 2;  // rows and columns count from 1
    // Needs at least one part, as the row count is read from the first. The clamp keeps a damaged
    // count from giving a negative or huge list, and rows without texts stay blank.
    MaterialList items(std::clamp(IntegerOf(parts.front(), "材料总行数"), 0, kMostRows));
    for (const AcDbObjectId id : parts) {
        const int row = IntegerOf(id, "序号"), column = IntegerOf(id, "列号");
        const auto text = OpenForRead<AcDbText>(id);
        // Column 2 goes to the first text field; column 1 and rows beyond the count are skipped.
        if (text && row >= 1 && row <= items.Length() && column >= kNameColumn && column <= kMaterialColumns)
            items[row - 1].*kMaterialTexts[column - kNameColumn] = text->textString();
    }
    return items;
}
