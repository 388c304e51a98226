/*
 * Holds a label's text as a list of items, or as free content for a comment, and can refresh the
 * items from a pipe. UpdateFromSubject rereads the items, GetText joins them into one line, and
 * transformBy keeps the text readable after a turn.
 */
#include "platform/hvac/attached/KyDbHvacPipeLabel.h"

#include "platform/hvac/attached/PipeLabelItems.h"
#include "platform/hvac/core/HvacGeometry.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

DB_DEFINE_CLASS(KyDbHvacPipeLabel, KyDbPipeAttachEntity, KyDbHvacPipeLabel::kDxfName)

KyHvacDuctLabelData KyDbHvacPipeLabel::GetLabelDataAt(int index) const {
    // An index below 0 or past the end yields a default item instead of a read outside the list.
    return index >= 0 && index < std::ssize(m_items) ? m_items[index] : KyHvacDuctLabelData();
}

void KyDbHvacPipeLabel::AddLabelData(const KyHvacDuctLabelData& item) {
    assertWriteEnabled();
    m_items.push_back(item);
}

CString KyDbHvacPipeLabel::GetText() const {
    if (m_type == LabelType::Comment)
        return m_content;
    CStringArray texts;
    for (const KyHvacDuctLabelData& item : m_items) {
        // Empty texts are skipped so that they leave no double blanks: "A", "", "B" becomes "A B".
        if (!item.GetText().IsEmpty())
            texts.push_back(item.GetText());
    }
    return Join(texts, " ");
}

void KyDbHvacPipeLabel::UpdateFromSubject(const KyDbPipeSysEntity& subject) {
    const KyDbHvacPipe* pipe = KyDbHvacPipe::cast(&subject);
    if (!pipe || !m_relateData)
        return;
    std::vector<KyHvacDuctLabelData> items;
    for (const KyHvacDuctLabelData& item : m_items)
        items.push_back(ReadFromPipe(item, *pipe, m_pipeLabelType == PipeLabelType::Elevation));
    // The new list is compared first, so a label that already matches its pipe is not written.
    if (items != m_items)
        Set(m_items, std::move(items));
}

void KyDbHvacPipeLabel::VisitFields(FieldTable& fields) {
    KyDbPipeAttachEntity::VisitFields(fields);
    fields("type", m_type)("pipeLabelType", m_pipeLabelType)("equipLabelType", m_equipLabelType);
    fields("commonLabelType", m_commonLabelType)("content", m_content)("items", m_items)("related", m_relateData);
    fields("angle", m_angle)("align", m_align)("textHeight", m_textHeight)("textStyle", m_textStyle);
    fields("dimStyle", m_dimStyle)("masked", m_masked)("redirected", m_redirected)("lineUp", m_lineUp);
    fields("slash", m_hasSlash)("leadLineDistance", m_leadLineDistance)("horizontal", m_horizontal);
    fields("negated", m_negated)("noteLineWidth", m_noteLineWidth)("leadPoint", m_leadPoint);
}

// The text stays readable: where it would stand on its head it is turned back, and a grade still falls the same way.
Acad::ErrorStatus KyDbHvacPipeLabel::transformBy(const AcGeMatrix3d& matrix) {
    assertWriteEnabled();
    if (const double angle = HVAC::MapAngle(matrix, m_angle); angle != m_angle) {
        // Text counts as upside down from just over 90 degrees up to 270: 120 becomes -60 and 270
        // becomes 90, while 90 itself stays. The tolerance keeps rounding from tipping these two
        // limits.
        const bool upsideDown = angle > kHalfPi + g_angleZero && angle <= kPi + kHalfPi + g_angleZero;
        m_angle = upsideDown ? angle - kPi : angle;
        // Toggles the flag if the text was turned back, since that half turn would otherwise
        // reverse the shelf or arrow.
        m_redirected = m_redirected != upsideDown;
    }
    return KyDbPipeAttachEntity::transformBy(matrix);
}

void KyDbHvacPipeLabel::getOsnapPoints(std::vector<SnapPoint>& points) const {
    points.push_back({SnapPoint::kInsertion, GetLocation()});
}
