#pragma once

#include "platform/base/CString.h"

enum class BookType { Excel = 1, Word = 2 };

// How the writing of a book went.
struct BookReport {
    bool written = false;
    // What an engineer must look into: figures that the book could not give, and parts of the project that are missing.
    CStringArray problems;
};
