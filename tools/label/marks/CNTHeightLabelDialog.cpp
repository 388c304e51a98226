/*
 * Holds the settings of the elevation mark as strings bound to the panel's controls. The
 * constructor loads the stored values before it binds them, and the destructor stores them again;
 * the elevation itself is not among them.
 */
#include "tools/label/marks/CNTHeightLabelDialog.h"

#include "platform/base/DefaultValues.h"

namespace {

enum { kPrefixCheck = 200, kPrefixEdit, kElevationEdit, kPrecisionEdit = 220 };

constexpr char kGroup[] = "暖通空调/标注模块/标高标注";
constexpr int kDefaultPrecision = 3;
constexpr int kMaxPrecision = 15;

// Digits only: an empty text, "-1" or "2.5" gives 3, while "20" is cut to 15.
int ParsePrecision(const CString& text) {
    const bool isNumber = !text.IsEmpty() && std::ranges::all_of(text, [](char16_t c) { return c >= '0' && c <= '9'; });
    return isNumber ? std::min(TruncateToInt(LeadingDouble(text)), kMaxPrecision) : kDefaultPrecision;
}

}  // namespace

CNTHeightLabelDialog::CNTHeightLabelDialog() : KyUiDialog("标高标注") {
    NT::DefaultValues().GetFields(kGroup, Fields());
    SetLayout({ui::Form({
        {AddCheck(kPrefixCheck, "统一前缀").Bind(m_bUniformPrefix), AddEdit(kPrefixEdit).Bind(m_strPrefix)},
        {"标高:", AddEdit(kElevationEdit).Bind(m_strElevation), "m"},
        {"精度(小数点位数):", AddEdit(kPrecisionEdit).Bind(m_strPrecision).OnChange([this] { ApplyPrecision(); })},
    })});
    // A stored precision can be any text, so it is normalised once before use.
    ApplyPrecision();
}

CNTHeightLabelDialog::~CNTHeightLabelDialog() {
    NT::DefaultValues().SetFields(kGroup, Fields());
}

void CNTHeightLabelDialog::ShowElevation(double metres) {
    m_strElevation = NT::ftoa(metres, Precision(), false);
    Get(kElevationEdit).SetText(m_strElevation);
}

// One list serves loading and storing, so both use the same keys.
StoredFields CNTHeightLabelDialog::Fields() {
    return {{"是否有前缀", m_bUniformPrefix}, {"前缀", m_strPrefix}, {"精度", m_strPrecision}};
}

// The precision must be normalised first, since ShowElevation formats with it. The elevation is
// read back from its own text, so digits lost to a lower precision do not return with a higher
// one.
void CNTHeightLabelDialog::ApplyPrecision() {
    m_strPrecision = NT::itoa(ParsePrecision(m_strPrecision));
    Get(kPrecisionEdit).SetText(m_strPrecision);
    ShowElevation(LeadingDouble(m_strElevation));
}

void CNTHeightLabelDialog::OnIdle() {
    Enable({kPrefixEdit}, m_bUniformPrefix);
}
