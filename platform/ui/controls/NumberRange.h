#pragma once

#include <limits>

#include "platform/base/CString.h"

namespace ui {

// What a number edit or cell takes. Anything else brings the former value back.
struct NumberRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool excludesMin = false;
    bool wholeOnly = false;

    bool Accepts(const CString& text) const;
    CString Tip() const;  // such as "必须≥0"; empty without bounds
};

inline constexpr NumberRange kPositive{.min = 0, .excludesMin = true};
inline constexpr NumberRange kNonNegative{.min = 0};
inline constexpr NumberRange kWhole{.wholeOnly = true};

}  // namespace ui
