#pragma once

#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

// The root of the containers that carry a cursor: the index of the current element, or -1. Indexes are not checked.
// Range-for, GetAt, Find and GetFirst/GetNext leave the cursor alone.
template <class T>
class KyDynArrayBase {
    template <class Value>
    class Iterator;

public:
    // Above 0: the first belongs after the second.
    using Comparator = std::function<int(const T&, const T&)>;
    using value_type = T;
    using iterator = Iterator<T>;
    using const_iterator = Iterator<const T>;

    virtual ~KyDynArrayBase() = default;
    KyDynArrayBase& operator=(const KyDynArrayBase& source) {
        Copy(source);
        return *this;
    }

    virtual int Length() const = 0;
    bool IsEmpty() const { return Length() == 0; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Length()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Length()}; }

    int GetCurIndex() const { return m_cursor; }
    bool IsEnd() const { return !IsIndex(m_cursor); }
    virtual void MoveTo(int index) { m_cursor = index; }
    void MoveToFirst() { MoveTo(0); }
    void MoveToLast() { MoveTo(Length() - 1); }
    void MoveToNext() { MoveTo(m_cursor + 1); }
    virtual void MoveToPre() { MoveTo(m_cursor - 1); }
    T& GetCurData() { return Element(m_cursor); }
    void SetCurData(const T& value) { GetCurData() = value; }

    // Grows the container up to the index, and moves the cursor there.
    T& operator[](int index) {
        Grow(index + 1);
        MoveTo(index);
        return GetCurData();
    }
    const T& operator[](int index) const { return Element(index); }
    const T& GetAt(int index) const { return Element(index); }

    const T* GetFirst() const { return ElementOrNull(0); }
    const T* GetLast() const { return ElementOrNull(Length() - 1); }
    const T* GetNext(const T* element) const { return element ? ElementOrNull(IndexOf(element) + 1) : nullptr; }
    const T* GetPre(const T* element) const { return element ? ElementOrNull(IndexOf(element) - 1) : nullptr; }

    // Searches start..last inclusive; a `last` that is no index means the end.
    int Find(const T& value, int start = 0, int last = -1) const {
        for (int i = start; IsIndex(i) && (i <= last || !IsIndex(last)); ++i) {
            if (Element(i) == value)
                return i;
        }
        return -1;
    }
    bool Contains(const T& value) const { return Find(value) >= 0; }
    int FindOrAppend(const T& value) {
        const int found = Find(value);
        return found >= 0 ? found : Append(value);
    }

    // Every insertion leaves the cursor on the new element. An index outside 0..Length() inserts at the head.
    void Insert(int index, T value) {
        m_cursor = index > 0 && index <= Length() ? index : 0;
        InsertElement(m_cursor, std::move(value));
    }
    void InsertHead(T value) { Insert(0, std::move(value)); }
    void InsertCur(T value) { Insert(IsEnd() ? Length() : m_cursor, std::move(value)); }
    int Append(T value) {
        Insert(Length(), std::move(value));
        return m_cursor;
    }
    KyDynArrayBase& operator<<(const T& value) {
        Append(value);
        return *this;
    }
    KyDynArrayBase& operator<<(const KyDynArrayBase& other) {
        for (int i = 0, count = other.Length(); i < count; ++i)
            Append(other.GetAt(i));
        return *this;
    }

    // Every removal leaves the cursor on the element before, so that MoveToNext goes on with the one after.
    void DelCur() {
        if (IsEnd())
            return;
        Dispose(GetCurData());
        EraseElement(m_cursor--);
    }
    void DelAt(int index) {
        MoveTo(index);
        DelCur();
    }
    void DelFirst() { DelAt(0); }
    void DelLast() { DelAt(Length() - 1); }
    void Reset() {
        Shrink(0);
        m_cursor = -1;
    }
    void RemoveAll() { Reset(); }

    // Without `keep` an array starts again from default values; a list always keeps its first elements.
    virtual void SetLength(int length, bool /*keep*/ = true) {
        Shrink(length);
        Grow(length);
    }

    // The cursor ends past the last element.
    void Copy(const KyDynArrayBase& source) {
        if (&source == this)
            return;
        SetLength(source.Length(), false);
        for (int i = 0; i < Length(); ++i)
            Element(i) = source.Element(i);
        MoveTo(Length());
    }

    // Puts the element at `from` before the one at `to`, with the cursor on it. False when it stands there already.
    bool Move(int from, int to) {
        if (to == from || to == from + 1)
            return false;
        T value = std::move(Element(from));
        EraseElement(from);
        Insert(from > to ? to : to - 1, std::move(value));
        return true;
    }

    // Ascending and stable.
    virtual void Sort(const Comparator& compare) = 0;

protected:
    KyDynArrayBase() = default;
    KyDynArrayBase(const KyDynArrayBase&) {}

    bool IsIndex(int index) const { return index >= 0 && index < Length(); }

    virtual T& Element(int index) const = 0;
    virtual int IndexOf(const T* element) const = 0;
    virtual void InsertElement(int index, T&& value) = 0;
    virtual void EraseElement(int index) = 0;
    // Called for an element that is removed for good.
    virtual void Dispose(T&) {}

private:
    const T* ElementOrNull(int index) const { return IsIndex(index) ? &Element(index) : nullptr; }

    void Grow(int length) {
        while (Length() < length)
            InsertElement(Length(), T());
    }
    void Shrink(int length) {
        while (Length() > length && !IsEmpty())
            DelLast();
    }

    int m_cursor = -1;
};

template <class T>
template <class Value>
class KyDynArrayBase<T>::Iterator {
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iterator() = default;
    Iterator(const KyDynArrayBase* container, int index) : m_container(container), m_index(index) {}
    operator Iterator<const T>() const requires(!std::is_const_v<Value>) { return {m_container, m_index}; }

    Value& operator*() const { return m_container->Element(m_index); }
    Value* operator->() const { return &**this; }
    Iterator& operator++() { return *this = {m_container, m_index + 1}; }
    Iterator& operator--() { return *this = {m_container, m_index - 1}; }
    Iterator operator++(int) { return {m_container, m_index++}; }
    Iterator operator--(int) { return {m_container, m_index--}; }
    bool operator==(const Iterator&) const = default;

private:
    const KyDynArrayBase* m_container = nullptr;
    int m_index = 0;
};
