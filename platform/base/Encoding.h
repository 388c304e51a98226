#pragma once

#include <string>
#include <string_view>

#include "platform/base/CString.h"

// What "ANSI" means in every file.
inline constexpr int kCodePageGbk = 936;
inline constexpr int kCodePageUtf8 = 65001;

struct DecodedText {
    CString text;
    bool lossless = true;  // false: bytes that the code page does not define became U+FFFD
    bool cut = false;      // UTF-8 that ends inside a character: `text` holds what comes before it, and is not lossless
};

struct EncodedText {
    std::string bytes;
    bool lossless = true;  // false: characters that the code page lacks became '?'
};

DecodedText Decode(std::string_view bytes, int codePage = kCodePageGbk);
EncodedText Encode(const CString& text, int codePage = kCodePageGbk);

// The code page that a drawing's header names ("ANSI_1252", "GB2312", "BIG5"); 936 for a name that is not known.
int CodePageFromName(const CString& name);

// The text of a file: by its byte order mark, else UTF-8 where that is valid or only cut off inside its last
// character, else code page 936.
DecodedText DecodeTextFile(std::string_view bytes);
