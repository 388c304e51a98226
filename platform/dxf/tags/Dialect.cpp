/*
 * Turns text between its form in a DXF file and plain Unicode, by the version and code page of the
 * file. Decode converts the bytes first and then undoes caret codes and \U+ or \M+ escapes; Encode
 * writes the caret codes first and then converts, falling back to \U+ where the file cannot hold a
 * character. SplitLong measures its pieces with Encode, so a change to the escapes changes where
 * it cuts.
 */
#include "platform/dxf/tags/Dialect.h"

#include <algorithm>
#include <optional>

namespace dxf {
namespace {

constexpr size_t kLongestValue = 250;  // bytes
constexpr int kEscapeLength = 7;       // \U+XXXX
constexpr char16_t kFirstNonAscii = 0x80;

// "^J" is a line feed, and "^ " the caret itself.
constexpr std::pair<char16_t, char16_t> kCaretCodes[] = {
    {u'J', u'\n'}, {u'M', u'\r'}, {u'I', u'\t'}, {u'@', u'\0'}, {u' ', u'^'}};

// The digit in \M+nXXXX counts these from 1.
constexpr int kMultiByteCodePages[] = {932, 950, 949, 1361, kCodePageGbk};

std::optional<char16_t> FourHexDigits(const CString& text, int from) {
    int value = 0;
    for (int i = from; i < from + 4; ++i) {
        const size_t digit = std::u16string_view(u"0123456789ABCDEFabcdef").find(text[i]);
        if (digit == std::u16string_view::npos)
            return std::nullopt;
        // Lower-case digits are found at 16 to 21, so "a" gives 16 - 6 = 10.
        value = value * 16 + static_cast<int>(digit < 16 ? digit : digit - 6);
    }
    return static_cast<char16_t>(value);
}

// Appends what stands at the position and returns its length.
int UnescapeAt(const CString& text, int at, CString& result) {
    if (text[at] == u'^' && at + 1 < text.GetLength()) {
        for (const auto& [letter, character] : kCaretCodes) {
            if (text[at + 1] == letter) {
                result += character;
                return 2;
            }
        }
    } else if (text[at] == u'\\' && text[at + 2] == u'+') {
        if (const auto unit = FourHexDigits(text, at + 3); unit && text[at + 1] == u'U') {
            result += *unit;
            return kEscapeLength;
        }
        // "\M+5D6D0" picks the fifth page, 936, and the bytes D6 D0. A digit of 0 wraps to a huge
        // index and fails the range check below.
        const size_t page = text[at + 3] - u'1';
        if (const auto pair = FourHexDigits(text, at + 4);
            pair && text[at + 1] == u'M' && page < std::size(kMultiByteCodePages)) {
            result += ::Decode(std::string{char(*pair >> 8), char(*pair)}, kMultiByteCodePages[page]).text;
            return kEscapeLength + 1;
        }
    }
    result += text[at];
    return 1;
}

CString WithCaretCodes(const CString& text) {
    const auto isCode = [](char16_t next) {
        return std::ranges::any_of(kCaretCodes, [next](const auto& code) { return code.first == next; });
    };
    CString result;
    for (int i = 0; i < text.GetLength(); ++i) {
        const auto* code = std::ranges::find(kCaretCodes, text[i], &std::pair<char16_t, char16_t>::second);
        // A caret is written as it is if what follows cannot be taken for a code: "^A" stays, "^J"
        // becomes "^ J".
        const bool plainCaret = text[i] == u'^' && i + 1 < text.GetLength() && !isCode(text[i + 1]);
        if (code == std::end(kCaretCodes) || plainCaret)
            result += text[i];
        else
            (result += u'^') += code->first;
    }
    return result;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

bool IsAscii(std::string_view bytes) {
    return std::ranges::all_of(bytes, [](unsigned char byte) { return byte < kFirstNonAscii; });
}

CString Dialect::Decode(std::string_view bytes) const {
    // Escapes are sought in the decoded text, because the second byte of a code page 936 character
    // can equal a backslash or caret.
    CString text = ::Decode(bytes, codePage).text;
    if (bytes.find_first_of("^\\") == std::string_view::npos)
        return text;
    CString result;
    for (int i = 0; i < text.GetLength();)
        i += UnescapeAt(text, i, result);
    return result;
}

std::string Dialect::Encode(const CString& plain) const {
    const bool needsCarets = std::ranges::any_of(plain, [](char16_t unit) { return unit < u' ' || unit == u'^'; });
    const CString text = needsCarets ? WithCaretCodes(plain) : plain;
    if (version >= kR2007)
        return text.ToUtf8();

    // Other programs expect no UTF-8 in an older file, and not all of them know the euro sign of code page 936.
    const auto inCodePage = [this](const CString& part) {
        EncodedText encoded = ::Encode(part, codePage);
        encoded.lossless &=
            codePage == kCodePageUtf8 ? IsAscii(encoded.bytes) : codePage != kCodePageGbk || part.Find(u'€') < 0;
        return encoded;
    };
    if (EncodedText whole = inCodePage(text); whole.lossless)
        return std::move(whole.bytes);
    std::string bytes;
    // Only the units that do not fit are escaped: in code page 936 "€5" becomes "\U+20AC5", of
    // which Decode takes just four digits.
    for (const char16_t unit : text) {
        const EncodedText one = inCodePage(CString(unit));
        bytes += one.lossless ? one.bytes : Format("\\U+%04X", unit).ToUtf8();
    }
    return bytes;
}

CStringArray Dialect::SplitLong(const CString& text) const {
    CStringArray pieces;
    int from = 0;
    do {
        int count = std::min<int>(kLongestValue, text.GetLength() - from);
        // A unit takes at most seven bytes, so up to 35 of them fit without a trial. Longer pieces
        // shrink by a quarter until they fit: 250, 188, 141.
        while (count * size_t(kEscapeLength) > kLongestValue && Encode(text.Mid(from, count)).size() > kLongestValue)
            count -= count / 4;
        // The two halves of a surrogate pair stay together; the check for 1 keeps the piece from
        // becoming empty.
        if (count > 1 && IsLowSurrogate(text[from + count]))
            --count;
        pieces.push_back(text.Mid(from, count));
        from += count;
    } while (from < text.GetLength());
    return pieces;
}

bool Dialect::HasCode(int code) const {
    struct Range {
        int first, last;
        Version since;
    };
    constexpr Range kNewer[] = {
        {160, 169, kR2010}, {290, 299, kR2000}, {370, 419, kR2000}, {420, 479, kR2004}, {480, 481, kR2007}};
    // Codes in no range count as known to every version; 420 needs R2004, so R2000 lacks it.
    return std::ranges::none_of(
        kNewer, [&](const Range& range) { return code >= range.first && code <= range.last && version < range.since; });
}

}  // namespace dxf
