#pragma once

#include <array>
#include <compare>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class CString;
using CStringArray = std::vector<CString>;

// The one string type: UTF-16 inside, so a Chinese character counts as one; narrow text is UTF-8.
// Positions and counts outside the string are clamped, and a search that fails gives -1.
class CString {
public:
    CString() = default;
    CString(const char* utf8) : CString(std::string_view(utf8 ? utf8 : "")) {}
    CString(const std::string& utf8) : CString(std::string_view(utf8)) {}
    CString(std::string_view utf8);
    CString(std::u16string text) : m_text(std::move(text)) {}
    CString(std::nullptr_t) = delete;
    explicit CString(char16_t character, int count = 1);

    std::string ToUtf8() const;
    std::u16string_view Utf16() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // Zero outside the string.
    char16_t operator[](int index) const { return index >= 0 && index < GetLength() ? m_text[index] : u'\0'; }
    auto begin() const { return m_text.begin(); }
    auto end() const { return m_text.end(); }

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Find(const CString& text, int from = 0) const;
    int Find(char16_t character, int from = 0) const;
    int FindOneOf(const CString& characters) const;
    int ReverseFind(const CString& text) const;
    int ReverseFind(char16_t character) const;
    bool Contains(const CString& text) const { return Find(text) >= 0; }
    bool StartsWith(const CString& text) const { return m_text.starts_with(text.m_text); }
    bool EndsWith(const CString& text) const { return m_text.ends_with(text.m_text); }

    // Returns the number of replacements.
    int Replace(const CString& from, const CString& to);

    // Without an argument these remove white space.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(const CString& characters);
    CString& TrimLeft(const CString& characters);
    CString& TrimRight(const CString& characters);
    CString Trimmed() const { return CString(*this).Trim(); }

    CString& MakeUpper();
    CString& MakeLower();
    CString Upper() const { return CString(*this).MakeUpper(); }
    CString Lower() const { return CString(*this).MakeLower(); }
    int CompareNoCase(const CString& other) const;
    bool EqualsNoCase(const CString& other) const;

    // Empty items are kept, but an empty string has no items.
    CStringArray Split(const CString& separator) const;
    CStringArray SplitSkippingEmpty(const CString& separator) const;

    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(char16_t character) {
        m_text += character;
        return *this;
    }
    friend CString operator+(CString left, const CString& right) { return std::move(left += right); }
    friend CString operator+(CString left, char16_t right) { return std::move(left += right); }
    friend bool operator==(const CString& left, const CString& right) { return left.m_text == right.m_text; }
    friend std::strong_ordering operator<=>(const CString& left, const CString& right) {
        return left.m_text <=> right.m_text;
    }

private:
    std::u16string m_text;
};

std::ostream& operator<<(std::ostream& stream, const CString& text);
// Keeps test frameworks from printing a string as a list of characters.
void PrintTo(const CString& text, std::ostream* stream);

CString Join(const CStringArray& items, const CString& separator);

template <>
struct std::hash<CString> {
    size_t operator()(const CString& text) const noexcept { return hash<u16string_view>()(text.Utf16()); }
};

// Orders the keys of a map whose names ignore letter case.
struct LessNoCase {
    bool operator()(const CString& left, const CString& right) const { return left.CompareNoCase(right) < 0; }
};

namespace detail {

using FormatArgument = std::variant<long long, double, CString>;

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<long long>(value);
    else
        return CString(value);
}

CString FormatArguments(const CString& format, std::span<const FormatArgument> arguments);

}  // namespace detail

// printf syntax (d i u x X o c s f e g, with flags, width, precision and *), whatever the locale. An argument is
// converted to what its place asks for; a place without an argument stays as written.
template <class... Arguments>
CString Format(const CString& format, const Arguments&... arguments) {
    const std::array<detail::FormatArgument, sizeof...(Arguments)> values{detail::ToFormatArgument(arguments)...};
    return detail::FormatArguments(format, values);
}
