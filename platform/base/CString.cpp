#include "platform/base/CString.h"

#include <algorithm>
#include <ostream>

#include "platform/base/QtString.h"

namespace {

constexpr char16_t kFirstNonAscii = 0x80;

int Position(size_t found) {
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

char16_t UpperOf(char16_t character) {
    if (character < kFirstNonAscii)
        return character >= u'a' && character <= u'z' ? character - u'a' + u'A' : character;
    return static_cast<char16_t>(QChar::toUpper(character));
}

char16_t LowerOf(char16_t character) {
    if (character < kFirstNonAscii)
        return character >= u'A' && character <= u'Z' ? character - u'A' + u'a' : character;
    return static_cast<char16_t>(QChar::toLower(character));
}

bool IsSpace(char16_t character) {
    return QChar::isSpace(character);
}

}  // namespace

CString::CString(std::string_view utf8) {
    if (std::ranges::all_of(utf8, [](unsigned char byte) { return byte < kFirstNonAscii; }))
        m_text.assign(utf8.begin(), utf8.end());
    else
        m_text = QString::fromUtf8(utf8.data(), std::ssize(utf8)).toStdU16String();
}

CString::CString(char16_t character, int count) : m_text(std::max(count, 0), character) {}

std::string CString::ToUtf8() const {
    if (std::ranges::all_of(m_text, [](char16_t character) { return character < kFirstNonAscii; }))
        return {m_text.begin(), m_text.end()};
    return QStringView(m_text).toUtf8().toStdString();
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Right(int count) const {
    return Mid(GetLength() - std::max(count, 0));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    return m_text.substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

int CString::Find(const CString& text, int from) const {
    return Position(m_text.find(text.m_text, std::max(from, 0)));
}

int CString::Find(char16_t character, int from) const {
    return Position(m_text.find(character, std::max(from, 0)));
}

int CString::FindOneOf(const CString& characters) const {
    return Position(m_text.find_first_of(characters.m_text));
}

int CString::ReverseFind(const CString& text) const {
    return Position(m_text.rfind(text.m_text));
}

int CString::ReverseFind(char16_t character) const {
    return Position(m_text.rfind(character));
}

int CString::Replace(const CString& from, const CString& to) {
    if (from.IsEmpty() || !Contains(from))
        return 0;
    const CStringArray parts = Split(from);
    *this = Join(parts, to);
    return static_cast<int>(parts.size()) - 1;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft() {
    m_text.erase(m_text.begin(), std::ranges::find_if_not(m_text, IsSpace));
    return *this;
}

CString& CString::TrimRight() {
    m_text.erase(std::find_if_not(m_text.rbegin(), m_text.rend(), IsSpace).base(), m_text.end());
    return *this;
}

CString& CString::Trim(const CString& characters) {
    return TrimRight(characters).TrimLeft(characters);
}

CString& CString::TrimLeft(const CString& characters) {
    m_text.erase(0, m_text.find_first_not_of(characters.m_text));
    return *this;
}

CString& CString::TrimRight(const CString& characters) {
    m_text.erase(Position(m_text.find_last_not_of(characters.m_text)) + 1);
    return *this;
}

CString& CString::MakeUpper() {
    std::ranges::transform(m_text, m_text.begin(), UpperOf);
    return *this;
}

CString& CString::MakeLower() {
    std::ranges::transform(m_text, m_text.begin(), LowerOf);
    return *this;
}

int CString::CompareNoCase(const CString& other) const {
    const size_t common = std::min(m_text.size(), other.m_text.size());
    for (size_t i = 0; i < common; ++i) {
        if (m_text[i] == other.m_text[i])
            continue;
        if (const int difference = LowerOf(m_text[i]) - LowerOf(other.m_text[i]))
            return difference;
    }
    return GetLength() - other.GetLength();
}

bool CString::EqualsNoCase(const CString& other) const {
    return GetLength() == other.GetLength() && CompareNoCase(other) == 0;
}

CStringArray CString::Split(const CString& separator) const {
    CStringArray items;
    if (IsEmpty())
        return items;
    int start = 0;
    for (int end; !separator.IsEmpty() && (end = Find(separator, start)) >= 0; start = end + separator.GetLength())
        items.push_back(Mid(start, end - start));
    items.push_back(Mid(start));
    return items;
}

CStringArray CString::SplitSkippingEmpty(const CString& separator) const {
    CStringArray items = Split(separator);
    std::erase(items, CString());
    return items;
}

std::ostream& operator<<(std::ostream& stream, const CString& text) {
    return stream << text.ToUtf8();
}

void PrintTo(const CString& text, std::ostream* stream) {
    *stream << '"' << text << '"';
}

CString Join(const CStringArray& items, const CString& separator) {
    CString joined;
    for (const CString& item : items) {
        if (&item != &items.front())
            joined += separator;
        joined += item;
    }
    return joined;
}
