#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

// The array of records: contiguous, copied by value, without a cursor. Indexes are not checked.
template <class T>
class KyArray {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    KyArray() = default;
    explicit KyArray(int count) { SetSize(count); }
    KyArray(std::initializer_list<T> values) : m_elements(values) {}
    template <std::input_iterator Iterator>
    KyArray(Iterator first, Iterator last) : m_elements(first, last) {}

    int Length() const { return static_cast<int>(m_elements.size()); }
    bool IsEmpty() const { return m_elements.empty(); }
    iterator begin() { return m_elements.begin(); }
    iterator end() { return m_elements.end(); }
    const_iterator begin() const { return m_elements.begin(); }
    const_iterator end() const { return m_elements.end(); }

    decltype(auto) operator[](int index) { return m_elements[index]; }
    decltype(auto) operator[](int index) const { return m_elements[index]; }
    decltype(auto) Last() { return m_elements.back(); }
    decltype(auto) Last() const { return m_elements.back(); }

    // Keeps the first elements; new ones have their default values.
    void SetSize(int count) { m_elements.resize(std::max(count, 0)); }
    void InsertAt(int index, T value) { m_elements.insert(begin() + index, std::move(value)); }
    // Returns the new element's index.
    int Append(T value) {
        m_elements.push_back(std::move(value));
        return Length() - 1;
    }
    void AppendAll(KyArray other) { std::ranges::move(other, std::back_inserter(m_elements)); }
    void RemoveAt(int index) { m_elements.erase(begin() + index); }
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(m_elements, predicate);
    }
    void RemoveAll() { m_elements.clear(); }

    friend bool operator==(const KyArray& left, const KyArray& right) { return left.m_elements == right.m_elements; }

private:
    std::vector<T> m_elements;
};

template <class T>
using CNTArray = KyArray<T>;
