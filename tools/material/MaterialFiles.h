#pragma once

#include "tools/material/SMaterialList.h"

// Each asks for the file and reports its own failure. The data file is described in docs/formats/material-list.md.

void SaveMaterialData(const MaterialList& items);
std::optional<MaterialList> LoadMaterialData();

void WriteWordList(const MaterialList& items);
void WriteExcelList(const MaterialList& items);
