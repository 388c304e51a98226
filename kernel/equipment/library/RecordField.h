#pragma once

#include <variant>

#include "platform/base/Numbers.h"

// A field of a record, for tables that tie fields to library parameters or to the rows of a grid.
template <class Record>
using RecordField = std::variant<CString Record::*, double Record::*, int Record::*>;

// Numbers get two decimals at most.
template <class Record>
CString FieldText(const Record& record, const RecordField<Record>& field) {
    if (const auto* text = std::get_if<CString Record::*>(&field))
        return record.**text;
    const auto* real = std::get_if<double Record::*>(&field);
    return real ? NT::ftoa(record.**real) : NT::itoa(record.*std::get<int Record::*>(field));
}

template <class Record>
void SetFieldText(Record& record, const RecordField<Record>& field, const CString& value) {
    if (const auto* text = std::get_if<CString Record::*>(&field))
        record.** text = value;
    else if (const auto* real = std::get_if<double Record::*>(&field))
        record.** real = LeadingDouble(value);
    else
        record.*std::get<int Record::*>(field) = TruncateToInt(LeadingDouble(value));
}
