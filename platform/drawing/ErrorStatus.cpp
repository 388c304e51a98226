/*
 * Turns a status code into a short Chinese message, with a numbered fallback for codes that have
 * no message of their own.
 */
#include "platform/drawing/ErrorStatus.h"

CString ErrorStatusText(Acad::ErrorStatus status) {
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a status without a text.
    switch (status) {
        case Acad::eOk: return "成功";
        case Acad::eNotApplicable: return "对象不支持此操作";
        case Acad::eInvalidInput: return "输入无效";
        case Acad::eNullObjectId: return "没有对象";
        case Acad::eKeyNotFound: return "找不到该名称";
        case Acad::eWrongObjectType: return "对象类型不符";
        case Acad::eInvalidExtents: return "对象没有范围";
        case Acad::eInvalidSymbolTableName: return "名称中含有不允许的字符";
        case Acad::eWasErased: return "对象已被删除";
        case Acad::eWasOpenForRead: return "对象正被读取";
        case Acad::eWasOpenForWrite: return "对象正被修改";
        case Acad::eOnLockedLayer: return "对象位于锁定的图层上";
        case Acad::eWasNotOpen: return "对象未打开";
        case Acad::eDuplicateRecordName: return "名称已存在";
        case Acad::eXdataSizeExceeded: return "扩展数据过长";
        case Acad::eRegappIdNotFound: return "应用程序名无效";
        case Acad::eNotInDatabase: return "对象不在图形中";
        case Acad::eCannotScaleNonUniformly: return "对象不能按不同比例缩放";
        case Acad::eFileAccessErr: return "无法访问文件";
    }
    // Reached by a status that matches no case: one with the value 9999 would give "错误 9999", so
    // the caller gets a text for it too.
    return Format("错误 %d", status);
}
