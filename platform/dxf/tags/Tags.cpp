/*
 * Cuts DXF text into pairs of group code and value and converts the values on demand.
 * TagScanner::Next yields tags whose values are views of the scanned text, and TagList answers
 * questions about a run of them by code. Conversion is lenient: a number that cannot be read
 * becomes 0 rather than an error. A table built at compile time tells which type a code carries,
 * and Values uses it to turn tags into a result buffer list.
 */
#include "platform/dxf/tags/Tags.h"

#include <algorithm>
#include <charconv>

namespace dxf {
namespace {

constexpr int kLastCode = 1071;

// Codes in no range stay Text, the first enumerator and so the value of a zeroed element. Point
// covers the codes of an x alone; those of y and z, such as 20 and 30, count as Real.
constexpr auto kValueTypes = [] {
    using enum ValueType;
    struct Range {
        int first, last;
        ValueType type;
    };
    constexpr Range kRanges[] = {
        {10, 18, Point},     {19, 59, Real},      {60, 79, Integer},      {90, 99, Integer},
        {110, 112, Point},   {113, 149, Real},    {160, 169, BigInteger}, {170, 179, Integer},
        {210, 213, Point},   {214, 239, Real},    {270, 299, Integer},    {310, 319, Bytes},
        {330, 369, Pointer}, {370, 389, Integer}, {390, 399, Pointer},    {400, 409, Integer},
        {420, 429, Integer}, {440, 459, Integer}, {460, 469, Real},       {480, 481, Pointer},
        {1004, 1004, Bytes}, {1010, 1013, Point}, {1014, 1059, Real},     {1060, kLastCode, Integer}};
    std::array<ValueType, kLastCode + 1> types{};
    for (const Range& range : kRanges)
        std::fill(&types[range.first], &types[range.last] + 1, range.type);
    return types;
}();

// from_chars takes neither leading blanks nor a plus sign, so these are skipped first. It stops at
// the first character that does not fit, so "12abc" gives 12, and it leaves the 0 in place when
// there is no number or it overflows.
template <class Number, class... Base>
Number LeadingNumber(std::string_view text, Base... base) {
    Number number = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && (*first == ' ' || *first == '\t' || *first == '+'))
        ++first;
    std::from_chars(first, last, number, base...);
    return number;
}

resbuf::Bytes BytesOf(std::string_view hex) {
    resbuf::Bytes bytes;
    // An odd last digit is dropped: "0A1" gives the single byte 10.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(LeadingNumber<std::uint8_t>(hex.substr(i, 2), 16));
    return bytes;
}

// Moves `tag` on to the point's last coordinate.
AcGePoint3d TakePoint(std::span<const Tag>::iterator& tag, std::span<const Tag>::iterator end) {
    const int code = tag->code;
    // A coordinate counts when its tag comes next; otherwise it is 0 and the iterator stays. The
    // braces below evaluate from left to right, so y is taken before z.
    const auto take = [&](int wanted) { return tag + 1 != end && tag[1].code == wanted ? (++tag)->Real() : 0.0; };
    return {tag->Real(), take(code + kToY), take(code + kToZ)};
}

}  // namespace

ValueType TypeOfCode(int code) {
    return code >= 0 && code <= kLastCode ? kValueTypes[code] : ValueType::Text;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

double Tag::Real() const {
    const double number = LeadingNumber<double>(value);
    // The parser also accepts "inf" and "nan".
    return std::isfinite(number) ? number : 0;
}

int Tag::Int() const {
    // Some programs write 32 bits without a sign.
    return static_cast<int>(LeadingNumber<long long>(value));
}

AcDbHandle Tag::Handle() const {
    return LeadingNumber<AcDbHandle>(value, 16);
}

bool TagScanner::Next(Tag& tag) {
    const char* at = m_rest.data();
    const char* const end = at + m_rest.size();
    const auto skipBlanks = [&] {
        while (at != end && (*at == ' ' || *at == '\t'))
            ++at;
    };
    skipBlanks();
    // A code beyond 16 bits is an error and ends the scan.
    short code = 0;
    const auto [afterCode, error] = std::from_chars(at, end, code);
    at = afterCode;
    skipBlanks();
    if (error != std::errc() || at == end || *at++ != '\n')
        return false;

    const std::string_view rest(at, end);
    const size_t length = rest.find('\n');
    // A last value without its line feed does not count.
    if (length == std::string_view::npos)
        return false;
    tag = {code, {at, length}};
    m_rest = {at + length + 1, end};
    return true;
}

const Tag* TagList::Find(int code) const {
    for (const Tag& tag : m_tags) {
        if (tag.code == code)
            return &tag;
    }
    return nullptr;
}

int TagList::Int(int code, int absent) const {
    const Tag* tag = Find(code);
    return tag ? tag->Int() : absent;
}

double TagList::Real(int code, double absent) const {
    const Tag* tag = Find(code);
    return tag ? tag->Real() : absent;
}

// Looks up each coordinate for itself, so the tags need not be neighbours, and a missing one takes
// its part of the fallback.
AcGePoint3d TagList::Point(int code, const AcGePoint3d& absent) const {
    return {Real(code, absent.x), Real(code + kToY, absent.y), Real(code + kToZ, absent.z)};
}

AcGeVector3d TagList::Normal() const {
    const AcGeVector3d normal = Point(kNormal, {0, 0, 1}).asVector().normal();
    return normal.isZeroLength() ? AcGeVector3d::kZAxis : normal;
}

CString TagList::Text(int code, const CString& absent) const {
    const Tag* tag = Find(code);
    return tag ? m_dialect.Decode(tag->value) : absent;
}

std::string_view TagList::Word(int code) const {
    const Tag* tag = Find(code);
    return tag ? tag->Word() : std::string_view();
}

AcGePoint3dArray TagList::AllPoints(int code) const {
    AcGePoint3dArray points;
    // TakePoint leaves the iterator on the point's last tag, so the step moves on to the tag
    // behind it.
    for (auto tag = begin(); tag != end(); ++tag) {
        if (tag->code == code)
            points.push_back(TakePoint(tag, end()));
    }
    return points;
}

std::vector<double> TagList::AllReals(int code) const {
    std::vector<double> numbers;
    for (const Tag& tag : m_tags) {
        if (tag.code == code)
            numbers.push_back(tag.Real());
    }
    return numbers;
}

ResBufList TagList::Values() const {
    ResBufList values;
    values.reserve(m_tags.size());
    for (auto tag = begin(); tag != end(); ++tag) {
        resbuf::Value& value = values.emplace_back(static_cast<short>(tag->code)).value;
        // Big integers and pointers take the default and stay text; TagWriter::Value prefers that
        // text for a big integer.
        switch (TypeOfCode(tag->code)) {
            case ValueType::Real: value = tag->Real(); break;
            case ValueType::Point: value = TakePoint(tag, end()); break;
            case ValueType::Integer: value = tag->Int(); break;
            case ValueType::Bytes: value = BytesOf(tag->Word()); break;
            default: value = m_dialect.Decode(tag->value);
        }
    }
    return values;
}

// Matches by prefix, so an empty word finds the first tag of the code whatever its value; the end
// stands for none.
std::span<const Tag>::iterator TagList::Position(int code, std::string_view word) const {
    return std::ranges::find_if(m_tags,
                                [&](const Tag& tag) { return tag.code == code && tag.Word().starts_with(word); });
}

// Without such a tag this is the whole list.
TagList TagList::Before(int code, std::string_view word) const {
    return {{begin(), Position(code, word)}, m_dialect};
}

TagList TagList::After(int code, std::string_view word) const {
    const auto position = Position(code, word);
    return {{position == end() ? position : position + 1, end()}, m_dialect};
}

}  // namespace dxf
