/*
 * Reads a variant value as the type the caller wants, falling back to an empty one.
 */
#include "platform/drawing/ResBuf.h"

#include "platform/base/Numbers.h"

namespace {

template <class T>
const T& ValueOrEmpty(const resbuf::Value& value) {
    // Static, because callers get a reference that must outlast this call.
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

}  // namespace

int resbuf::AsInt() const {
    return TruncateToInt(AsReal());
}

double resbuf::AsReal() const {
    const int* whole = std::get_if<int>(&value);
    // AsInt comes through here too, so both kinds of number convert in one place.
    return whole ? *whole : ValueOrEmpty<double>(value);
}

const CString& resbuf::AsText() const {
    return ValueOrEmpty<CString>(value);
}

AcGePoint3d resbuf::AsPoint() const {
    return ValueOrEmpty<AcGePoint3d>(value);
}

const resbuf::Bytes& resbuf::AsBytes() const {
    return ValueOrEmpty<Bytes>(value);
}
