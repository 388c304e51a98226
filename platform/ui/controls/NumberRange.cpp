/*
 * Tests typed text against a range of numbers and words the same bounds as a tip.
 */
#include "platform/ui/controls/NumberRange.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace ui {

bool NumberRange::Accepts(const CString& text) const {
    const std::optional<double> value = ParseDouble(text);
    if (!value || *value < min || *value > max || (excludesMin && *value == min))
        return false;
    // 2.5 rounds to a different number and is refused, while 3 equals its rounded value.
    return !wholeOnly || *value == RoundToInt(*value);
}

CString NumberRange::Tip() const {
    CStringArray bounds;
    if (std::isfinite(min))
        bounds.push_back((excludesMin ? "＞" : "≥") + ExactText(min));
    if (std::isfinite(max))
        bounds.push_back("≤" + ExactText(max));
    // An excluded minimum of 0 with a maximum of 5 gives "必须＞0且≤5".
    return bounds.empty() ? CString() : "必须" + Join(bounds, "且");
}

}  // namespace ui
