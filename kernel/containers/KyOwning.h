#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Makes a container of pointers delete what they point to when an element is removed. Assigning to an element, moving
// and sorting delete nothing. A copy holds the same pointers: clear one of the two before both are destroyed.
template <class Container>
class KyOwning : public Container {
public:
    using Object = std::remove_pointer_t<typename Container::value_type>;

    using Container::Append;
    using Container::Container;
    using Container::Sort;

    KyOwning() = default;
    KyOwning(const KyOwning&) = default;
    KyOwning(KyOwning&&) noexcept = default;
    KyOwning& operator=(const KyOwning&) = default;
    KyOwning& operator=(KyOwning&&) noexcept = default;
    ~KyOwning() override { DelAllData(); }

    int Append(std::unique_ptr<Object> object) { return Append(object.release()); }

    // These two leave null pointers in the container.
    void DelAllData() {
        for (Object*& object : *this)
            Dispose(object);
    }
    void DelCurData() { delete DetachCurData(); }

    // These two hand the object over to the caller; null when there is no such element. DetachAt also removes it.
    Object* DetachCurData() { return this->IsEnd() ? nullptr : std::exchange(this->GetCurData(), nullptr); }
    Object* DetachAt(int index) {
        this->MoveTo(index);
        Object* object = DetachCurData();
        this->DelCur();
        return object;
    }

    void Sort(const std::function<int(const Object&, const Object&)>& compare) {
        Container::Sort([&](Object* first, Object* second) { return compare(*first, *second); });
    }

protected:
    void Dispose(Object*& object) final { delete std::exchange(object, nullptr); }
};
