/*
 * Thin helpers that translate texts, convert numbers and split lists for the plug-in.
 */
#include "heating/res/ModuleTexts.h"

#include "heating/res/KyUtPushResource.h"
#include "platform/base/Numbers.h"

CString TranslateModuleText(const CString& text) {
    // Has to stand before Translate runs, so that the text is looked up with this plug-in's
    // resources in place.
    const KyUtPushResource resources;
    return g_pPelkLangSwitch->Translate(text);
}

int StringToInt(const CString& text) {
    return LeadingInt(text);
}

double StringToDouble(const CString& text) {
    return LeadingDouble(text);
}

CString IntToString(int value) {
    return NT::itoa(value);
}

CString DoubleToString(double value) {
    // Keeps six significant digits: 0.5 stays "0.5", but 1234567 becomes "1.23457e+06".
    return Format("%g", value);
}

void SplitAmpersandList(const CString& text, CStringArray& pieces) {
    // The array of one default string gives an empty text its single empty piece.
    const CStringArray split = text.IsEmpty() ? CStringArray(1) : text.Split("&");
    pieces.insert(pieces.end(), split.begin(), split.end());
}
