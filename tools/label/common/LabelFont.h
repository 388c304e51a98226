#pragma once

#include "platform/drawing/Entities.h"

// The system's text style, with one of its two heights, as the settings have them now.
class LabelFont {
public:
    enum Script { kWestern, kChinese };

    explicit LabelFont(Script script);

    double Height() const { return m_pattern.height(); }
    double Width(const CString& text) const;

    std::unique_ptr<AcDbText> TextAt(const AcGePoint3d& start, const CString& text) const;
    std::unique_ptr<AcDbText> CentredAt(const AcGePoint3d& centre, const CString& text, double rotation) const;

private:
    AcDbText m_pattern;
};

// In the drawing's current text style.
double GetStyledTextWidth(const CString& text, double height);

// The rotation of a text along this direction, turned over where it would stand on its head.
double ReadableAngle(double radians);
