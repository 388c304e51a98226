#pragma once

#include <optional>

#include "platform/base/Export.h"
#include "platform/drawing/AcDbObject.h"

// Design data on drawing objects: one value under each application name. Writing replaces what the name held.
// A writer is false, and writes nothing, for a name that the drawing cannot register, for the name that holds the
// fields of custom entities, and for an object that cannot be written.
namespace NT {

// A string of up to 255 bytes in code page 936 is one item; a longer one is cut into chunks of such bytes, and is
// refused when the code page lacks one of its characters. An object of the drawing is left open for read, also when it
// came open for write. The id forms cut a name of more than 32 characters to 31.
TALMIRO_EXPORT bool SetXdata(AcDbObject* object, const CString& name, const CString& value);
TALMIRO_EXPORT bool SetXdata(AcDbObjectId id, const CString& name, const CString& value);
// These empty the value first.
TALMIRO_EXPORT bool GetXdata(const AcDbObject* object, const CString& name, CString& value);
TALMIRO_EXPORT bool GetXdata(AcDbObjectId id, const CString& name, CString& value);

// True also when there was nothing to delete. The open mode stays as it was.
TALMIRO_EXPORT bool DelXdata(AcDbObject* object, const CString& name);
TALMIRO_EXPORT bool DelXdata(AcDbObjectId id, const CString& name);

// A position. The object must be open for write, and stays so.
TALMIRO_EXPORT bool Add1011Xdata(AcDbObject* object, const CString& name, const AcGePoint3d& point);
TALMIRO_EXPORT bool Add1011Xdata(AcDbObjectId id, const CString& name, const AcGePoint3d& point);
TALMIRO_EXPORT bool Get1011Xdata(const AcDbObject* object, const CString& name, AcGePoint3d& point);
TALMIRO_EXPORT bool Get1011Xdata(AcDbObjectId id, const CString& name, AcGePoint3d& point);

// Another object, by its handle. The object is left open for read.
TALMIRO_EXPORT bool Add1005Xdata(AcDbObject* object, const CString& name, AcDbObjectId target);
TALMIRO_EXPORT bool Add1005Xdata(AcDbObjectId id, const CString& name, AcDbObjectId target);
TALMIRO_EXPORT bool Get1005Xdata(const AcDbObject* object, const CString& name, AcDbObjectId& target);
TALMIRO_EXPORT bool Get1005Xdata(AcDbObjectId id, const CString& name, AcDbObjectId& target);

// A direction. The object is left open for read.
TALMIRO_EXPORT bool Add1013Xdata(AcDbObject* object, const CString& name, const AcGeVector3d& direction);
TALMIRO_EXPORT bool Add1013Xdata(AcDbObjectId id, const CString& name, const AcGeVector3d& direction);
TALMIRO_EXPORT bool Get1013Xdata(const AcDbObject* object, const CString& name, AcGeVector3d& direction);
TALMIRO_EXPORT bool Get1013Xdata(AcDbObjectId id, const CString& name, AcGeVector3d& direction);

// The types of the items of a nested list.
enum ListItemType : short {
    RTREAL = 5001,
    RTPOINT = 5002,
    RTSHORT = 5003,
    RTANG = 5004,
    RTSTR = 5005,
    RT3DPOINT = 5009,
    RTLONG = 5010,
    RTLB = 5016,    // a list begins
    RTLE = 5017,    // a list ends
    RTDOTE = 5018,  // a dotted pair ends
};

// The list is a lone string, a lone point, or runs from RTLB to its RTLE.
TALMIRO_EXPORT bool SetXdata(AcDbObjectId id, const CString& name, const ResBufList& list);
// What stands inside the outer braces; nothing without such a list.
TALMIRO_EXPORT std::optional<ResBufList> GetXdataList(AcDbObjectId id, const CString& name);

}  // namespace NT
