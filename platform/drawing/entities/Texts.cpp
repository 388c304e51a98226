/*
 * Expands the codes in single-line texts and lays each text out as one run: an origin, a vector
 * along the baseline and a vector up. Drawing, adjustAlignment() and the placing of a mirrored
 * text rely on layOut(), so a change there reaches them all. frameAt() turns the rotation and
 * normal into world axes, and turnWith() brings mapped axes back into them. The order in
 * transformBy() matters, as it measures the text both before and after the change.
 */
#include "platform/drawing/entities/Texts.h"

#include "platform/drawing/AcDbDatabase.h"

DB_DEFINE_CLASS(AcDbText, AcDbEntity, "TEXT")
DB_DEFINE_CLASS(AcDbAttribute, AcDbText, "ATTRIB")
DB_DEFINE_CLASS(AcDbAttributeDefinition, AcDbAttribute, "ATTDEF")

namespace {

constexpr double kDescent = 0.25;  // of the height

// How far the alignment point lies along the text, as a part of its width, and above the baseline, in heights.
AcGeVector3d AnchorOf(AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical) {
    // This mode fixes both parts, so the vertical mode has no say.
    if (horizontal == AcDb::kTextMid)
        return {0.5, 0.5};
    const double x = horizontal == AcDb::kTextCenter ? 0.5 : horizontal == AcDb::kTextRight ? 1 : 0;
    switch (vertical) {
        case AcDb::kTextBottom: return {x, -kDescent};
        case AcDb::kTextVertMid: return {x, 0.5};
        case AcDb::kTextTop: return {x, 1};
        default: return {x, 0};
    }
}

AcGePoint3d CenterOf(const TextRun& run) {
    return run.origin + (run.advance * run.width + run.up) / 2;
}

// The number in `digits` places from `first` on; nothing when another character stands there.
std::optional<char16_t> CodeAt(const CString& text, int first, int digits, int base) {
    static const CString allDigits = "0123456789ABCDEF";
    const CString number = text.Mid(first, digits).Upper();
    int code = 0;
    for (int i = 0; i < digits; ++i) {
        const int digit = allDigits.Find(number[i]);
        // Upper() lets lower-case hex digits be found; the base check turns down letters in a
        // decimal code. "065" gives 0, 6, then 65.
        if (digit < 0 || digit >= base)
            return std::nullopt;
        code = code * base + digit;
    }
    return static_cast<char16_t>(code);
}

}  // namespace

CString ExpandTextCodes(const CString& text) {
    if (text.Find(u'%') < 0 && text.Find(u'\\') < 0)
        return text;
    static const CString letters = "cCdDpP%uUoO", symbols = "φφ°°±±%";  // the last four switch lines on and off
    CString shown;
    for (int i = 0; i < text.GetLength(); ++i) {
        const bool isCode = text[i] == u'%' && text[i + 1] == u'%';
        if (const int letter = isCode ? letters.Find(text[i + 2]) : -1; letter >= 0) {
            // The place in `letters` picks the symbol: "%%d" finds 2, the degree sign. The
            // line-switching letters lie past the end of `symbols`, so their codes vanish.
            shown += symbols.Mid(letter, 1);
            // The loop adds one more, so 2 passes over the three characters of the code. In the
            // same way 4 passes over "%%065" and 6 over "\U+00B0".
            i += 2;
        } else if (const auto decimal = isCode ? CodeAt(text, i + 2, 3, 10) : std::nullopt) {
            shown += *decimal;
            i += 4;
        } else if (const auto unicode =
                       text[i] == u'\\' && text.Mid(i, 3) == "\\U+" ? CodeAt(text, i + 3, 4, 16) : std::nullopt) {
            shown += *unicode;
            i += 6;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

AcDbObjectId TextEntity::textStyle() const {
    // The text holds the style's name, not its id, so the table is searched on each call.
    return homeDatabase().textStyleTable().getAt(m_style);
}

Acad::ErrorStatus TextEntity::setTextStyle(AcDbObjectId style) {
    const auto* record = Peek<AcDbTextStyleTableRecord>(style);
    if (!record)
        return Acad::eKeyNotFound;
    setTextStyleName(record->getName());
    return Acad::eOk;
}

void TextEntity::worldDraw(AcGiWorldDraw& draw) const {
    for (const TextRun& run : layOut())
        draw.text(run);
}

AcGeMatrix3d TextEntity::frameAt(const AcGePoint3d& origin) const {
    const AcGeMatrix3d plane = AcGeMatrix3d::planeToWorld(m_normal);
    const AcGeVector3d x = AcGeVector3d::FromAngle(m_rotation);
    return {origin, plane * x, plane * AcGeVector3d(-x.y, x.x), plane.zAxis};
}

AcGeMatrix3d TextEntity::turnWith(const AcGeMatrix3d& matrix) {
    // Must come before setNormal(), since frameAt() reads the normal.
    const AcGeMatrix3d frame = matrix * frameAt({});
    setNormal(matrix.mapNormal(m_normal));
    AcGeVector3d along = (AcGeMatrix3d::planeToWorld(m_normal).inverse() * frame.xAxis).normal();
    // A mirrored baseline that runs left, or straight down, is reversed to stay readable. Mirrored
    // about a vertical line, a text at rotation 0 gets the direction (-1, 0), which becomes (1,
    // 0).
    if (matrix.isMirroring() && (std::abs(along.x) > g_fZero ? along.x : along.y) < 0)
        along = -along;
    m_rotation = along.angle();
    return frame;
}

AcDbText::AcDbText(const AcGePoint3d& position, CString text, double height, double rotation)
    : m_text(std::move(text)), m_position(position), m_alignmentPoint(position), m_height(height) {
    setRotation(rotation);
}

void AcDbText::alignAt(const AcGePoint3d& point, AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical) {
    setPosition(point);
    m_alignmentPoint = point;
    m_horizontalMode = horizontal;
    m_verticalMode = vertical;
}

void AcDbText::adjustAlignment() {
    setPosition(layOut().front().origin);
}

std::vector<TextRun> AcDbText::layOut() const {
    const AcGeMatrix3d frame = frameAt(m_position);
    std::vector<TextRun> runs(1);
    TextRun& run = runs.front();
    run.text = ExpandTextCodes(m_text);
    run.origin = m_position;
    // The step for one unit of measured width; times `run.width` it spans the whole text.
    run.advance = frame.xAxis * (m_height * m_widthFactor * (m_backwards ? -1 : 1));
    run.up = (frame.yAxis + frame.xAxis * std::tan(m_oblique)) * (m_upsideDown ? -m_height : m_height);
    run.width = MeasureText(run.text);
    // Looks in the stored text, because the expanded one has lost its codes.
    run.underlined = m_text.Find(u'%') >= 0 && m_text.Upper().Contains("%%U");

    if (m_horizontalMode == AcDb::kTextAlign || m_horizontalMode == AcDb::kTextFit) {
        const AcGeVector3d span = m_alignmentPoint - m_position;
        // Empty text, coinciding points or a zero height would lead to a division by zero; the run
        // then keeps its natural size at the position.
        if (run.width > 0 && !span.isZeroLength() && !run.advance.isZeroLength()) {
            // With height 2.5 and measured width 4 the text is 10 long. Over a span of 20 the
            // stretch is 2: kTextAlign doubles the height to 5, kTextFit keeps it.
            const double stretch = span.length() / (run.advance.length() * run.width);
            run.advance = span / run.width;
            run.up *= m_horizontalMode == AcDb::kTextAlign ? stretch : 1;
        }
    } else if (!isDefaultAlignment()) {
        const AcGeVector3d anchor = AnchorOf(m_horizontalMode, m_verticalMode);
        // Steps back from the alignment point. With the same text and an anchor of (0.5, 0.5), the
        // origin lies 5 before it and 1.25 below.
        run.origin = m_alignmentPoint - run.advance * (run.width * anchor.x) - run.up * anchor.y;
    }
    return runs;
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& matrix) {
    // Taken from the old layout, before turnWith() changes the rotation.
    const AcGePoint3d center = matrix.isMirroring() ? matrix * CenterOf(layOut().front()) : AcGePoint3d();
    const AcGeMatrix3d frame = turnWith(matrix);
    transformThickness(matrix, normal());
    m_position = matrix * m_position;
    m_alignmentPoint = matrix * m_alignmentPoint;
    // Height grows by the stretch across the baseline, and the width factor makes up the
    // difference. A stretch of 2 along and 3 across gives height times 3 and factor times 2/3, so
    // the length doubles.
    if (const double heightFactor = frame.yAxis.orthoProject(frame.xAxis).length(); heightFactor > 0) {
        m_height *= heightFactor;
        m_widthFactor *= frame.xAxis.length() / heightFactor;
    }
    if (matrix.isMirroring()) {
        const bool spansTwoPoints = m_horizontalMode == AcDb::kTextAlign || m_horizontalMode == AcDb::kTextFit;
        // When turnWith() has reversed the baseline, the two points change places so that the text
        // still runs from the position to the alignment point.
        if (spansTwoPoints && !frameAt({}).xAxis.IsSameDirection(frame.xAxis))
            std::swap(m_position, m_alignmentPoint);
        // A text from x 10 to 20, mirrored at x 0, has its position at -10 but still runs right.
        // Its centre is at -5 instead of -15, so the shift of -10 makes it cover -20 to -10.
        const AcGeVector3d shift = center - CenterOf(layOut().front());
        m_position += shift;
        m_alignmentPoint += shift;
    }
    return Acad::eOk;
}

void AcDbText::getOsnapPoints(std::vector<SnapPoint>& points) const {
    points.push_back({SnapPoint::kInsertion, isDefaultAlignment() ? m_position : m_alignmentPoint});
}

std::optional<resbuf> AcDbText::filterValue(int groupCode) const {
    // The text is the one value given here; another group code gives nothing.
    return groupCode == AcDb::kDxfText ? std::optional(resbuf(AcDb::kDxfText, m_text)) : std::nullopt;
}

void AcDbAttribute::worldDraw(AcGiWorldDraw& draw) const {
    if (!(m_flags & kInvisible))
        AcDbText::worldDraw(draw);
}
