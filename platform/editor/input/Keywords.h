#pragma once

#include <optional>

#include "platform/base/CString.h"

// What a prompt shows in brackets for the keyword, as 生成(M) for "Make": its capitals, or all of it when it has none.
CString CapitalsOf(const CString& keyword);

// The keywords of a prompt, as acedInitGet takes them. The user may type a whole keyword, its capitals, or a
// beginning that holds all its capitals, in either case.
class Keywords {
public:
    Keywords(const CString& list = {});

    std::optional<int> Find(const CString& typed) const;
    // What the program calls the keyword: its global name if it has one.
    const CString& Name(int index) const;
    const CStringArray& Shown() const { return m_local; }
    // The letters that name a keyword, alone or as its shown abbreviation, and that begin no other keyword: typed at a
    // prompt that takes no text, such a letter can mean nothing else, and so answers at once. In upper case.
    CString HotKeys() const;

private:
    CStringArray m_local;
    CStringArray m_global;
};
