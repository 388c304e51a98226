#pragma once

#include <span>

#include "platform/drawing/ResBuf.h"
#include "platform/dxf/tags/Dialect.h"

namespace dxf {

// The group codes that mean the same in every record. The others stand as numbers beside the value that they carry.
enum Code : int {
    kType = 0,
    kName = 2,
    kHandle = 5,
    kLayer = 8,
    kVariable = 9,
    kFlags = 70,
    kSubclass = 100,
    kEmbeddedObject = 101,
    kGroup = 102,
    kDimStyleHandle = 105,
    kNormal = 210,
    kOwner = 330,
    kHardOwned = 360,
    kComment = 999,
};

// From the code of a point's x to those of its y and z.
inline constexpr int kToY = 10;
inline constexpr int kToZ = 20;

enum class ValueType : unsigned char { Text, Real, Point, Integer, BigInteger, Bytes, Pointer };

ValueType TypeOfCode(int code);

std::string_view Trimmed(std::string_view text);

// A group code and its value, which lies in the file's buffer. What is no finite number reads as 0.
struct Tag {
    int code = kType;
    std::string_view value;

    double Real() const;
    int Int() const;
    AcDbHandle Handle() const;
    std::string_view Word() const { return Trimmed(value); }
    bool Is(int wantedCode, std::string_view word) const { return code == wantedCode && Word() == word; }
};

// Walks text whose lines end in a line feed.
class TagScanner {
public:
    explicit TagScanner(std::string_view text) : m_rest(text) {}

    // False at the end, and at a line that is no group code or has no value; Rest() then starts there.
    bool Next(Tag& tag);
    std::string_view Rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

// Some tags of a record. Of several with one code the first answers.
class TagList {
public:
    TagList(std::span<const Tag> tags, const Dialect& dialect) : m_tags(tags), m_dialect(dialect) {}

    auto begin() const { return m_tags.begin(); }
    auto end() const { return m_tags.end(); }
    const Dialect& dialect() const { return m_dialect; }

    const Tag* Find(int code) const;
    bool Has(int code) const { return Find(code); }
    int Int(int code, int absent = 0) const;
    double Real(int code, double absent = 0) const;
    double Angle(int code) const { return ToRadians(Real(code)); }
    AcGePoint3d Point(int code, const AcGePoint3d& absent = {}) const;
    AcGeVector3d Normal() const;
    CString Text(int code, const CString& absent = {}) const;
    std::string_view Word(int code) const;

    AcGePoint3dArray AllPoints(int code) const;
    std::vector<double> AllReals(int code) const;
    ResBufList Values() const;

    // Either side of the first tag whose value starts with the word.
    TagList Before(int code, std::string_view word) const;
    TagList After(int code, std::string_view word) const;  // empty without that tag

private:
    std::span<const Tag>::iterator Position(int code, std::string_view word) const;

    std::span<const Tag> m_tags;
    Dialect m_dialect;
};

}  // namespace dxf
