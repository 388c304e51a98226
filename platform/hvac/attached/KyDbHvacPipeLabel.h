#pragma once

#include "platform/hvac/attached/KyDbPipeAttachEntity.h"
#include "platform/hvac/attached/KyHvacDuctLabelData.h"

enum class LabelType { Pipe, Equipment, RiserNumber, Comment = 100 };
// The forms of a LabelType::Pipe.
enum class PipeLabelType { AlongLine, Leader, Elevation, Grade };
enum class LeadPointType { None, Arrow };

// The point of the text that stands at the label's location.
enum class LabelAlign {
    TopLeft = 3,
    TopCenter,
    TopRight,
    MiddleLeft,
    Center,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

class KyDbHvacPipeLabel : public KyDbPipeAttachEntity {
    DB_CLASS(KyDbHvacPipeLabel)

    static constexpr char kDxfName[] = "ORVO_PIPELABEL";

    LabelType GetLabelType() const { return m_type; }
    void SetLabelType(LabelType type) { Set(m_type, type); }
    PipeLabelType GetPipeLabelType() const { return m_pipeLabelType; }
    void SetPipeLabelType(PipeLabelType type) { Set(m_pipeLabelType, type); }
    void SetEquipLabelType(int type) { Set(m_equipLabelType, type); }
    int GetCommonLabelType() const { return m_commonLabelType; }

    // A comment shows its content; every other label its items, with a blank between them.
    const CString& GetContent() const { return m_content; }
    void SetContent(const CString& content) { Set(m_content, content); }
    const std::vector<KyHvacDuctLabelData>& GetAllLabelData() const { return m_items; }
    KyHvacDuctLabelData GetLabelDataAt(int index) const;  // empty when there is none
    void AddLabelData(const KyHvacDuctLabelData& item);
    void RemoveALLLabelData() { Set(m_items, std::vector<KyHvacDuctLabelData>()); }
    CString GetText() const;
    // Whether the items are taken from the subject again at each Update.
    void SetRelateData(bool relate) { Set(m_relateData, relate); }

    const AcGePoint3d& GetPtAttach() const { return GetAttachPoint(); }
    void SetPtAttach(const AcGePoint3d& point) { SetAttachPoint(point); }
    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { Set(m_angle, angle); }
    void SetTextAlign(LabelAlign align) { Set(m_align, align); }
    double GetTextHeight() const { return m_textHeight; }  // paper mm
    void SetTextHeight(double height) { Set(m_textHeight, height); }
    AcDbObjectId GetTextStyle() const { return m_textStyle; }
    void SetTextStyle(AcDbObjectId style) { Set(m_textStyle, style); }
    void SetDimStyle(AcDbObjectId style) { Set(m_dimStyle, style); }
    void SetClip(bool masked) { Set(m_masked, masked); }  // the text hides what lies behind it

    // Turns a shelf or a grade arrow the other way.
    bool IsRedirection() const { return m_redirected; }
    void SetRedirection(bool redirected) { Set(m_redirected, redirected); }
    // Whether an elevation or grade mark stands above its line.
    bool IsLineUp() const { return m_lineUp; }
    void SetLineUp(bool above) { Set(m_lineUp, above); }
    void SetHasSlash(bool slash) { Set(m_hasSlash, slash); }
    void SetLeadLineDistance(double gap) { Set(m_leadLineDistance, gap); }  // from leader to text, drawing units

    // A comment's text lies level or along its leader, and runs away from the attach point unless it is negated.
    void SetIsHorizontal(bool horizontal) { Set(m_horizontal, horizontal); }
    void SetIsNegate(bool negate) { Set(m_negated, negate); }
    void SetNoteLineWidth(double paperWidth) { Set(m_noteLineWidth, paperWidth); }
    void SetLeadPtType(LeadPointType type) { Set(m_leadPoint, type); }

    void UpdateFromSubject(const KyDbPipeSysEntity& subject) override;
    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    void getOsnapPoints(std::vector<SnapPoint>& points) const override;

protected:
    std::optional<int> GetFilterKind() const override { return static_cast<int>(m_type); }

private:
    class Painter;

    LabelType m_type = LabelType::Pipe;
    PipeLabelType m_pipeLabelType = PipeLabelType::AlongLine;
    int m_equipLabelType = 0;
    int m_commonLabelType = 0;
    CString m_content;
    std::vector<KyHvacDuctLabelData> m_items;
    bool m_relateData = false;
    double m_angle = 0;
    LabelAlign m_align = LabelAlign::BottomLeft;
    double m_textHeight = 3;
    AcDbObjectId m_textStyle;
    AcDbObjectId m_dimStyle;
    bool m_masked = false;
    bool m_redirected = false;
    bool m_lineUp = true;
    bool m_hasSlash = true;
    double m_leadLineDistance = 100;
    bool m_horizontal = true;
    bool m_negated = false;
    double m_noteLineWidth = 0;
    LeadPointType m_leadPoint = LeadPointType::None;
};
