/*
 * Shared helpers that list names and search by name in a vector of records, in the vector's order.
 */
#pragma once

#include "platform/base/CString.h"

// For lists of records with a `name`.

template <class T>
CStringArray NamesOf(const std::vector<T>& items) {
    CStringArray names;
    for (const T& item : items)
        names.push_back(item.name);
    return names;
}

template <class T>
const T* FindNamed(const std::vector<T>& items, const CString& name) {
    // The first of several equal names wins. The pointer leads into the caller's vector and is
    // good only until that vector changes.
    for (const T& item : items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}
