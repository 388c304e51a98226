/*
 * Measures and makes label texts from one pattern text that holds style, height and width factor.
 * The pattern is filled once on construction, so a LabelFont made earlier does not follow later
 * changes to the settings.
 */
#include "tools/label/common/LabelFont.h"

#include "kernel/nt/TextStyles.h"

namespace {

double TextWidth(const CString& text, double height, double widthFactor) {
    // Codes such as "%%c" are expanded first, so that they count as the one character they show.
    return MeasureText(ExpandTextCodes(text)) * height * widthFactor;
}

}  // namespace

LabelFont::LabelFont(Script script) {
    NT::PrepareTextStyle();
    NT::SetTextAttribute(&m_pattern, script == kChinese);
}

double LabelFont::Width(const CString& text) const {
    return TextWidth(text, Height(), m_pattern.widthFactor());
}

std::unique_ptr<AcDbText> LabelFont::TextAt(const AcGePoint3d& start, const CString& text) const {
    // Copies the pattern, which stays unchanged for the next text.
    auto made = std::make_unique<AcDbText>(m_pattern);
    made->setTextString(text);
    made->setPosition(start);
    return made;
}

std::unique_ptr<AcDbText> LabelFont::CentredAt(const AcGePoint3d& centre, const CString& text, double rotation) const {
    auto made = TextAt(centre, text);
    made->setRotation(rotation);
    made->alignAt(centre, AcDb::kTextCenter, AcDb::kTextVertMid);
    return made;
}

double GetStyledTextWidth(const CString& text, double height) {
    const auto style =
        OpenForRead<AcDbTextStyleTableRecord>(WorkingDatabase().textStyleTable().getAt(NT::GetTextStyle()));
    // When the style cannot be opened, the text counts as unstretched.
    return TextWidth(text, height, style ? style->xScale() : 1);
}

double ReadableAngle(double radians) {
    const double angle = GetStdAngle(radians);
    // Directions strictly between 90 and 270 degrees are turned by half a turn: 200 becomes 20.
    // Both limits stay as they are, and the tolerance keeps rounding from flipping a vertical
    // text.
    return std::abs(angle - kPi) < kHalfPi - g_angleZero ? GetStdAngle(angle - kPi) : angle;
}
