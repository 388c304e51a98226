#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <unordered_set>
#include <vector>

#include "platform/base/CString.h"

class AcDbDatabase;
struct AcDbStub;
struct AcRxClass;

// The number that names an object in its drawing, also after saving; 0 is none.
using AcDbHandle = std::uint64_t;

CString HandleToText(AcDbHandle handle);  // upper-case hexadecimal
AcDbHandle HandleFromText(const CString& text);

// Refers to an object of a database, erased or not, for as long as that database lives. Ids sort by handle.
class AcDbObjectId {
public:
    constexpr AcDbObjectId() = default;
    explicit constexpr AcDbObjectId(AcDbStub* stub) : m_stub(stub) {}

    bool isNull() const { return !m_stub; }
    explicit operator bool() const { return m_stub; }
    bool isErased() const;
    bool isLive() const { return m_stub && !isErased(); }
    AcDbHandle handle() const;
    AcDbDatabase* database() const;
    AcDbStub* stub() const { return m_stub; }

    bool operator==(const AcDbObjectId&) const = default;
    std::strong_ordering operator<=>(const AcDbObjectId& other) const;

private:
    AcDbStub* m_stub = nullptr;
};

std::ostream& operator<<(std::ostream& out, AcDbObjectId id);

template <>
struct std::hash<AcDbObjectId> {
    size_t operator()(AcDbObjectId id) const noexcept { return hash<const void*>()(id.stub()); }
};

using AcDbObjectIdArray = std::vector<AcDbObjectId>;
using AcDbObjectIdSet = std::unordered_set<AcDbObjectId>;
