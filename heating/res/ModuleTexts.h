#pragma once

#include "platform/base/CString.h"

// The text in the language of this plug-in's dictionary.
CString TranslateModuleText(const CString& text);

// These two read the number that the text starts with, 0 when there is none.
int StringToInt(const CString& text);
double StringToDouble(const CString& text);

CString IntToString(int value);
CString DoubleToString(double value);

// Appends every piece between the ampersands, empty ones too; an empty text is one empty piece.
void SplitAmpersandList(const CString& text, CStringArray& pieces);
