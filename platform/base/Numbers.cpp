/*
 * Converts between numbers and text, and narrows doubles to int. The readers share Scan, which
 * reports the number at the start of the text and whether it took up all of it: the Leading
 * functions accept any rest, the Parse functions refuse it. Text that holds no number, or one out
 * of range for a double, counts as 0 and as not whole.
 */
#include "platform/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

struct Scanned {
    double value = 0;
    bool isWholeText = false;
};

// `characters` are those that the number may be written with.
Scanned Scan(const CString& text, const char* characters) {
    std::string narrow = text.Trimmed().ToUtf8();
    // std::from_chars takes no leading plus. "+-5" keeps its plus and so fails, instead of being
    // read as -5.
    if (narrow.starts_with('+') && !narrow.starts_with("+-"))
        narrow.erase(0, 1);
    const char* first = narrow.data();
    double value = 0;
    // The cut at the first foreign character keeps out words that from_chars would take, such as
    // "inf" and "nan", and makes "1e3" read as an integer stop at 1.
    const auto [end, error] =
        std::from_chars(first, first + std::min(narrow.find_first_not_of(characters), narrow.size()), value);
    if (error != std::errc())
        return {};
    return {value, end == first + narrow.size()};
}

constexpr char kIntegerCharacters[] = "-0123456789";
constexpr char kRealCharacters[] = "+-.0123456789eE";

}  // namespace

CString NT::ftoa(double value, int decimals, bool trimZeros) {
    CString text = Format("%.*f", decimals, value);
    if (trimZeros && text.Find(u'.') >= 0)
        text.TrimRight("0").TrimRight(".");
    // A small negative value can round to zero: -0.001 with two decimals is "-0.00", which loses
    // its sign.
    const bool isNegativeZero = text[0] == u'-' && CString(text).TrimLeft("-0.").IsEmpty();
    return isNegativeZero ? text.Mid(1) : text;
}

CString NT::itoa(long long value) {
    return std::to_string(value);
}

// Finds where the number at the end starts by stripping digits from the right: "DN100" gives 100
// and "x2.5" gives 2.5. A minus counts only when nothing stands before it, so "-5" is -5 but "A-5"
// is 5.
double NT::GetCStringRightNumber(const CString& text) {
    const CString trimmed = text.Trimmed();
    CString prefix = CString(trimmed).TrimRight("0123456789");
    if (prefix.EndsWith(".")) {
        // A point belongs to the number only after a digit or at the start: "No.5" is 5.
        const CString beforeInteger = prefix.Left(prefix.GetLength() - 1).TrimRight("0123456789");
        if (beforeInteger.GetLength() < prefix.GetLength() - 1 || beforeInteger.IsEmpty())
            prefix = beforeInteger;
    }
    return LeadingDouble(prefix == "-" ? trimmed : trimmed.Mid(prefix.GetLength()));
}

// Without a precision std::to_chars writes the shortest text that reads back as the same double.
// Zero falls outside the plain range and is written in the general style, as "0".
CString ExactText(double value) {
    constexpr double kSmallestPlain = 1e-6, kLargestPlain = 1e15;
    const bool plain = std::abs(value) >= kSmallestPlain && std::abs(value) < kLargestPlain;
    char buffer[64];
    const auto style = plain ? std::chars_format::fixed : std::chars_format::general;
    return std::string_view(buffer, std::to_chars(buffer, std::end(buffer), value, style).ptr);
}

double LeadingDouble(const CString& text) {
    return Scan(text, kRealCharacters).value;
}

int LeadingInt(const CString& text) {
    return TruncateToInt(Scan(text, kIntegerCharacters).value);
}

std::optional<double> ParseDouble(const CString& text) {
    const Scanned number = Scan(text, kRealCharacters);
    return number.isWholeText ? std::optional(number.value) : std::nullopt;
}

std::optional<int> ParseInt(const CString& text) {
    const Scanned number = Scan(text, kIntegerCharacters);
    const int value = TruncateToInt(number.value);
    // The comparison refuses what TruncateToInt had to clamp: "3000000000" becomes 2147483647,
    // which differs.
    return number.isWholeText && value == number.value ? std::optional(value) : std::nullopt;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because clamping would let it through, and converting it, or a value
    // beyond int, is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int RoundToInt(double value) {
    return TruncateToInt(std::round(value));
}
