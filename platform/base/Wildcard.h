#pragma once

#include "platform/base/CString.h"

// A name pattern, read once to be matched against many names. Letter case is ignored.
//   *  any text          ?  any character     #  a digit     @  a letter     .  neither digit nor letter
//   [abc] [a-c]  one of  [~abc]  none of      `  the next character as it stands
//   ~  at the start of an item: whatever the rest does not match
//   ,  separates items, of which one must match; an empty item matches nothing
class WildcardPattern {
public:
    explicit WildcardPattern(const CString& pattern);

    bool Matches(const CString& text) const;

private:
    std::vector<std::u16string> m_items;
};

// The pattern that matches this name alone.
CString EscapeWildcards(const CString& name);
