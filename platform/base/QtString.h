/*
 * Converts between CString and QString through UTF-16, copying the text each way.
 */
#pragma once

#include <QString>

#include "platform/base/CString.h"

inline QString ToQString(const CString& text) {
    return QStringView(text.Utf16().data(), text.GetLength()).toString();
}

inline CString ToCString(const QString& text) {
    return text.toStdU16String();
}
