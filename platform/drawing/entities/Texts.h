#pragma once

#include "platform/drawing/AcGiWorldDraw.h"

namespace AcDb {
enum TextHorzMode { kTextLeft, kTextCenter, kTextRight, kTextAlign, kTextMid, kTextFit };
enum TextVertMode { kTextBase, kTextBottom, kTextVertMid, kTextTop };
}  // namespace AcDb

// What single-line and multi-line texts share. Points are in world coordinates, the rotation in the text's plane.
class TextEntity : public AcDbEntity {
public:
    double rotation() const { return m_rotation; }
    void setRotation(double radians) { Set(m_rotation, radians); }
    const AcGeVector3d& normal() const { return m_normal; }
    void setNormal(const AcGeVector3d& normal) { Set(m_normal, normal); }
    const CString& textStyleName() const { return m_style; }
    void setTextStyleName(const CString& name) { Set(m_style, name); }
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

    // The lines as they are drawn, without their format codes.
    virtual std::vector<TextRun> layOut() const = 0;
    void worldDraw(AcGiWorldDraw& draw) const override;

protected:
    AcGeMatrix3d frameAt(const AcGePoint3d& origin) const;
    // Turns the text with the map. Returns the text's frame as the map leaves it, before any mirroring is undone.
    AcGeMatrix3d turnWith(const AcGeMatrix3d& matrix);

private:
    double m_rotation = 0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    CString m_style = "Standard";
};

// Stands at its position while it is aligned left on the baseline, otherwise at its alignment point.
class AcDbText : public TextEntity {
    DB_CLASS(AcDbText)

    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, CString text, double height, double rotation = 0);

    const CString& textString() const { return m_text; }
    void setTextString(const CString& text) { Set(m_text, text); }
    const AcGePoint3d& position() const { return m_position; }
    void setPosition(const AcGePoint3d& point) { Set(m_position, point); }
    const AcGePoint3d& alignmentPoint() const { return m_alignmentPoint; }
    void setAlignmentPoint(const AcGePoint3d& point) { Set(m_alignmentPoint, point); }
    AcDb::TextHorzMode horizontalMode() const { return m_horizontalMode; }
    void setHorizontalMode(AcDb::TextHorzMode mode) { Set(m_horizontalMode, mode); }
    AcDb::TextVertMode verticalMode() const { return m_verticalMode; }
    void setVerticalMode(AcDb::TextVertMode mode) { Set(m_verticalMode, mode); }
    bool isDefaultAlignment() const { return m_horizontalMode == AcDb::kTextLeft && m_verticalMode == AcDb::kTextBase; }
    // Sets both modes and both points.
    void alignAt(const AcGePoint3d& point, AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical);
    // Moves the position to where the aligned text starts.
    void adjustAlignment();

    double height() const { return m_height; }
    void setHeight(double height) { Set(m_height, height); }
    double widthFactor() const { return m_widthFactor; }
    void setWidthFactor(double factor) { Set(m_widthFactor, factor); }
    double oblique() const { return m_oblique; }
    void setOblique(double radians) { Set(m_oblique, radians); }
    bool isMirroredInX() const { return m_backwards; }
    void mirrorInX(bool backwards) { Set(m_backwards, backwards); }
    bool isMirroredInY() const { return m_upsideDown; }
    void mirrorInY(bool upsideDown) { Set(m_upsideDown, upsideDown); }

    std::vector<TextRun> layOut() const override;
    // A mirrored text stays readable and covers the mirrored place.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    void getOsnapPoints(std::vector<SnapPoint>& points) const override;
    std::optional<resbuf> filterValue(int groupCode) const override;

private:
    CString m_text;
    AcGePoint3d m_position;
    AcGePoint3d m_alignmentPoint;
    AcDb::TextHorzMode m_horizontalMode = AcDb::kTextLeft;
    AcDb::TextVertMode m_verticalMode = AcDb::kTextBase;
    double m_height = 2.5;
    double m_widthFactor = 1;
    double m_oblique = 0;
    bool m_backwards = false;
    bool m_upsideDown = false;
};

// A block reference's text value, in the coordinates in which the reference stands.
class AcDbAttribute : public AcDbText {
    DB_CLASS(AcDbAttribute)

    enum Flag { kInvisible = 1, kConstant = 2 };

    const CString& tag() const { return m_tag; }
    void setTag(const CString& tag) { Set(m_tag, tag); }
    int flags() const { return m_flags; }
    void setFlags(int flags) { Set(m_flags, flags); }

    void worldDraw(AcGiWorldDraw& draw) const override;

private:
    CString m_tag;
    int m_flags = 0;
};

// The pattern of an attribute, in a block definition. References show it only when it is constant.
class AcDbAttributeDefinition : public AcDbAttribute {
    DB_CLASS(AcDbAttributeDefinition)

    const CString& prompt() const { return m_prompt; }
    void setPrompt(const CString& prompt) { Set(m_prompt, prompt); }

private:
    CString m_prompt;
};

class AcDbMText : public TextEntity {
    DB_CLASS(AcDbMText)

    enum AttachmentPoint {
        kTopLeft = 1,
        kTopCenter,
        kTopRight,
        kMiddleLeft,
        kMiddleCenter,
        kMiddleRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight
    };

    const CString& contents() const { return m_contents; }  // with format codes; "\P" starts a line
    void setContents(const CString& contents) { Set(m_contents, contents); }
    const AcGePoint3d& location() const { return m_location; }
    void setLocation(const AcGePoint3d& point) { Set(m_location, point); }
    AttachmentPoint attachment() const { return m_attachment; }
    void setAttachment(AttachmentPoint attachment) { Set(m_attachment, attachment); }
    double textHeight() const { return m_height; }
    void setTextHeight(double height) { Set(m_height, height); }
    double width() const { return m_width; }  // at which lines wrap; 0: never
    void setWidth(double width) { Set(m_width, width); }
    double lineSpacingFactor() const { return m_lineSpacing; }
    void setLineSpacingFactor(double factor) { Set(m_lineSpacing, factor); }
    bool backgroundFillOn() const { return m_masked; }
    void setBackgroundFill(bool masked) { Set(m_masked, masked); }

    std::vector<TextRun> layOut() const override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus explode(EntityList& parts) const override;  // one text for each stretch of one format
    void getOsnapPoints(std::vector<SnapPoint>& points) const override;

private:
    std::vector<AcDbText> pieces() const;

    CString m_contents;
    AcGePoint3d m_location;
    AttachmentPoint m_attachment = kTopLeft;
    double m_height = 2.5;
    double m_width = 0;
    double m_lineSpacing = 1;
    bool m_masked = false;
};

// A text as it is shown: "%%c", "%%d", "%%p", "%%%", "%%nnn" and "\U+XXXX" become their characters.
CString ExpandTextCodes(const CString& text);
