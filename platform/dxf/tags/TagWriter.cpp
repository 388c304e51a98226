/*
 * Turns numbers, handles, bytes and text into the two lines of a DXF tag, code and value, and
 * appends them to the caller's buffer. The typed methods format their value and end in Raw, which
 * lays out the lines. Value picks the method by the type of the code, and Copy passes on a tag
 * that may come from another dialect.
 */
#include "platform/dxf/tags/TagWriter.h"

#include <algorithm>
#include <charconv>

namespace dxf {
namespace {

constexpr size_t kCodeWidth = 3;
constexpr size_t kLongestChunk = 127;  // bytes in one binary tag

// Holds a number as characters without allocating. A double in its shortest form takes at most 24
// characters, so 32 suffice. View points into the object and must not outlive it; a temporary
// lasts until Raw has returned.
class Digits {
public:
    template <class... Arguments>
    explicit Digits(Arguments... arguments) : m_end(std::to_chars(m_text, std::end(m_text), arguments...).ptr) {}

    Digits& InUpperCase() {
        std::transform(m_text, m_end, m_text,
                       [](char digit) { return digit >= 'a' ? char(digit - 'a' + 'A') : digit; });
        return *this;
    }
    std::string_view View() const { return {m_text, static_cast<size_t>(m_end - m_text)}; }

private:
    char m_text[32];
    char* m_end;
};

}  // namespace

TagWriter& TagWriter::Raw(int code, std::string_view value) {
    const Digits digits(code);
    // Pads 0 to three characters; the min keeps a code of four digits, such as 1071, from wrapping
    // the unsigned difference.
    m_out.append(kCodeWidth - std::min(kCodeWidth, digits.View().size()), ' ');
    ((m_out += digits.View()) += '\n').append(value) += '\n';
    return *this;
}

TagWriter& TagWriter::Int(int code, long long value) {
    return Raw(code, Digits(value).View());
}

TagWriter& TagWriter::Real(int code, double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    constexpr double kPlainBelow = 1e15;  // the shortest form of 100000 would be 1e+05
    // NaN and minus zero become 0, and infinity the largest double.
    value = std::isnan(value) || value == 0 ? 0 : std::clamp(value, -kLargest, kLargest);
    if (std::abs(value) < kPlainBelow && value == std::trunc(value))
        return Raw(code, Digits(value, std::chars_format::fixed, 1).View());
    return Raw(code, Digits(value).View());
}

TagWriter& TagWriter::Angle(int code, double radians) {
    // The way through radians must not turn 30 degrees into 29.999999999999996.
    constexpr double kSteps = 1e11;
    return Real(code, std::round(ToDegrees(radians) * kSteps) / kSteps);
}

TagWriter& TagWriter::Handle(int code, AcDbHandle handle) {
    return Raw(code, Digits(handle, 16).InUpperCase().View());
}

void TagWriter::Bytes(int code, const resbuf::Bytes& bytes) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    size_t next = 0;
    // Runs at least once, so no bytes still give one empty tag; 300 bytes give tags of 127, 127
    // and 46.
    do {
        std::string hex;
        for (const size_t end = std::min(bytes.size(), next + kLongestChunk); next < end; ++next)
            (hex += kHexDigits[bytes[next] / 16]) += kHexDigits[bytes[next] % 16];
        Raw(code, hex);
    } while (next < bytes.size());
}

TagWriter& TagWriter::Value(const resbuf& value) {
    const int code = value.restype;
    switch (TypeOfCode(code)) {
        case ValueType::Real: return Real(code, value.AsReal());
        case ValueType::Point: return Point(code, value.AsPoint());
        case ValueType::Integer: return Int(code, value.AsInt());
        case ValueType::BigInteger:
            return value.AsText().IsEmpty() ? Int(code, value.AsInt()) : Text(code, value.AsText());
        case ValueType::Bytes: Bytes(code, value.AsBytes()); return *this;
        // A code of 0 would start a new record, so it is dropped.
        default: return code == kType ? *this : Text(code, value.AsText());
    }
}

TagWriter& TagWriter::Copy(const Tag& tag, const Dialect& from) {
    if (from == m_dialect || TypeOfCode(tag.code) != ValueType::Text)
        return Raw(tag.code, tag.value);
    return Text(tag.code, from.Decode(tag.value));
}

}  // namespace dxf
