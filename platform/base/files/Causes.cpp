#include <locale.h>

#include <cerrno>
#include <cstring>

#include "platform/base/Files.h"
#include "platform/base/files/FileSteps.h"

namespace {

// What the user reads for each error of the system. A cause that the user meets and mends in the course of work stands
// alone; one that tells of the system's inside is followed by the system's own text, by which it can be looked up.
enum class Told { Alone, WithSystemText };

struct Cause {
    int error;
    const char* words;
    Told told = Told::WithSystemText;
};

constexpr Cause kCauses[] = {
    // Space and size
    {ENOSPC, "磁盘空间不足", Told::Alone},
    {EDQUOT, "超出了用户的磁盘配额", Told::Alone},
    {EFBIG, "文件超过了允许的大小", Told::Alone},
    {EOVERFLOW, "文件太大，无法处理"},
    {EMLINK, "链接数超过了文件系统的上限"},
    // Rights
    {EACCES, "没有写入权限", Told::Alone},
    {EPERM, "没有写入权限", Told::Alone},
    {EROFS, "磁盘是只读的", Told::Alone},
    {ENOKEY, "没有打开加密文件所需的密钥"},
    {EKEYEXPIRED, "加密文件的密钥已过期"},
    {EKEYREVOKED, "加密文件的密钥已被撤销"},
    {EKEYREJECTED, "加密文件的密钥被拒绝"},
    // Names and places
    {ENOENT, "文件夹不存在", Told::Alone},
    {ENOTDIR, "文件夹不存在", Told::Alone},
    {EISDIR, "这是一个文件夹", Told::Alone},
    {EEXIST, "已有同名的文件", Told::Alone},
    {ENOTEMPTY, "文件夹不是空的"},
    {ENAMETOOLONG, "文件名太长", Told::Alone},
    {EILSEQ, "文件名含有文件系统不接受的字符"},
    {ELOOP, "链接层数过多", Told::Alone},
    {EXDEV, "不在同一磁盘", Told::Alone},
    {EISNAM, "这是一个有名字的特殊文件"},
    // The disk and the file system
    {EIO, "磁盘读写出错", Told::Alone},
    {EUCLEAN, "文件系统已损坏，需要检查"},
    {EBADMSG, "文件系统中的数据已损坏"},
    {ENODATA, "文件系统中缺少这一数据"},
    {ENOMEDIUM, "驱动器中没有磁盘"},
    {EMEDIUMTYPE, "驱动器中的磁盘类型不对"},
    {ENOTBLK, "这不是块设备"},
    {EHWPOISON, "内存硬件出错"},
    {EOPNOTSUPP, "文件系统不支持这一操作"},
    {ENOSYS, "系统不支持这一操作"},
    {ENOTTY, "这个文件不支持这一操作"},
    {EINVAL, "文件系统不接受这一操作"},
    {ESPIPE, "这是管道或设备，不能定位读写"},
    {ENXIO, "设备不存在或未连接"},
    {ENODEV, "设备不存在或未连接"},
    // Files in use
    {EBUSY, "文件正被占用", Told::Alone},
    {ETXTBSY, "文件正被占用", Told::Alone},
    {ENOLCK, "无法锁定文件"},
    {EDEADLK, "文件的锁互相等待"},
    {EAGAIN, "文件暂时不可用，请稍后再试"},
    {EINTR, "操作被中断"},
    {ECANCELED, "操作被取消"},
    {EALREADY, "操作已在进行"},
    {EINPROGRESS, "操作正在进行"},
    // The program's own resources
    {ENOMEM, "内存不足", Told::Alone},
    {ENOBUFS, "内存不足"},
    {ENOSR, "内存不足"},
    {EMFILE, "打开的文件过多", Told::Alone},
    {ENFILE, "打开的文件过多", Told::Alone},
    {EUSERS, "用户过多"},
    {EXFULL, "系统的交换表已满"},
    {E2BIG, "参数太长"},
    {ERANGE, "数值超出范围"},
    {EDOM, "数值超出范围"},
    {EBADF, "文件已关闭"},
    {EBADFD, "文件已关闭"},
    {EFAULT, "程序内部出错"},
    {ESRCH, "进程不存在"},
    {ECHILD, "子进程不存在"},
    {ENOEXEC, "这不是可以运行的程序"},
    {ELIBACC, "找不到所需的程序库"},
    {ELIBBAD, "所需的程序库已损坏"},
    {ELIBSCN, "所需的程序库已损坏"},
    {ELIBMAX, "所需的程序库过多"},
    {ELIBEXEC, "程序库不能直接运行"},
    {EOWNERDEAD, "持有锁的进程已结束"},
    {ENOTRECOVERABLE, "锁的状态无法恢复"},
    {ERESTART, "操作被中断"},
    {EPIPE, "管道已断开，读取的一方已关闭"},
    {ESTRPIPE, "管道出错"},
    {ENOMSG, "没有所需的消息"},
    {EIDRM, "消息队列已被删除"},
    {ETIME, "等待超时"},
    {ENOSTR, "这不是流设备"},
    {ERFKILL, "无线设备已被关闭"},
    // Network file systems and connections
    {ESTALE, "网络文件已失效"},
    {EREMOTEIO, "远程磁盘读写出错"},
    {EREMOTE, "这是远程的文件"},
    {ENOLINK, "与远程文件的连接已断开"},
    {ECOMM, "与远程文件通信出错"},
    {EPROTO, "网络协议出错"},
    {EMULTIHOP, "远程文件需要经过多个主机"},
    {EDOTDOT, "远程文件系统出错"},
    {ENOTUNIQ, "网络上的名字不唯一"},
    {EREMCHG, "远程地址已改变"},
    {ENONET, "主机不在网络上"},
    {ENOPKG, "所需的系统组件没有安装"},
    {EADV, "远程文件系统出错"},
    {ESRMNT, "远程文件系统出错"},
    {ETIMEDOUT, "网络连接超时"},
    {ECONNRESET, "网络连接被对方断开"},
    {ECONNABORTED, "网络连接中断"},
    {ECONNREFUSED, "网络连接被拒绝"},
    {ENETDOWN, "网络已断开"},
    {ENETUNREACH, "网络不可达"},
    {ENETRESET, "网络连接被重置"},
    {EHOSTDOWN, "远程主机已关闭"},
    {EHOSTUNREACH, "远程主机不可达"},
    {ENOTCONN, "网络未连接"},
    {EISCONN, "网络已连接"},
    {ESHUTDOWN, "网络连接已关闭"},
    {ETOOMANYREFS, "网络引用过多"},
    {EADDRINUSE, "网络地址已被占用"},
    {EADDRNOTAVAIL, "网络地址不可用"},
    {EDESTADDRREQ, "缺少网络目标地址"},
    {EMSGSIZE, "网络消息太长"},
    {EPROTOTYPE, "网络协议类型不对"},
    {ENOPROTOOPT, "网络协议不支持这一选项"},
    {EPROTONOSUPPORT, "不支持这种网络协议"},
    {ESOCKTNOSUPPORT, "不支持这种网络连接"},
    {EPFNOSUPPORT, "不支持这种网络协议"},
    {EAFNOSUPPORT, "不支持这种网络地址"},
    {ENOTSOCK, "这不是网络连接"},
    {ENOTNAM, "这不是有名字的特殊文件"},
    {ENAVAIL, "特殊文件不可用"},
    // Streams and devices of old systems
    {ECHRNG, "设备通道出错"},
    {EL2NSYNC, "设备通道出错"},
    {EL3HLT, "设备通道出错"},
    {EL3RST, "设备通道出错"},
    {ELNRNG, "设备通道出错"},
    {EUNATCH, "设备通道出错"},
    {ENOCSI, "设备通道出错"},
    {EL2HLT, "设备通道出错"},
    {EBADE, "设备通道出错"},
    {EBADR, "设备通道出错"},
    {ENOANO, "设备通道出错"},
    {EBADRQC, "设备通道出错"},
    {EBADSLT, "设备通道出错"},
    {EBFONT, "设备通道出错"},
};

}  // namespace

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

CString CauseOfError(int error) {
    for (const Cause& cause : kCauses) {
        if (cause.error == error)
            return cause.told == Told::Alone ? CString(cause.words)
                                             : Format("%s（%s）", cause.words, files::SystemText(error));
    }
    return Format("系统错误（%s）", files::SystemText(error));
}
