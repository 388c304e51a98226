/*
 * Splits a keyword list into shown and global names and matches typed text against both. Find does
 * the matching; HotKeys asks it about each letter to learn which ones can answer a prompt at once.
 * The two name lists are paired by position.
 */
#include "platform/editor/input/Keywords.h"

#include <algorithm>
#include <ranges>

namespace {

bool IsCapital(char16_t character) {
    return character >= u'A' && character <= u'Z';
}

CString Capitals(const CString& keyword) {
    CString capitals;
    for (const char16_t character : keyword) {
        if (IsCapital(character))
            capitals += character;
    }
    return capitals;
}

bool IsAbbreviation(const CString& typed, const CString& keyword) {
    const CString capitals = Capitals(keyword);
    // With no capitals afterLastCapital would stay 0 and any beginning would match; such a keyword
    // must be typed whole.
    if (capitals.IsEmpty())
        return false;
    int afterLastCapital = 0;
    for (int i = 0; i < keyword.GetLength(); ++i) {
        if (IsCapital(keyword[i]))
            afterLastCapital = i + 1;
    }
    // For "eXit" the capitals are "X" and afterLastCapital is 2, so "x", "ex" and "exi" match but
    // "e" does not.
    return typed.EqualsNoCase(capitals) ||
           (typed.GetLength() >= afterLastCapital && typed.EqualsNoCase(keyword.Left(typed.GetLength())));
}

bool IsWhole(const CString& typed, const CString& keyword) {
    return typed.EqualsNoCase(keyword);
}

}  // namespace

CString CapitalsOf(const CString& keyword) {
    const CString capitals = Capitals(keyword);
    return capitals.IsEmpty() ? keyword.Upper() : capitals;
}

Keywords::Keywords(const CString& list) {
    const int separator = list.Find(u'_');
    m_local = (separator < 0 ? list : list.Left(separator)).SplitSkippingEmpty(" ");
    if (separator >= 0)
        m_global = list.Mid(separator + 1).SplitSkippingEmpty(" ");
}

std::optional<int> Keywords::Find(const CString& typed) const {
    const CString word = typed.Trimmed().TrimLeft("_");
    // Whole words are tried on all keywords first: with "LAyer LA", a typed "la" means the second,
    // though it also abbreviates the first.
    for (const auto matches : {IsWhole, IsAbbreviation}) {
        for (int i = 0; i < std::ssize(m_local); ++i) {
            if (matches(word, m_local[i]) || matches(word, Name(i)))
                return i;
        }
    }
    return std::nullopt;
}

CString Keywords::HotKeys() const {
    CString keys;
    for (char16_t code = u'A'; code <= u'Z'; ++code) {
        const CString letter(code);
        const std::optional<int> meant = Find(letter);
        if (!meant)
            continue;
        // Text that begins with the letter could still become another keyword.
        const auto mayBeAnother = [&](int other) {
            return Name(other) != Name(*meant) &&
                   (m_local[other].Upper().StartsWith(letter) || Name(other).Upper().StartsWith(letter));
        };
        // With "Make Move" the letter M finds Make, but Move begins with it too, so M is no hot
        // key. Entries with the same Name count as one keyword.
        if (std::ranges::none_of(std::views::iota(0, int(std::ssize(m_local))), mayBeAnother))
            keys += letter;
    }
    return keys;
}

const CString& Keywords::Name(int index) const {
    // Shown keywords beyond the end of the global list go by their shown name.
    return index < std::ssize(m_global) ? m_global[index] : m_local[index];
}
