#pragma once

#include <span>

#include "kernel/equipment/library/EquipmentData.h"
#include "kernel/equipment/library/RecordField.h"
#include "platform/catalog/EquipLibrary.h"

// Ties a parameter of the library to a field of a record, and to a row of the parameter list.
template <class Record>
struct ParameterField {
    const char* libraryName;  // empty for what the model's place in the library says
    RecordField<Record> field;
    const char* group = "";
    const char* label = "";
    int kinds = ~0;  // a bit for each kind that shows it
};

template <class Record>
using ParameterTable = std::span<const ParameterField<std::type_identity_t<Record>>>;

template <class Kind>
bool IsShownFor(Kind kind, int kinds) {
    return kinds & (1 << static_cast<int>(kind));
}

// An unknown parameter is ignored.
template <class Record>
void StoreParameter(ParameterTable<Record> table, Record& record, const KyDtEquipLibParam& parameter) {
    const std::string name = parameter.name.ToUtf8();
    for (const auto& known : table) {
        if (!name.empty() && name == known.libraryName)
            SetFieldText(record, known.field, parameter.value);
    }
}

template <class Record, class Kind>
ModelParameters ParameterRowsOf(ParameterTable<Record> table, const Record& record, Kind kind) {
    ModelParameters rows;
    for (const auto& parameter : table) {
        if (IsShownFor(kind, parameter.kinds))
            rows.push_back({parameter.group, parameter.label, FieldText(record, parameter.field)});
    }
    return rows;
}
