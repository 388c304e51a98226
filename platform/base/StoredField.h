#pragma once

#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/CString.h"

// What a settings store keeps. Flags and enumerations are kept as int.
using StoredValue = std::variant<std::monostate, int, double, CString>;

template <class T>
using StoredType = std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, int,
                                      std::conditional_t<std::is_floating_point_v<T>, double, CString>>;

template <class T>
StoredValue ToStoredValue(const T& value) {
    return static_cast<StoredType<T>>(value);
}

// False, with the target left alone, when the value is of another type.
template <class T>
bool FromStoredValue(const StoredValue& value, T& target) {
    const auto* stored = std::get_if<StoredType<T>>(&value);
    if (stored)
        target = static_cast<T>(*stored);
    return stored != nullptr;
}

// Ties a key to a variable, so that one list serves both loading and saving:
//
//     StoredFields Fields() { return {{"SPACING", m_coil.spacing}, {"DOUBLE\\OFFSET", m_coil.offset}}; }
//     LoadHistory(kGroup, Fields());
//     SaveHistory(kGroup, Fields());
//
// A backslash in the key leads into a sub-group.
class StoredField {
public:
    template <class T>
    StoredField(const CString& key, T& variable)
        : m_path(key.Split("\\")),
          m_get([&variable] { return ToStoredValue(variable); }),
          m_set([&variable](const StoredValue& value) { FromStoredValue(value, variable); }) {}

    const CStringArray& Path() const { return m_path; }
    StoredValue Get() const { return m_get(); }
    void Set(const StoredValue& value) const { m_set(value); }

private:
    CStringArray m_path;
    std::function<StoredValue()> m_get;
    std::function<void(const StoredValue&)> m_set;
};

using StoredFields = std::vector<StoredField>;
