/*
 * The entry points for counting materials and handling their tables.
 */
#pragma once

void CountMaterials();
void EditMaterialTableSettings();
void EditMaterialTable();
void MergeMaterialTables();
