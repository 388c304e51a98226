/*
 * Turns items into numbered text rows, formats quantities and compares articles.
 */
#include "tools/material/SMaterialList.h"

#include "platform/base/Numbers.h"

std::vector<CStringArray> OutputRows(const MaterialList& items) {
    std::vector<CStringArray> rows;
    for (const SMaterialList& item : items) {
        if (!item.isOutput)
            continue;
        // The number comes from the rows made so far, so skipped items leave no gap.
        CStringArray row = {NT::itoa(std::ssize(rows) + 1)};
        for (const auto text : kMaterialTexts)
            row.push_back(item.*text);
        rows.push_back(std::move(row));
    }
    return rows;
}

CString QuantityText(double quantity) {
    constexpr int kMostDecimals = 5;
    int decimals = 2;
    // 0.05 is not above 0.1 but is above 0.01, so it gets three decimals. Zero and negative
    // quantities get five.
    for (double threshold = 0.1; decimals < kMostDecimals && !NT::Greater(quantity, threshold); threshold /= 10)
        ++decimals;
    return NT::ftoa(quantity, decimals);
}

bool IsSameArticle(const SMaterialList& a, const SMaterialList& b) {
    return a.specification == b.specification && a.name == b.name && a.unit == b.unit;
}
