#pragma once

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <list>
#include <vector>

#include "kernel/containers/KyDynArrayBase.h"
#include "kernel/containers/KyOwning.h"

// A linked list: elements keep their addresses. The cursor is a ring with -1 between the last element and the first.
// A step from the place visited last costs O(1), and a jump goes through an index of every 25th node.
template <class T>
class KyList : public KyDynArrayBase<T> {
public:
    using typename KyDynArrayBase<T>::Comparator;

    KyList() = default;
    KyList(std::initializer_list<T> values) : m_nodes(values) {}
    template <std::input_iterator Iterator>
    KyList(Iterator first, Iterator last) : m_nodes(first, last) {}
    KyList(const KyList& source) : KyDynArrayBase<T>(), m_nodes(source.m_nodes) {}
    KyList(KyList&& source) noexcept { Conbine(source, 0); }
    KyList& operator=(const KyList& source) {
        this->Copy(source);
        return *this;
    }
    KyList& operator=(KyList&& source) noexcept {
        if (&source != this) {
            this->Reset();
            Conbine(source, 0);
        }
        return *this;
    }

    int Length() const final { return static_cast<int>(m_nodes.size()); }

    void MoveTo(int index) final { KyDynArrayBase<T>::MoveTo(this->IsIndex(index) ? index : -1); }
    void MoveToPre() final { MoveTo((this->IsEnd() ? Length() : this->GetCurIndex()) - 1); }

    void InsertAfterCur(T value) { this->Insert(this->GetCurIndex() + 1, std::move(value)); }

    // These two cut off what follows. An owning list does not delete the objects that it loses.
    void DetachAfterCur() {
        while (Length() > this->GetCurIndex() + 1)
            EraseElement(Length() - 1);
    }
    void DetachAfter(int index) {
        MoveTo(index);
        DetachAfterCur();
    }

    // Moves the elements of `other` from that index on to the end of this list, and returns the new length.
    int Conbine(KyList& other, int from) {
        if (&other != this && other.IsIndex(from)) {
            m_nodes.splice(m_nodes.end(), other.m_nodes, other.NodeAt(from), other.m_nodes.end());
            other.ForgetPlacesFrom(from);
            other.MoveToLast();
        }
        return Length();
    }

    // The cursor stays on its element.
    void ReverseList() {
        m_nodes.reverse();
        ForgetPlacesFrom(0);
        if (!this->IsEnd())
            MoveTo(Length() - 1 - this->GetCurIndex());
    }

    // Turns the ring until the element at `from` stands at `to`; the cursor ends on the first element.
    void Rotate(int from, int to) {
        if (from == to)
            return;
        m_nodes.splice(m_nodes.end(), m_nodes, m_nodes.begin(), NodeAt((Length() + from - to) % Length()));
        ForgetPlacesFrom(0);
        this->MoveToFirst();
    }

    // An insertion sort, O(n²), whose result is defined also for a comparator with a tolerance.
    void Sort(const Comparator& compare) final {
        for (Node node = m_nodes.begin(); node != m_nodes.end();) {
            const Node key = node++;
            m_nodes.splice(SortedPlace(m_nodes.begin(), key, compare), m_nodes, key);
        }
        FinishSort();
    }

    // The same order in O(n log n), for a comparator without a tolerance.
    void MergeSort(const Comparator& compare) {
        m_nodes.sort([&](const T& first, const T& second) { return compare(second, first) > 0; });
        FinishSort();
    }

protected:
    using Node = typename std::list<T>::iterator;

    // Where `key` belongs among the sorted nodes before it: before the first that is greater.
    virtual Node SortedPlace(Node first, Node key, const Comparator& compare) const {
        return std::find_if(first, key, [&](const T& placed) { return compare(placed, *key) > 0; });
    }

    T& Element(int index) const final { return *NodeAt(index); }

    int IndexOf(const T* element) const final {
        if (m_visitedIndex >= 0 && &*m_visited == element)
            return m_visitedIndex;
        const auto found = std::ranges::find_if(m_nodes, [&](const T& value) { return &value == element; });
        return static_cast<int>(std::distance(m_nodes.begin(), found));
    }

    void InsertElement(int index, T&& value) final {
        const Node node = m_nodes.insert(index == Length() ? m_nodes.end() : NodeAt(index), std::move(value));
        ForgetPlacesFrom(index);
        Visit(node, index);
    }

    void EraseElement(int index) final {
        const Node next = m_nodes.erase(NodeAt(index));
        ForgetPlacesFrom(index);
        if (index < Length())
            Visit(next, index);
    }

private:
    static constexpr int kIndexStep = 25;

    Node NodeAt(int index) const {
        if (m_visitedIndex >= 0 && std::abs(index - m_visitedIndex) < kIndexStep)
            return Visit(std::next(m_visited, index - m_visitedIndex), index);
        if (Length() - index <= kIndexStep)
            return Visit(std::prev(m_nodes.end(), Length() - index), index);
        // Unsigned, so that the compiler sees the walk from the index's node go forwards, by fewer than a step.
        const unsigned place = static_cast<unsigned>(index), jumps = place / kIndexStep, steps = place % kIndexStep;
        while (m_index.size() <= jumps)
            m_index.push_back(m_index.empty() ? m_nodes.begin() : std::next(m_index.back(), kIndexStep));
        return Visit(std::next(m_index[jumps], steps), index);
    }

    Node Visit(Node node, int index) const {
        m_visitedIndex = index;
        return m_visited = node;
    }

    void ForgetPlacesFrom(int index) {
        m_index.resize(std::min<size_t>(m_index.size(), (index + kIndexStep - 1) / kIndexStep));
        m_visitedIndex = -1;
    }

    void FinishSort() {
        ForgetPlacesFrom(0);
        if (Length() > 1)
            MoveTo(-1);
    }

    mutable std::list<T> m_nodes;
    mutable std::vector<Node> m_index;  // built as far as it was needed
    mutable Node m_visited;
    mutable int m_visitedIndex = -1;
};

// Differs from KyList only in how it sorts values that are equal within a tolerance.
template <class T>
class KyDList : public KyList<T> {
public:
    using KyList<T>::KyList;

protected:
    using typename KyList<T>::Node;

    // Behind the last that is not greater.
    Node SortedPlace(Node first, Node key, const typename KyList<T>::Comparator& compare) const final {
        Node place = key;
        while (place != first && compare(*std::prev(place), *key) > 0)
            --place;
        return place;
    }
};

template <class T>
using KyPDList = KyOwning<KyDList<T*>>;

// Every list is indexed, but this one leaves its cursor where renewing an index of every 25th node ends: on the last
// such node, after a Conbine that added one, and after every ReverseList or Rotate.
template <class T>
class KyXList : public KyDList<T> {
public:
    using KyDList<T>::KyDList;

    int Conbine(KyList<T>& other, int from) {
        const int firstNew = CeilToStep(this->Length());
        KyDList<T>::Conbine(other, from);
        PlaceOnLastIndexedFrom(firstNew);
        return this->Length();
    }
    void ReverseList() {
        KyDList<T>::ReverseList();
        PlaceOnLastIndexedFrom(0);
    }
    void Rotate(int from, int to) {
        KyDList<T>::Rotate(from, to);
        PlaceOnLastIndexedFrom(0);
    }

private:
    static constexpr int kStep = 25;

    static int CeilToStep(int length) { return (length + kStep - 1) / kStep * kStep; }

    void PlaceOnLastIndexedFrom(int position) {
        if (position < this->Length())
            this->MoveTo((this->Length() - 1) / kStep * kStep);
    }
};
// Owns what its elements point to.
template <class T>
using KyPXList = KyOwning<KyXList<T*>>;
