#pragma once

#include "platform/dxf/write/RecordWriter.h"

namespace dxf {

// Writes the TABLES section. It is made before the entities are written and ends after them, since they bring blocks
// and other names into the file.
class TableWriter {
public:
    explicit TableWriter(SaveContext& context);

    void AddBlock(const AcDbBlockTableRecord& block, AcDbHandle handle);
    void Write(std::string& out);

private:
    struct Table {
        std::string_view name;
        const AcDbSymbolTable* records;  // null when we only keep its entries
        const Record* source;
        AcDbHandle handle;
        std::string entries;
        int count = 0;
    };

    Table& AddTable(std::string_view name, const AcDbSymbolTable* records);
    void AddEntry(Table& table, const AcDbSymbolTableRecord& entry, AcDbHandle handle);
    void KeepEntry(Table& table, const Record& entry);
    void AddActiveView(Table& table);

    SaveContext& m_context;
    std::vector<Table> m_tables;  // that of the blocks is the last
};

}  // namespace dxf
