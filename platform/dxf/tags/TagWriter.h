/*
 * Formats values as DXF tags in the dialect of the file being written. The public calls that write
 * return the writer, so a record reads as one chain, and they append at once, so the order of
 * calls is the order in the file. Points and vectors break down into Real, one tag for each
 * coordinate.
 */
#pragma once

#include "platform/dxf/tags/Tags.h"

namespace dxf {

// Appends tags to a buffer. Numbers read back exactly.
class TagWriter {
public:
    TagWriter(std::string& out, const Dialect& dialect) : m_out(out), m_dialect(dialect) {}

    const Dialect& dialect() const { return m_dialect; }

    TagWriter& Raw(int code, std::string_view value);
    TagWriter& Text(int code, const CString& text) { return Raw(code, m_dialect.Encode(text)); }
    TagWriter& Int(int code, long long value);
    TagWriter& Real(int code, double value);
    TagWriter& Angle(int code, double radians);
    TagWriter& Handle(int code, AcDbHandle handle);
    TagWriter& Point2d(int code, const AcGePoint3d& point) { return Real(code, point.x).Real(code + kToY, point.y); }
    TagWriter& Point(int code, const AcGePoint3d& point) { return Point2d(code, point).Real(code + kToZ, point.z); }
    TagWriter& Vector(int code, const AcGeVector3d& vector) { return Point(code, AcGePoint3d::kOrigin + vector); }
    // As the type that its code asks for.
    TagWriter& Value(const resbuf& value);
    TagWriter& Copy(const Tag& tag, const Dialect& from);

    // These leave out the value that a reader assumes.
    TagWriter& IntUnless(int usual, int code, int value) { return value == usual ? *this : Int(code, value); }
    // The comparison is exact: 1.0000001 against a usual 1 is written.
    TagWriter& RealUnless(double usual, int code, double value) { return value == usual ? *this : Real(code, value); }
    TagWriter& AngleUnlessZero(int code, double radians) { return radians == 0 ? *this : Angle(code, radians); }
    TagWriter& Normal(const AcGeVector3d& normal) {
        return normal == AcGeVector3d::kZAxis ? *this : Vector(kNormal, normal);
    }

private:
    void Bytes(int code, const resbuf::Bytes& bytes);

    // Not owned: the buffer has to outlive the writer, and its owner may append to it between
    // calls.
    std::string& m_out;
    Dialect m_dialect;
};

}  // namespace dxf
