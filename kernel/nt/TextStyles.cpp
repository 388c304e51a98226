#include "kernel/nt/TextStyles.h"

#include "kernel/nt/CNTSystemSettings.h"
#include "platform/base/DefaultValues.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/CommandLine.h"

namespace {

constexpr char kFontTypeKey[] = "软件设置/图纸字体类型";
constexpr short kTextStyleNameCode = 7;
constexpr char kHvacStyle[] = "QV_KNT";
constexpr char kStandardStyle[] = "Standard";
constexpr char kDefaultFont[] = "QV_HZ.shx";
constexpr char kDefaultBigFont[] = "QV_TXT.SHX";

AcDbSymbolTable& Styles() {
    return WorkingDatabase().textStyleTable();
}

CString FontOr(const CString& font, const CString& fallback) {
    constexpr int kMaxLength = 255;
    return font.IsEmpty() || font.GetLength() > kMaxLength ? fallback : font;
}

std::unique_ptr<AcDbTextStyleTableRecord> MakeHvacStyle() {
    CString font, bigFont;
    double widthFactor = 0.7;
    int useBigFont = 1;
    NT::DefaultValues().GetFields(
        "系统设置\\TextStyle",
        {{"Font", font}, {"BigFont", bigFont}, {"xScale", widthFactor}, {"UseBigFont", useBigFont}});

    auto style = std::make_unique<AcDbTextStyleTableRecord>(kHvacStyle);
    style->setFileName(FontOr(font, kDefaultFont));
    if (useBigFont == 1)
        style->setBigFontFileName(FontOr(bigFont, kDefaultBigFont));
    style->setXScale(widthFactor);
    return style;
}

CString StyleForNewText() {
    if (NT::GetFontType() == FontType::HvacStyle) {
        if (Styles().has(kHvacStyle))
            return kHvacStyle;
        acutPrintf("\n 没有创建暖通字体");
    }
    return NT::GetTextStyle();
}

double TextHeight(bool chinese) {
    return NT::GetOutDwgScale() * (chinese ? NT::GetZwZg() : NT::GetXwZg());
}

}  // namespace

FontType NT::GetFontType() {
    FontType type = FontType::HvacStyle;
    GetDefaultValue(kFontTypeKey, type);
    return type;
}

bool NT::SetFontType(FontType type) {
    return SetDefaultValue(kFontTypeKey, type);
}

CString NT::GetTextStyle() {
    const auto style = OpenForRead<AcDbTextStyleTableRecord>(Styles().getAt(WorkingDatabase().textstyle()));
    return style ? style->getName() : kStandardStyle;
}

bool NT::SetTextStyle(const CString& name) {
    const auto style = OpenForRead<AcDbTextStyleTableRecord>(Styles().getAt(name));
    if (style)
        WorkingDatabase().setVariable("TEXTSTYLE", {kTextStyleNameCode, style->getName()});
    return static_cast<bool>(style);
}

bool NT::CreateKNtTextStyle() {
    if (const auto standard = OpenForRead<AcDbTextStyleTableRecord>(Styles().getAt(kStandardStyle));
        standard && standard->bigFontFileName().IsEmpty() && standard->upgradeOpen() == Acad::eOk)
        standard->setBigFontFileName(kDefaultBigFont);
    if (!Styles().has(kHvacStyle) && Styles().add(MakeHvacStyle()))
        SetTextStyle(kHvacStyle);
    return true;
}

void NT::PrepareTextStyle() {
    if (GetFontType() == FontType::HvacStyle)
        CreateKNtTextStyle();
}

bool NT::SetTextAttribute(AcDbText* text, bool chinese) {
    if (!text)
        return false;
    text->setTextStyleName(StyleForNewText());
    text->setHeight(TextHeight(chinese));
    if (const auto style = OpenForRead<AcDbTextStyleTableRecord>(Styles().getAt(text->textStyleName())))
        text->setWidthFactor(style->xScale());
    return true;
}

bool NT::SetTextAttribute(AcDbMText* text, bool chinese) {
    if (!text)
        return false;
    text->setTextStyleName(StyleForNewText());
    text->setTextHeight(TextHeight(chinese));
    return true;
}
