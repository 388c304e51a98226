#include <locale.h>

#include <cerrno>
#include <cstring>

#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

namespace files {

// The system's own text for an error, the same whatever the user's locale.
CString SystemText(int error) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
    return plain ? strerror_l(error, plain) : std::strerror(error);
}

CString CauseOfReadError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return "文件不存在";
        case EACCES:
        case EPERM: return "没有读取权限";
        // A socket, or a device whose driver is not there, cannot be opened as a file.
        case ENXIO:
        case ENODEV: return kNotRegular;
        default: return CauseOfError(error);
    }
}

}  // namespace files

using files::SystemText;

CString CauseOfError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "磁盘空间不足";
        case EACCES:
        case EPERM: return "没有写入权限";
        case EROFS: return "磁盘是只读的";
        case ENOENT:
        case ENOTDIR: return "文件夹不存在";
        case EISDIR: return "这是一个文件夹";
        case EEXIST: return "已有同名的文件";
        case ENAMETOOLONG: return "文件名太长";
        case EIO: return "磁盘读写出错";
        case ELOOP: return "链接层数过多";
        case EBUSY:
        case ETXTBSY: return "文件正被占用";
        case EXDEV: return "不在同一磁盘";
        case ENOMEM: return "内存不足";
        case EMFILE:
        case ENFILE: return "打开的文件过多";
        default: return Format("系统错误（%s）", SystemText(error));
    }
}
