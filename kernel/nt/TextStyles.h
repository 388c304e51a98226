#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/Entities.h"

// Which style the texts of the system get.
enum class FontType { CurrentStyle = 0, HvacStyle = 1 };

namespace NT {

TALMIRO_EXPORT FontType GetFontType();
TALMIRO_EXPORT bool SetFontType(FontType type);

// The working drawing's current text style. Setting fails for a style that it lacks.
TALMIRO_EXPORT CString GetTextStyle();
TALMIRO_EXPORT bool SetTextStyle(const CString& name);

// Adds the style QV_KNT to the working drawing and makes it current, unless it is there.
TALMIRO_EXPORT bool CreateKNtTextStyle();
// Does that if the font type asks for this style. A command calls it before it styles its first text.
TALMIRO_EXPORT void PrepareTextStyle();

// Gives a text the system's style and its Chinese or Western height at the output scale. False for null.
TALMIRO_EXPORT bool SetTextAttribute(AcDbText* text, bool chinese);
TALMIRO_EXPORT bool SetTextAttribute(AcDbMText* text, bool chinese);

}  // namespace NT
