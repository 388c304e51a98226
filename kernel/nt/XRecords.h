#pragma once

#include "platform/base/Export.h"
#include "platform/drawing/AcDbObject.h"

// Records of any length under a key, which is trimmed first. An empty key or empty data is refused.
namespace NT {

// In an object's extension dictionary. An open object stays open as it was.
TALMIRO_EXPORT bool SetXRecord(AcDbObject* object, const CString& key, const ResBufList& data);
TALMIRO_EXPORT bool SetXRecord(AcDbObjectId id, const CString& key, const ResBufList& data);
TALMIRO_EXPORT bool GetXRecord(const AcDbObject* object, const CString& key, ResBufList& data);
TALMIRO_EXPORT bool GetXRecord(AcDbObjectId id, const CString& key, ResBufList& data);

// In a named dictionary of the working drawing, which is made when it is missing.
TALMIRO_EXPORT bool SetXrecord(const CString& dictionaryName, const CString& key, const ResBufList& data);
TALMIRO_EXPORT bool GetXrecord(const CString& dictionaryName, const CString& key, ResBufList& data);

}  // namespace NT
