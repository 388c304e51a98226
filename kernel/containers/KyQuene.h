#pragma once

#include <deque>

// First in, first out. A read from an empty queue is false and leaves its target alone.
template <class T>
class KyListQuene {
public:
    static constexpr int kUnbounded = -1;

    explicit KyListQuene(int capacity = kUnbounded) : m_capacity(capacity) {}

    void Reset() { m_elements.clear(); }
    int GetCount() const { return static_cast<int>(m_elements.size()); }
    const T& GetAt(int index) const { return m_elements[index]; }
    bool GetFront(T& value) const { return Read(0, value); }
    bool GetBack(T& value) const { return Read(GetCount() - 1, value); }

    // False when the queue is full.
    bool Push(T value) {
        if (m_capacity >= 0 && GetCount() >= m_capacity)
            return false;
        m_elements.push_back(std::move(value));
        return true;
    }

    bool Pop(T& value) {
        if (!GetFront(value))
            return false;
        m_elements.pop_front();
        return true;
    }

private:
    bool Read(int index, T& value) const {
        if (!m_elements.empty())
            value = GetAt(index);
        return !m_elements.empty();
    }

    int m_capacity;
    std::deque<T> m_elements;
};
