/*
 * Converts between the bytes of files or names and CString, which holds UTF-16. Decode and Encode
 * return text that is plain ASCII without iconv and otherwise share a per-thread cache of
 * converters, whose Convert puts a replacement wherever iconv stops and then clears `lossless`.
 * DecodeTextFile relies on that flag to choose between UTF-8 and code page 936, and DecodeUtf8
 * tells a cut ending from bytes that are wrong elsewhere. CodePageFromName tries the same cache to
 * learn whether a numbered code page exists.
 */
#include "platform/base/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/base/Numbers.h"

namespace {

constexpr int kCodePageUtf16 = 1200;
constexpr int kCodePageUtf16BigEndian = 1201;
constexpr int kCodePageLatin1 = 28591;
constexpr char kInternalCharset[] = "UTF-16LE";

struct CodePageName {
    const char* name;
    int codePage;
};
constexpr CodePageName kCodePageNames[] = {
    {"BIG5", 950},           {"KSC5601", 949},         {"JOHAB", 1361},
    {"UTF8", kCodePageUtf8}, {"UTF-8", kCodePageUtf8}, {"ISO8859-1", kCodePageLatin1}};

std::string CharsetOf(int codePage) {
    switch (codePage) {
        case kCodePageUtf8: return "UTF-8";
        case kCodePageUtf16: return "UTF-16LE";
        case kCodePageUtf16BigEndian: return "UTF-16BE";
        case kCodePageLatin1: return "ISO-8859-1";
        default: return "CP" + std::to_string(codePage);
    }
}

class Converter {
public:
    // iconv_open takes the target charset first, hence the swapped order.
    Converter(const std::string& from, const std::string& to) : m_handle(iconv_open(to.c_str(), from.c_str())) {}
    Converter(const Converter&) = delete;
    ~Converter() {
        if (IsOpen())
            iconv_close(m_handle);
    }

    // iconv_open reports failure as -1, not as a null handle.
    bool IsOpen() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    // Input that cannot be converted is skipped `unit` bytes at a time, each giving `replacement`.
    EncodedText Convert(std::string_view input, size_t unit, std::string_view replacement) {
        // Room per input byte: a bad byte decoded to U+FFFD already gives two, and `replacement`
        // is copied below without a check of the space left.
        constexpr size_t kMaxGrowth = 4;
        EncodedText result{std::string(input.size() * kMaxGrowth, '\0')};
        char* in = const_cast<char*>(input.data());
        char* out = result.bytes.data();
        size_t inLeft = input.size();
        size_t outLeft = result.bytes.size();
        // iconv moves `in` and `out` past what it did convert before it fails, so the loop resumes
        // at the offending bytes. Without an open converter, every unit is replaced.
        while (inLeft > 0 && (!IsOpen() || iconv(m_handle, &in, &inLeft, &out, &outLeft) == size_t(-1))) {
            // A UTF-16 input of odd length leaves a single byte at the end, less than `unit`.
            const size_t skipped = std::min(unit, inLeft);
            in += skipped;
            inLeft -= skipped;
            out = std::ranges::copy(replacement, out).out;
            outLeft -= replacement.size();
            result.lossless = false;
        }
        // Some code pages hold a letter back in case an accent follows.
        if (IsOpen())
            iconv(m_handle, nullptr, nullptr, &out, &outLeft);
        result.bytes.resize(out - result.bytes.data());
        return result;
    }

private:
    iconv_t m_handle;
};

// Opening a converter costs far more than converting one name.
Converter& ConverterBetween(const std::string& from, const std::string& to) {
    // An iconv handle carries conversion state, so threads must not use one at the same time. A
    // failed opening is cached too.
    thread_local std::map<std::pair<std::string, std::string>, Converter> converters;
    return converters.try_emplace({from, to}, from, to).first->second;
}

bool IsUtf16(int codePage) {
    return codePage == kCodePageUtf16 || codePage == kCodePageUtf16BigEndian;
}

}  // namespace

DecodedText Decode(std::string_view bytes, int codePage) {
    // UTF-16 must not take this shortcut: "A" is the bytes 41 00, both below 0x80.
    if (!IsUtf16(codePage) && std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; }))
        return {bytes};
    // The replacement is U+FFFD in little-endian order, to match kInternalCharset.
    const EncodedText wide =
        ConverterBetween(CharsetOf(codePage), kInternalCharset).Convert(bytes, IsUtf16(codePage) ? 2 : 1, "\xFD\xFF");
    std::u16string text(wide.bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), wide.bytes.data(), wide.bytes.size());
    return {std::move(text), wide.lossless};
}

namespace {

// The length of the leading bytes of a character that the text ends in before the character is whole, else 0.
size_t UnfinishedUtf8Tail(std::string_view bytes) {
    constexpr size_t kLongestCharacter = 4;
    for (size_t tail = 1; tail < kLongestCharacter && tail <= bytes.size(); ++tail) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - tail]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // Text ending in E4 BD: BD is a continuation byte, then E4 at tail 2 announces three
        // bytes, so 2 is returned. A whole character gives 0.
        return length > tail && byte < 0xF8 ? tail : 0;
    }
    return 0;
}

DecodedText DecodeUtf8(std::string_view bytes) {
    DecodedText text = Decode(bytes, kCodePageUtf8);
    const size_t tail = text.lossless ? 0 : UnfinishedUtf8Tail(bytes);
    if (tail == 0)
        return text;
    DecodedText before = Decode(bytes.substr(0, bytes.size() - tail), kCodePageUtf8);
    // Something before the tail is bad as well, so this is no mere cut, and the text with its
    // replacements is returned.
    if (!before.lossless)
        return text;
    before.cut = true;
    before.lossless = false;
    return before;
}

}  // namespace

EncodedText Encode(const CString& text, int codePage) {
    if (codePage == kCodePageUtf8 || std::ranges::all_of(text, [](char16_t character) { return character < 0x80; }))
        return {text.ToUtf8()};
    const std::string_view wide(reinterpret_cast<const char*>(text.Utf16().data()),
                                text.Utf16().size() * sizeof(char16_t));
    return ConverterBetween(kInternalCharset, CharsetOf(codePage)).Convert(wide, sizeof(char16_t), "?");
}

int CodePageFromName(const CString& name) {
    const CString upper = name.Trimmed().Upper();
    for (const CodePageName& known : kCodePageNames) {
        if (upper == known.name)
            return known.codePage;
    }
    for (const CString prefix : {"ANSI_", "DOS"}) {
        const int codePage = upper.StartsWith(prefix) ? LeadingInt(upper.Mid(prefix.GetLength())) : 0;
        // "ANSI_1252" gives 1252 if iconv can open CP1252. "GB2312" matches neither the table nor
        // a prefix and ends at 936.
        if (codePage > 0 && !IsUtf16(codePage) && ConverterBetween(CharsetOf(codePage), kInternalCharset).IsOpen())
            return codePage;
    }
    return kCodePageGbk;
}

DecodedText DecodeTextFile(std::string_view bytes) {
    constexpr std::pair<std::string_view, int> kByteOrderMarks[] = {
        {"\xEF\xBB\xBF", kCodePageUtf8}, {"\xFF\xFE", kCodePageUtf16}, {"\xFE\xFF", kCodePageUtf16BigEndian}};
    for (const auto& [mark, codePage] : kByteOrderMarks) {
        // A mark settles the encoding even if bytes after it are invalid; the mark itself is not
        // part of the text.
        if (bytes.starts_with(mark))
            return codePage == kCodePageUtf8 ? DecodeUtf8(bytes.substr(mark.size()))
                                             : Decode(bytes.substr(mark.size()), codePage);
    }
    DecodedText utf8 = DecodeUtf8(bytes);
    // Cut UTF-8 is kept, since reading it as 936 would garble all its non-ASCII text for the sake
    // of one missing ending.
    return utf8.lossless || utf8.cut ? utf8 : Decode(bytes, kCodePageGbk);
}
