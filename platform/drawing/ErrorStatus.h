/*
 * Names the outcomes that drawing operations return and declares the function that words one for
 * the user.
 */
#pragma once

#include "platform/base/CString.h"

namespace Acad {
enum ErrorStatus {
    // Zero, so a status used directly as a condition is true on failure; compare with eOk instead.
    eOk = 0,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eNullObjectId = 16,
    eKeyNotFound = 22,
    eWrongObjectType = 34,
    eInvalidExtents = 36,
    eInvalidSymbolTableName = 69,
    eWasErased = 80,
    eWasOpenForRead = 82,
    eWasOpenForWrite = 83,
    eOnLockedLayer = 88,
    eWasNotOpen = 91,
    eDuplicateRecordName = 104,
    eXdataSizeExceeded = 105,
    eRegappIdNotFound = 106,
    eNotInDatabase = 137,
    eCannotScaleNonUniformly = 142,
    eFileAccessErr = 160,
};
}  // namespace Acad

// What went wrong, for the user.
CString ErrorStatusText(Acad::ErrorStatus status);
