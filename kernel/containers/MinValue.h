#pragma once

#include <algorithm>
#include <initializer_list>

// The smallest of the first `count` values; the first value when `count` is below 2.
template <class T>
T SmallestOfFirst(int count, std::initializer_list<T> values) {
    return *std::min_element(values.begin(), values.begin() + std::clamp(count, 1, static_cast<int>(values.size())));
}

template <class... Values>
int GetMinValue(int count, int first, Values... others) {
    return SmallestOfFirst<int>(count, {first, others...});
}

template <class... Values>
double GetMinDouble(int count, double first, Values... others) {
    return SmallestOfFirst<double>(count, {first, others...});
}
