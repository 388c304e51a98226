/*
 * Expands a printf-like format with arguments that carry their own types: a long long, a double or
 * a CString. A Formatter walks the format once, and its position and the arguments not yet taken
 * are shared by all the steps, so that a width or precision given as * takes its argument ahead of
 * the value it belongs to. Each % place is read into a Place, its value is turned into text by the
 * argument's type and the conversion, and spaces then fill the width. A place that cannot be
 * filled stays in the result as it was written.
 */
#include <algorithm>
#include <charconv>

#include "platform/base/CString.h"
#include "platform/base/Numbers.h"

namespace detail {
namespace {

constexpr int kDefaultPrecision = 6;
constexpr int kMaxFieldSize = 1000;
// Room for the largest double in fixed style: 309 digits before the point, with the sign and the
// point.
constexpr int kMaxIntegerDigits = 320;

// One % place of a format.
struct Place {
    CString flags;
    int width = 0;
    // -1 means that none was given, which differs from 0: "%f" shows 6 decimals, "%.0f" none.
    int precision = -1;
    char16_t conversion = 0;

    bool Has(char16_t flag) const { return flags.Find(flag) >= 0; }
};

bool IsOneOf(char16_t character, std::u16string_view set) {
    return set.find(character) != set.npos;
}

// PlaceText returns a CString before it gets here, so text is read as a number only for a * width
// or precision.
double RealOf(const FormatArgument& argument) {
    if (const auto* integer = std::get_if<long long>(&argument))
        return static_cast<double>(*integer);
    const auto* real = std::get_if<double>(&argument);
    return real ? *real : LeadingDouble(std::get<CString>(argument));
}

// A double goes through TruncateToInt and so is held to the range of int, 3.9 giving 3; a long
// long keeps all its bits.
long long IntegerOf(const FormatArgument& argument) {
    const auto* integer = std::get_if<long long>(&argument);
    return integer ? *integer : TruncateToInt(RealOf(argument));
}

CString RealText(double value, const Place& place) {
    const int precision = place.precision < 0 ? kDefaultPrecision : place.precision;
    const auto style = IsOneOf(place.conversion, u"fF")   ? std::chars_format::fixed
                       : IsOneOf(place.conversion, u"eE") ? std::chars_format::scientific
                                                          : std::chars_format::general;
    std::string text(kMaxIntegerDigits + precision, '\0');
    text.resize(std::to_chars(text.data(), text.data() + text.size(), value, style, precision).ptr - text.data());
    return text;
}

CString IntegerText(long long value, const Place& place) {
    const int base = IsOneOf(place.conversion, u"xX") ? 16 : place.conversion == u'o' ? 8 : 10;
    char buffer[32];
    // Negated as unsigned, because the smallest long long has no positive counterpart. The sign is
    // put back below, so -255 under %x gives "-ff".
    const auto magnitude = value < 0 ? 0 - static_cast<unsigned long long>(value) : value;
    const CString digits = std::string_view(buffer, std::to_chars(buffer, std::end(buffer), magnitude, base).ptr);
    // The precision is the least number of digits: 5 under "%.3d" gets two zeros, "005".
    return (value < 0 ? "-" : "") + CString(u'0', place.precision - digits.GetLength()) + digits;
}

CString NumberText(const FormatArgument& argument, const Place& place) {
    CString text = IsOneOf(place.conversion, u"fFeEgG") ? RealText(RealOf(argument), place)
                                                        : IntegerText(IntegerOf(argument), place);
    if (IsOneOf(place.conversion, u"XEG"))
        text.MakeUpper();
    if (text[0] != u'-' && (place.Has(u'+') || place.Has(u' ')))
        text = (place.Has(u'+') ? "+" : " ") + text;
    // Runs after the sign is in place, so that the zeros go between it and the digits: 42 under
    // "%+06d" is "+42", then "+00042". With the flag - the padding is left to FillPlace, as spaces
    // on the right.
    if (place.Has(u'0') && !place.Has(u'-')) {
        const int sign = IsOneOf(text[0], u"+- ") ? 1 : 0;
        text = text.Left(sign) + CString(u'0', place.width - text.GetLength()) + text.Mid(sign);
    }
    return text;
}

// A CString is inserted under every conversion, and the precision cuts it only under %s. A number
// under %s is written as %g would write a double, or as decimal digits.
CString PlaceText(const FormatArgument& argument, Place place) {
    if (const auto* text = std::get_if<CString>(&argument))
        return place.conversion == u's' && place.precision >= 0 ? text->Left(place.precision) : *text;
    if (place.conversion == u'c')
        return CString(static_cast<char16_t>(IntegerOf(argument)));
    if (place.conversion == u's' && std::holds_alternative<double>(argument))
        place.conversion = u'g';
    return NumberText(argument, place);
}

class Formatter {
public:
    Formatter(const CString& format, std::span<const FormatArgument> arguments)
        : m_format(format), m_arguments(arguments) {}

    CString Run() {
        CString result;
        while (m_position < m_format.GetLength()) {
            const char16_t character = m_format[m_position++];
            if (character != u'%' || Skip(u"%"))
                result += character;
            else
                result += FillPlace();
        }
        return result;
    }

private:
    CString FillPlace() {
        const int start = m_position;
        const Place place = ReadPlace();
        if (!IsOneOf(place.conversion, u"diuxXocsfFeEgG") || m_arguments.empty()) {
            // Back to just after the %, so that Run copies the rest as plain text: "5% (a)" comes
            // out unchanged. This also undoes the step that ReadPlace takes past the end when the
            // format stops inside a place.
            m_position = start;
            return "%";
        }
        const CString text = PlaceText(TakeArgument(), place);
        const CString padding(u' ', place.width - text.GetLength());
        return place.Has(u'-') ? text + padding : padding + text;
    }

    Place ReadPlace() {
        Place place;
        while (Skip(u"-+ 0#"))
            place.flags += m_format[m_position - 1];
        place.width = ReadCount();
        if (Skip(u"."))
            place.precision = ReadCount();
        // Length modifiers are read over, since the argument knows its own type.
        while (Skip(u"lhzL")) {
        }
        place.conversion = m_format[m_position++];
        return place;
    }

    int ReadCount() {
        // With no argument left the * stays unread and becomes the conversion, which FillPlace
        // refuses.
        if (!m_arguments.empty() && Skip(u"*"))
            return static_cast<int>(std::clamp<long long>(IntegerOf(TakeArgument()), 0, kMaxFieldSize));
        int count = 0;
        while (Skip(u"0123456789"))
            count = std::min(count * 10 + m_format[m_position - 1] - u'0', kMaxFieldSize);
        return count;
    }

    bool Skip(std::u16string_view set) {
        const bool found = IsOneOf(m_format[m_position], set);
        m_position += found;
        return found;
    }

    // Needs an argument to be left, which both callers check first. The reference stays good
    // because only the span moves on.
    const FormatArgument& TakeArgument() {
        const FormatArgument& argument = m_arguments.front();
        m_arguments = m_arguments.subspan(1);
        return argument;
    }

    const CString& m_format;
    std::span<const FormatArgument> m_arguments;
    int m_position = 0;
};

}  // namespace

CString FormatArguments(const CString& format, std::span<const FormatArgument> arguments) {
    return Formatter(format, arguments).Run();
}

}  // namespace detail
