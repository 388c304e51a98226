/*
 * Builds the entities of the marks in memory and leaves adding them to the caller. The grade and
 * elevation marks are laid out with two unit vectors: side, which points away from the pipe, and
 * forward, which runs along it or, when reversed, against it. The same formulas thus hold for any
 * pipe direction. Text angles come from the segment and not from forward, so reversing a mark does
 * not turn its text.
 */
#include "tools/label/marks/PlainMarks.h"

#include "kernel/nt/NT.h"
#include "tools/label/common/LabelFont.h"
#include "tools/res/ToolScales.h"

namespace {

constexpr double kSlopeLineInTextWidths = 1.6;
// Paper mm.
constexpr double kSlopeLineOffset = 1;
constexpr double kArrowStrokeLength = 1.5;
constexpr double kGradeTextGap = 0.625;
constexpr double kElevationTextGap = 0.325;

AcGeVector3d SideOf(const PipeSegment& segment, bool left) {
    return segment.Along().perpVector() * (left ? 1 : -1);
}

}  // namespace

EntityList CNTGradeLabel::Draw(const PipeSegment& segment, const AcGePoint3d& base) const {
    const auto [drawingScale, scale, westernHeight, chineseHeight] = GetToolScales();
    const CString text = kPrefix + grade;
    const AcGeVector3d side = SideOf(segment, segment.IsOnLeftSide(base));
    const AcGeVector3d forward = reversed ? -segment.Along() : segment.Along();
    // For a text 10 wide the line is 16 long, 8 to each side of the middle.
    const double half = kSlopeLineInTextWidths * LabelFont(LabelFont::kWestern).Width(text) / 2;
    const AcGePoint3d middle = segment.Foot(base) + side * (kSlopeLineOffset * scale);
    const AcGePoint3d tip = middle + forward * half;
    const AcGePoint3d centre = middle + side * (scale * (westernHeight / 2 + kGradeTextGap / drawingScale));

    EntityList parts;
    parts.push_back(LabelFont(LabelFont::kChinese).CentredAt(centre, text, ReadableAngle(segment.Angle())));
    // The stroke goes back from the tip and outward at 45 degrees: with forward (1, 0) and side
    // (0, 1) it runs along (-0.71, 0.71). Reversing moves the tip to the other end of the line.
    parts.push_back(std::make_unique<AcDbLine>(tip, tip + (side - forward).normal() * (kArrowStrokeLength * scale)));
    // Uses the pipe's own direction, since the line is the same either way round.
    parts.push_back(std::make_unique<AcDbLine>(middle - segment.Along() * half, middle + segment.Along() * half));
    return parts;
}

EntityList CNTHeightLabel::Draw(const PipeSegment& segment, const AcGePoint3d& base) const {
    const auto [drawingScale, scale, westernHeight, chineseHeight] = GetToolScales();
    const LabelFont font(floorLine ? LabelFont::kWestern : LabelFont::kChinese);
    // The base point of a floor line's mark lies on the line itself, so no side could be read from
    // it.
    const AcGeVector3d side = SideOf(segment, floorLine || segment.IsOnLeftSide(base));
    const AcGeVector3d forward = reversed ? -segment.Along() : segment.Along();
    const double leg = scale * chineseHeight;
    const double shelf =
        floorLine ? 4 * NT::GetZwZg() * NT::GetOutDwgScale() + GetStyledTextWidth(text, scale * westernHeight)
                  : 2 * leg + font.Width(text);
    // On a floor line the gap is not scaled.
    const double gap = floorLine ? NT::GetZwZg() : kElevationTextGap * scale;

    const AcGePoint3d apex = segment.Foot(base);
    // Both legs leave the apex at 45 degrees. With a leg of 5 their ends are 3.54 off the pipe and
    // 7.07 apart.
    const AcGePoint3d back = apex + (side - forward).normal() * leg, front = apex + (side + forward).normal() * leg;
    // The shelf starts at the end of the back leg and passes over the front one. On a pipe it is
    // at least two legs long, 10 against the 7.07 between the ends, so it closes the triangle even
    // without text.
    const AcGePoint3d shelfEnd = back + forward * shelf;
    const AcGePoint3d centre = MidPoint(back, shelfEnd) + side * (gap + scale * westernHeight / 2);

    EntityList parts;
    // One stroke draws the shelf and both legs.
    parts.push_back(std::make_unique<AcDbPolyline>(
        AcGePoint3dArray{shelfEnd.inPlan(), back.inPlan(), apex.inPlan(), front.inPlan()}));
    parts.push_back(font.CentredAt(centre, text, ReadableAngle(segment.Angle())));
    return parts;
}

EntityList CNTMarkLabel::Draw(const PipeSegment& segment, const AcGePoint3d& base) const {
    auto text = std::make_unique<AcDbMText>();
    text->setContents(code);
    // Centred on the pipe itself, so the base point's side plays no part.
    text->setLocation(segment.Foot(base));
    text->setAttachment(AcDbMText::kMiddleCenter);
    text->setRotation(ReadableAngle(segment.Angle()));
    text->setBackgroundFill(true);
    NT::PrepareTextStyle();
    NT::SetTextAttribute(text.get(), true);

    EntityList parts;
    parts.push_back(std::move(text));
    return parts;
}
