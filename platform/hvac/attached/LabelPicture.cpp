/*
 * Turns a label into lines, shapes and at most one text, appended to the caller's list. Explode2d
 * makes a Painter for a single Draw. The constructor settles the text, its size and its directions
 * first, because the drawing routines take their measures from them. Draw then picks one routine
 * by label type, and these routines share AddShelf, AddArrow and AddText. Offsets are mostly
 * multiples of m_height, so a picture grows with its text height and the print scale.
 */
#include "platform/drawing/Entities.h"
#include "platform/drawing/Open.h"
#include "platform/drawing/SymbolTables.h"
#include "platform/hvac/attached/KyDbHvacPipeLabel.h"
#include "platform/hvac/core/Picture.h"

namespace {

// In text heights.
constexpr double kTextGap = 0.25;
constexpr double kSlashLength = 0.7;
constexpr double kArrowLength = 0.8;
constexpr double kArrowHalfWidth = 0.13;
constexpr double kTriangleHeight = 0.8;
constexpr double kGradeLineOffset = 0.5;

// Leader labels are stacked one text height apart, and each text must fit between two shelves.
constexpr double kLeaderTextShare = 0.75;

// Alignments are counted by rows from the top left, three to a row.
constexpr int kAlignColumns = 3;

// Both tests are needed, since the pipe label type counts only for labels of type Pipe, as in
// Draw.
bool IsLeader(const KyDbHvacPipeLabel& label) {
    return label.GetLabelType() == LabelType::Pipe && label.GetPipeLabelType() == PipeLabelType::Leader;
}

CString EscapedForMText(CString text) {
    // The backslash must come first. After the braces, it would double the backslashes just put
    // before them: "{" would end as two backslashes and a brace, not one.
    for (const char* special : {"\\", "{", "}"})
        text.Replace(special, CString("\\") + special);
    return text;
}

}  // namespace

// Draws one label. `m_along` is the direction of its text, and `m_up` points to the text's top.
class KyDbHvacPipeLabel::Painter {
public:
    Painter(const KyDbHvacPipeLabel& label, EntityList& parts)
        : m_label(label),
          m_parts(parts),
          m_style(Peek<AcDbTextStyleTableRecord>(label.m_textStyle)),
          m_text(label.GetText()),
          m_height(label.m_textHeight * GetPrintScale() * (IsLeader(label) ? kLeaderTextShare : 1)),
          m_width(MeasureText(ExpandTextCodes(m_text)) * m_height * WidthFactor()),
          m_location(label.GetLocation()),
          m_anchor(label.GetAttachPoint().atZ(m_location.z)) {
        // Beside a pipe that runs along Y the text reads upwards, whichever way the pipe was drawn.
        const AcGeVector3d along = AcGeVector3d::FromAngle(label.m_angle);
        // Only a direction straight down is turned round; other directions keep the label's own
        // angle.
        const bool downwards = label.m_type == LabelType::Pipe && along.isEqualTo({0, -1}, g_angleZero);
        TurnTo(downwards ? -along : along);
        // Taken from the label's angle, not from m_along. On a pipe drawn downwards the text is
        // turned but the shelf is not, and AddShelf then aligns the text by its right end.
        m_forward = label.m_redirected ? -along : along;
    }

    void Draw() {
        if (m_label.m_type == LabelType::Comment)
            return DrawComment();
        if (m_label.m_type == LabelType::RiserNumber)
            return DrawRiserNumber();
        // Label types other than Pipe that get this far are treated as AlongLine and drawn as
        // plain text.
        switch (m_label.m_type == LabelType::Pipe ? m_label.m_pipeLabelType : PipeLabelType::AlongLine) {
            case PipeLabelType::Leader: return DrawLeader();
            case PipeLabelType::Elevation: return DrawElevation();
            case PipeLabelType::Grade: return DrawGrade();
            default: return DrawPlainText();
        }
    }

private:
    // Without a style, or with a scale that is not positive, the text keeps its normal width. The
    // measured width and the drawn single-line text both use this factor, so shelves fit the text.
    double WidthFactor() const { return m_style && m_style->xScale() > 0 ? m_style->xScale() : 1; }
    double Gap() const { return kTextGap * m_height; }

    // Both directions change together, so that m_up stays square to m_along.
    void TurnTo(const AcGeVector3d& along) {
        m_along = along;
        m_up = along.perpVector();
    }

    // A text that stands on its pipe keeps a little clear of it.
    void DrawPlainText() {
        // Values outside the range move to the nearest corner, which keeps the cell in AddText
        // from going below zero.
        const LabelAlign align = std::clamp(m_label.m_align, LabelAlign::TopLeft, LabelAlign::BottomRight);
        // 1 for text standing above its point, -1 for text hanging below it, 0 for the middle row,
        // which is not shifted.
        const double side = align >= LabelAlign::BottomLeft ? 1 : align <= LabelAlign::TopRight ? -1 : 0;
        // How far the location already lies from the anchor on the text's side. With a text height
        // of 100 the gap is 25: a bottom-aligned text 10 above the anchor is lifted by 15, and a
        // top-aligned one 10 below it is lowered by 15. A text at 25 or more stays put, and so
        // does one exactly on its anchor.
        const double clearance = side * (m_location - m_anchor).dotProduct(m_up);
        const bool onPipe = m_label.m_type == LabelType::Pipe && std::abs(clearance) < Gap() && m_location != m_anchor;
        AddText(m_location + m_up * (onPipe ? side * (Gap() - clearance) : 0), align);
    }

    void DrawLeader() {
        Picture::AddLine(m_parts, m_anchor, m_location);
        if (m_label.m_hasSlash)
            Picture::AddCrossLine(m_parts, m_anchor, m_along - m_up, kSlashLength * m_height);
        // With H as the full text height, m_height is 0.75 H and this lift is 0.125 H. The text
        // then reaches from 0.125 H to 0.875 H, which leaves the same space below the next shelf.
        AddShelf(m_location, m_forward, m_label.m_leadLineDistance, Gap() * 2 / 3);
    }

    void DrawElevation() {
        const double size = kTriangleHeight * m_height;
        // The tip of the triangle touches the location. Its base lies above or below by `size` and
        // is twice as wide, so the sides slope at 45 degrees.
        const AcGePoint3d base = m_location + m_up * (m_label.m_lineUp ? size : -size);
        const AcGeVector3d half = m_forward * size;
        Picture::AddPolygon(m_parts, {m_location, base - half, base + half});
        // The shelf carries on from the base's forward corner. Text below it is lowered by its own
        // height as well, because the lift applies to the baseline.
        AddShelf(base + half, m_forward, 0, m_label.m_lineUp ? Gap() : -Gap() - m_height);
    }

    // Below its line, the location is already one text height away from it.
    void DrawGrade() {
        const AcGePoint3d left = m_location + m_up * (kGradeLineOffset * m_height), right = left + m_along * m_width;
        const AcGePoint3d tip = m_label.m_redirected ? left : right;
        Picture::AddLine(m_parts, left, right);
        // AddArrow draws backwards from its tip, so the tip is moved on by one arrow length to
        // leave the arrow's back on the line's end.
        AddArrow(tip + m_forward * (kArrowLength * m_height), m_forward);
        AddText(left + m_up * (m_label.m_lineUp ? Gap() : -Gap() - m_height), LabelAlign::BottomLeft);
    }

    void DrawRiserNumber() {
        // Half the diagonal of the text's box plus a gap, so the corners stay inside: a text 80
        // wide and 60 high gives 50 + 15 = 65.
        const double radius = std::hypot(m_width, m_height) / 2 + Gap();
        const AcGeVector3d toAnchor = m_anchor - m_location;
        Picture::AddCircle(m_parts, m_location, radius);
        // The line starts on the circle's edge. An anchor inside the circle gets none, which also
        // keeps a zero vector away from normal().
        if (toAnchor.length() > radius)
            Picture::AddLine(m_parts, m_location + toAnchor.normal() * radius, m_anchor);
        AddText(m_location, LabelAlign::Center);
    }

    void DrawComment() {
        const AcGeVector3d lead = (m_location - m_anchor).normal();
        // A lead straight down counts as leftward too, unless the text is kept horizontal. Turning
        // such leads round keeps the text from standing on its head: a lead of (-0.6, -0.8) gives
        // text along (0.6, 0.8).
        const bool leftward = lead.x < -g_fZero || (lead.x <= g_fZero && lead.y < 0 && !m_label.m_horizontal);
        const bool level = m_label.m_horizontal || lead.isZeroLength();
        // A location on its anchor has no lead direction, so its text is level and it gets no
        // arrow.
        TurnTo(level ? AcGeVector3d::kXAxis : leftward ? -lead : lead);
        Picture::AddLine(m_parts, m_anchor, m_location);
        if (m_label.m_leadPoint == LeadPointType::Arrow && !lead.isZeroLength())
            AddArrow(m_anchor, -lead);
        // The shelf goes on to the side the lead points to, and m_negated sends it the other way.
        AddShelf(m_location, leftward != m_label.m_negated ? -m_along : m_along, Gap(), Gap(),
                 m_label.m_noteLineWidth * GetPrintScale());
    }

    // A line from the point with the text along it: indented, and with its baseline lifted.
    void AddShelf(const AcGePoint3d& from, const AcGeVector3d& direction, double indent, double lift,
                  double lineWidth = 0) {
        Picture::AddLine(m_parts, from, from + direction * (indent + m_width + Gap()), lineWidth);
        // Against the reading direction the text hangs by its right end, so in both cases it
        // covers the same stretch of the shelf.
        AddText(from + direction * indent + m_up * lift,
                direction.IsSameDirection(m_along) ? LabelAlign::BottomLeft : LabelAlign::BottomRight);
    }

    void AddArrow(const AcGePoint3d& tip, const AcGeVector3d& direction) {
        const AcGePoint3d back = tip - direction * (kArrowLength * m_height);
        // Half the width of the back: at a text height of 100 the arrow is 80 long and 26 wide.
        const AcGeVector3d half = direction.perpVector() * (kArrowHalfWidth * m_height);
        m_parts.push_back(std::make_unique<AcDbSolid>(AcGePoint3dArray{tip, back + half, back - half}));
    }

    void AddText(const AcGePoint3d& point, LabelAlign align) {
        // Written as a negation so that a height that is not a number is refused too. Lines and
        // shapes are still drawn without the text.
        if (m_text.IsEmpty() || !(m_height > 0))
            return;
        const int cell = static_cast<int>(align) - static_cast<int>(LabelAlign::TopLeft);
        std::unique_ptr<TextEntity> text = m_label.m_masked ? MaskedText(point, cell) : PlainText(point, cell);
        if (m_style)
            text->setTextStyleName(m_style->getName());
        m_parts.push_back(std::move(text));
    }

    std::unique_ptr<TextEntity> PlainText(const AcGePoint3d& point, int cell) const {
        constexpr AcDb::TextHorzMode kColumns[] = {AcDb::kTextLeft, AcDb::kTextCenter, AcDb::kTextRight};
        // The bottom row stands on the baseline, so descenders reach below the point.
        constexpr AcDb::TextVertMode kRows[] = {AcDb::kTextTop, AcDb::kTextVertMid, AcDb::kTextBase};
        auto text = std::make_unique<AcDbText>(point, m_text, m_height, m_along.angle());
        text->setWidthFactor(WidthFactor());
        // Cell 7, for example, is column 1 and row 2: centred on the baseline.
        text->alignAt(point, kColumns[cell % kAlignColumns], kRows[cell / kAlignColumns]);
        return text;
    }

    // Only a multi-line text can hide its background.
    std::unique_ptr<TextEntity> MaskedText(const AcGePoint3d& point, int cell) const {
        auto text = std::make_unique<AcDbMText>();
        text->setContents(EscapedForMText(m_text));
        text->setLocation(point);
        // Attachment points are numbered by rows from the top left, as the cells are, so the cell
        // can simply be added.
        text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(AcDbMText::kTopLeft + cell));
        text->setTextHeight(m_height);
        text->setRotation(m_along.angle());
        text->setBackgroundFill(true);
        return text;
    }

    // The label and the list are held by reference and must outlive the Painter.
    const KyDbHvacPipeLabel& m_label;
    EntityList& m_parts;
    // The declaration order matters, as members are initialised in it: m_width needs m_style,
    // m_text and m_height, and m_anchor takes its z from m_location.
    const AcDbTextStyleTableRecord* m_style;
    CString m_text;
    double m_height;
    double m_width;
    AcGePoint3d m_location;
    AcGePoint3d m_anchor;
    AcGeVector3d m_along;
    AcGeVector3d m_up;
    AcGeVector3d m_forward;  // of a shelf or an arrow
};

void KyDbHvacPipeLabel::Explode2d(EntityList& parts) const {
    Painter(*this, parts).Draw();
}
