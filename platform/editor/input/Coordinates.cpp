/*
 * Turns typed text into numbers and world points, and world points back into text. ParsePoint
 * reads an offset in UCS axes and then places it from the UCS origin or, after "@", from the last
 * point.
 */
#include "platform/editor/input/Coordinates.h"

#include "platform/base/Numbers.h"
#include "platform/editor/SystemVariables.h"

namespace {

constexpr double kLargestNumber = 1e15;
constexpr int kShownDecimals = 4;

std::vector<double> ParseNumbers(const CString& text, const CString& separator) {
    std::vector<double> numbers;
    for (const CString& item : text.Split(separator)) {
        const std::optional<double> number = ParseNumber(item);
        // One bad item empties the whole list, so the callers' size tests refuse the text.
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// Exact along the axes, where sine and cosine leave a residue.
AcGeVector3d Direction(double degrees) {
    const AcGeVector3d direction = AcGeVector3d::FromAngle(ToRadians(degrees));
    // At 180 degrees this gives exactly -1,0, not a Y of about 1e-16.
    return std::fmod(degrees, 90) == 0 ? AcGeVector3d(std::round(direction.x), std::round(direction.y)) : direction;
}

std::optional<AcGeVector3d> ParseOffset(const CString& text) {
    if (const std::vector<double> polar = ParseNumbers(text, "<"); polar.size() == 2)
        return Direction(polar[1]) * polar[0];
    const std::vector<double> axes = ParseNumbers(text, ",");
    if (axes.size() != 2 && axes.size() != 3)
        return std::nullopt;
    return AcGeVector3d(axes[0], axes[1], axes.size() == 3 ? axes[2] : 0);
}

}  // namespace

std::optional<double> ParseNumber(const CString& text) {
    const std::optional<double> number = ParseDouble(text);
    // The comparison is false for NaN, so that is refused along with infinity.
    return number && std::abs(*number) <= kLargestNumber ? number : std::nullopt;
}

std::optional<AcGePoint3d> ParsePoint(const CString& text, const AcGePoint3d& last) {
    CString typed = text.Trimmed();
    typed.Replace("，", ",");  // as a Chinese input method types it
    if (typed == "@")
        return last;
    const bool relative = typed.StartsWith("@");
    const std::optional<AcGeVector3d> offset = ParseOffset(typed.Mid(relative ? 1 : 0));
    if (!offset)
        return std::nullopt;
    // The relative offset is converted as a vector, which ignores where the UCS origin lies. With
    // that origin at 100,0 and world axes, "@10,5" from 1,2 gives 11,7, while "10,5" gives 110,5.
    return relative ? last + UcsToWcs(*offset) : UcsToWcs(AcGePoint3d::kOrigin + *offset);
}

CString PointText(const AcGePoint3d& point) {
    const AcGePoint3d user = WcsToUcs(point);
    const CString z = NT::ftoa(user.z, kShownDecimals);
    return NT::ftoa(user.x, kShownDecimals) + "," + NT::ftoa(user.y, kShownDecimals) + (z == "0" ? "" : "," + z);
}
