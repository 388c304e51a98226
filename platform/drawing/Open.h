#pragma once

#include <utility>

#include "platform/drawing/AcDbObject.h"

namespace AcDb {
enum OpenMode {
    kForRead,
    kForWrite,
    kForWriteOnAnyLayer,
    // Write access whatever else holds the object open and whatever its layer; for the platform's own upkeep.
    kForUpkeep,
};
}  // namespace AcDb

// Holds an object open until it is closed or destroyed.
class OpenedObject {
public:
    OpenedObject() = default;
    OpenedObject(AcDbObjectId id, AcDb::OpenMode mode, const AcRxClass* type, bool openErased);
    OpenedObject(OpenedObject&& other) noexcept { *this = std::move(other); }
    OpenedObject& operator=(OpenedObject&& other) noexcept;
    ~OpenedObject() { close(); }

    explicit operator bool() const { return m_object; }
    Acad::ErrorStatus status() const { return m_status; }  // why it did not open
    void close();

protected:
    AcDbObject* m_object = nullptr;

private:
    Acad::ErrorStatus m_status = Acad::eNullObjectId;
    bool m_upkeep = false;
};

template <class T>
class Opened : public OpenedObject {
public:
    Opened() = default;
    Opened(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
        : OpenedObject(id, mode, T::desc(), openErased) {}

    T* get() const { return static_cast<T*>(m_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
};

// Fails for a null or erased id, another class, and an object that is open for write.
template <class T>
Opened<T> OpenForRead(AcDbObjectId id, bool openErased = false) {
    return {id, AcDb::kForRead, openErased};
}

// Also fails for an object that is open for read, and for an entity on a locked layer.
template <class T>
Opened<T> OpenForWrite(AcDbObjectId id, bool openErased = false) {
    return {id, AcDb::kForWrite, openErased};
}

template <class T>
Opened<T> OpenForUpkeep(AcDbObjectId id, bool openErased = false) {
    return {id, AcDb::kForUpkeep, openErased};
}

const AcDbObject* PeekObject(AcDbObjectId id, bool evenErased);

// Looks at an object without opening it, whoever holds it; null for an erased one or another class. For painters,
// indexes, writers and tests: commands open what they read.
template <class T>
const T* Peek(AcDbObjectId id, bool evenErased = false) {
    const AcDbObject* object = PeekObject(id, evenErased);
    return object && object->isKindOf(T::desc()) ? static_cast<const T*>(object) : nullptr;
}

// Opens for write and erases, or revives.
Acad::ErrorStatus EraseObject(AcDbObjectId id, bool erasing = true);
