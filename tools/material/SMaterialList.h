#pragma once

#include "kernel/containers/KyArray.h"
#include "platform/drawing/AcDbObjectId.h"

// One line of a material list.
struct SMaterialList {
    CString name;
    CString specification;
    CString unit;
    CString quantityText;
    double quantity = 0;  // only while counting; everything after that goes by the text
    CString remark;
    bool isOutput = true;
    AcDbObjectIdArray sourceIds;  // the entities that get the line's number as a label
};

using MaterialList = CNTArray<SMaterialList>;

// Every form of a list has the line's number in column 0, and then these texts.
inline constexpr std::array kMaterialTexts = {&SMaterialList::name, &SMaterialList::specification, &SMaterialList::unit,
                                              &SMaterialList::quantityText, &SMaterialList::remark};
inline constexpr int kMaterialColumns = kMaterialTexts.size() + 1;
inline constexpr std::array<const char*, kMaterialColumns> kMaterialHeaders = {"序\t号", "设备名称", "型号规格",
                                                                               "单\t位", "数\t量",   "备\t注"};

// The lines that are output, numbered from 1.
std::vector<CStringArray> OutputRows(const MaterialList& items);

// Two decimals, and up to five where fewer would lose a small quantity.
CString QuantityText(double quantity);

// Whether two lines are of one thing, apart from their remarks.
bool IsSameArticle(const SMaterialList& a, const SMaterialList& b);
