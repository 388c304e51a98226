#pragma once

#include <optional>

#include "platform/base/CString.h"

// Numbers to text and back. Nothing here depends on the locale, and nothing reads "nan" or "inf" as a number.

namespace NT {

// With `trimZeros` the fraction loses its trailing zeros and a bare point: "2", "3.2", "300". Never "-0".
CString ftoa(double value, int decimals = 2, bool trimZeros = true);
CString itoa(long long value);

// The number at the end of a text, 0 when there is none. A minus counts only at the very start: "M-132" gives 132.
double GetCStringRightNumber(const CString& text);

inline constexpr double kTolerance = 1e-6;

inline bool IsEqual(double a, double b, double tolerance = kTolerance) {
    return a - b <= tolerance && b - a <= tolerance;
}
inline bool Less(double a, double b, double tolerance = kTolerance) {
    return b - a > tolerance;
}
inline bool Greater(double a, double b, double tolerance = kTolerance) {
    return Less(b, a, tolerance);
}
inline bool LessOrEqual(double a, double b, double tolerance = kTolerance) {
    return !Greater(a, b, tolerance);
}
inline bool GreaterOrEqual(double a, double b, double tolerance = kTolerance) {
    return !Less(a, b, tolerance);
}

}  // namespace NT

// The shortest text that reads back as the same number.
CString ExactText(double value);

// The number that the text starts with, after white space; 0 when there is none.
double LeadingDouble(const CString& text);
int LeadingInt(const CString& text);

// The number that is the whole text, apart from white space around it.
std::optional<double> ParseDouble(const CString& text);
std::optional<int> ParseInt(const CString& text);

// Defined for every input: beyond the range of int they give its nearest end, and 0 for what is not a number.
int TruncateToInt(double value);
int RoundToInt(double value);
