#pragma once

#include <QPainterPath>

#include "platform/base/CString.h"

// Every text style is shown in one installed font that has Chinese characters. All of this needs a QGuiApplication.

// Makes text extents come from the font. Its unhinted outlines are the same with and without a display.
void InstallDrawingFont();

inline constexpr const char* kChineseFamily = "WenQuanYi Micro Hei";

// A character of height 1, with y upwards from the baseline.
struct Glyph {
    QPainterPath outline;
    double advance = 0;
};

void ForEachGlyph(const CString& text, const std::function<void(const Glyph&)>& visit);
