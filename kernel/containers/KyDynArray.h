#pragma once

#include <algorithm>
#include <vector>

#include "kernel/containers/KyDynArrayBase.h"
#include "kernel/containers/KyOwning.h"

// A contiguous array with a cursor. Unlike a list's, the cursor is plain arithmetic and may stand past the end.
template <class T>
class KyDynArray : public KyDynArrayBase<T> {
public:
    KyDynArray() = default;
    KyDynArray(const KyDynArray&) = default;
    KyDynArray(KyDynArray&& source) noexcept : m_elements(std::move(source.m_elements)) {}
    KyDynArray& operator=(const KyDynArray& source) {
        this->Copy(source);
        return *this;
    }
    KyDynArray& operator=(KyDynArray&& source) noexcept {
        if (&source != this) {
            this->Reset();
            m_elements.swap(source.m_elements);
        }
        return *this;
    }

    int Length() const final { return static_cast<int>(m_elements.size()); }

    // The cursor stays where it is.
    void SetLength(int length, bool keep = true) final {
        const int cursor = this->GetCurIndex();
        if (!keep)
            this->Reset();
        KyDynArrayBase<T>::SetLength(length);
        this->MoveTo(cursor);
    }

    void Sort(const typename KyDynArrayBase<T>::Comparator& compare) final {
        std::ranges::stable_sort(m_elements,
                                 [&](const T& first, const T& second) { return compare(second, first) > 0; });
    }

protected:
    T& Element(int index) const final { return m_elements[index]; }
    int IndexOf(const T* element) const final { return static_cast<int>(element - m_elements.data()); }
    void InsertElement(int index, T&& value) final { m_elements.insert(m_elements.begin() + index, std::move(value)); }
    void EraseElement(int index) final { m_elements.erase(m_elements.begin() + index); }

private:
    mutable std::vector<T> m_elements;
};

template <class T>
using KyDynPArray = KyOwning<KyDynArray<T*>>;
