/*
 * Cuts a pattern at its commas into upper-cased items, then tests upper-cased names against them.
 * ElementLength decides where an element ends both for the constructor and for ItemMatches, so a
 * comma or star that is escaped or inside a set has no special meaning in either. Escapes stay in
 * the stored items and are resolved only during matching.
 */
#include "platform/base/Wildcard.h"

#include <QChar>
#include <algorithm>

namespace {

using View = std::u16string_view;

constexpr char16_t kEscape = u'`';

// The length of the element that starts the pattern: an escaped character, a set in brackets or one character.
size_t ElementLength(View pattern) {
    if (pattern[0] == kEscape)
        return std::min<size_t>(2, pattern.size());
    if (pattern[0] != u'[')
        return 1;
    // The first member of a set may be a closing bracket.
    const size_t close = pattern.find(u']', pattern.starts_with(u"[~") ? 3 : 2);
    // A bracket that is never closed stands for itself: "[ab" gives 1, while "[]a]" gives 4. A set
    // therefore has at least one member, which ElementMatches relies on when it reads set[0].
    return close == View::npos ? 1 : close + 1;
}

bool SetHolds(View set, char16_t character) {
    for (size_t i = 0; i < set.size(); ++i) {
        const char16_t first = set[i];
        // A hyphen makes a range only between two members, so "A-" holds A and the hyphen. Without
        // a range, set[i] is still first.
        if (i + 2 < set.size() && set[i + 1] == u'-')
            i += 2;
        if (first <= character && character <= set[i])
            return true;
    }
    return false;
}

bool ElementMatches(View element, char16_t character) {
    if (element.size() > 1) {
        if (element[0] == kEscape)
            return element[1] == character;
        const View set = element.substr(1, element.size() - 2);
        return set[0] == u'~' ? !SetHolds(set.substr(1), character) : SetHolds(set, character);
    }
    switch (element[0]) {
        case u'?': return true;
        case u'#': return QChar::isDigit(character);
        case u'@': return QChar::isLetter(character);
        case u'.': return !QChar::isLetterOrNumber(character);
        default: return element[0] == character;
    }
}

// Only the last star is ever retried, so no pattern takes exponential time.
bool ItemMatches(View pattern, View text) {
    bool starSeen = false;
    View patternAfterStar, textAfterStar;
    while (!text.empty()) {
        const View element = pattern.empty() ? pattern : pattern.substr(0, ElementLength(pattern));
        if (element == u"*") {
            starSeen = true;
            patternAfterStar = pattern = pattern.substr(1);
            textAfterStar = text;
        } else if (!element.empty() && ElementMatches(element, text[0])) {
            pattern.remove_prefix(element.size());
            text.remove_prefix(1);
        } else if (starSeen) {
            // The star takes one more character and the rest starts over: for "*AB" on "AAB", B
            // fails on the second A, so AB is tried again from there.
            pattern = patternAfterStar;
            text = textAfterStar = textAfterStar.substr(1);
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(u'*') == View::npos;
}

}  // namespace

WildcardPattern::WildcardPattern(const CString& pattern) : m_items(1) {
    const CString upper = pattern.Upper();
    for (View rest = upper.Utf16(); !rest.empty();) {
        const View element = rest.substr(0, ElementLength(rest));
        if (element == u",")
            m_items.emplace_back();
        else
            m_items.back() += element;
        rest.remove_prefix(element.size());
    }
    // Left in, an empty item would match an empty name.
    std::erase(m_items, u"");
}

bool WildcardPattern::Matches(const CString& text) const {
    const CString upper = text.Upper();
    return std::ranges::any_of(m_items, [&](View item) {
        // A lone "~" is an ordinary character.
        const bool negated = item.size() > 1 && item[0] == u'~';
        return ItemMatches(item.substr(negated ? 1 : 0), upper.Utf16()) != negated;
    });
}

CString EscapeWildcards(const CString& name) {
    CString pattern;
    for (const char16_t character : name) {
        // The hyphen needs no escape, since it means something only inside a set and the opening
        // bracket is escaped.
        if (View(u"*?#@.~[],`").find(character) != View::npos)
            pattern += kEscape;
        pattern += character;
    }
    return pattern;
}
