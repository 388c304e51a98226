// Loaded into a program under test (LD_PRELOAD), holds it inside one step of a save, so that a test can act at that
// very moment: send the program a signal, run another save beside it, take the folder's write access away; or makes
// one step fail.
// TALMIRO_HOLD says where:
//   "fsync NAME"   in the sync of the file or folder whose name begins with NAME
//   "rename NAME"  in the rename onto a file whose name begins with NAME
//   "fchown NAME"  in the change of owner or group of the file whose name begins with NAME
//   "fclose NAME"  in the closing of a stream of the file whose name begins with NAME
//   "create NAME"  before the opening (open, openat, fopen) of the file whose name begins with NAME that may make it
//   "read NAME"    before the opening of the file whose name begins with NAME for reading only
// Arriving there the first time, the program writes its process id into the file named by TALMIRO_HOLD_MARK. It goes
// on when the test removes that file, when a signal arrives, or after a minute.
// TALMIRO_FAIL makes a step fail for the file whose name begins with NAME, as the system would refuse it: with EPERM,
// or with the error named after it ("fsync .a.dxf. EIO"):
//   "fchown NAME"        the change of its owner or group
//   "fchmod NAME"        the change of its mode
//   "fsetxattr NAME"     the setting of an extended attribute, such as its ACL
//   "fremovexattr NAME"  the removal of one
//   "unlink NAME"        its removal
//   "rename NAME"        the rename onto it
//   "fsync NAME"         its sync
//   "close NAME"         the closing of a descriptor of it

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

template <typename Function>
Function* SystemOwn(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// The call, the start of the name and what else the variable gives, each after a blank.
struct Where {
    std::string_view call;
    std::string_view name;
    std::string_view rest;
};

std::optional<Where> WhereOf(const char* variable) {
    const char* given = std::getenv(variable);
    if (!given)
        return std::nullopt;
    const std::string_view where(given);
    const size_t blank = where.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = where.substr(blank + 1);
    const size_t next = name.find(' ');
    return Where{where.substr(0, blank), name.substr(0, next),
                 next == std::string_view::npos ? std::string_view() : name.substr(next + 1)};
}

bool Names(const char* variable, std::string_view call, std::string_view path) {
    const auto where = WhereOf(variable);
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return where && where->call == call && name.starts_with(where->name);
}

bool HoldsIn(std::string_view call, std::string_view path) {
    return Names("TALMIRO_HOLD", call, path);
}

void Hold() {
    constexpr int kMostPauses = 6000;
    static bool held = false;
    const char* mark = std::getenv("TALMIRO_HOLD_MARK");
    if (std::exchange(held, true) || !mark)
        return;
    // Written whole before it is seen.
    const std::string part = std::string(mark) + ".part";
    if (const int file =
            SystemOwn<int(const char*, int, ...)>("open")(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        file >= 0) {
        dprintf(file, "%d\n", static_cast<int>(getpid()));
        SystemOwn<int(int)>("close")(file);
    }
    SystemOwn<int(const char*, const char*)>("rename")(part.c_str(), mark);
    for (int i = 0; i < kMostPauses && access(mark, F_OK) == 0; ++i) {
        const timespec pause{0, 10'000'000};
        if (nanosleep(&pause, nullptr) != 0)
            break;  // a signal arrived
    }
}

std::string PathOf(int file) {
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    char path[4096];
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

void HoldOnFile(std::string_view call, int file) {
    if (HoldsIn(call, PathOf(file)))
        Hold();
}

// Where the test holds before a file is opened.
void HoldOnOpening(const char* path, bool creates, bool writes) {
    // An opening that writes but cannot make the file is neither.
    const char* call = creates ? "create" : writes ? nullptr : "read";
    if (path && call && HoldsIn(call, path))
        Hold();
}

void HoldOnOpening(const char* path, int flags) {
    HoldOnOpening(path, (flags & O_CREAT) != 0, (flags & O_ACCMODE) != O_RDONLY);
}

void HoldOnOpening(const char* path, const char* mode) {
    const std::string_view how(mode ? mode : "");
    const bool creates = how.starts_with('w') || how.starts_with('a');
    HoldOnOpening(path, creates, creates || how.find('+') != std::string_view::npos);
}

// The mode that a call which may make a file is given.
#define MODE_OF(flags)                                           \
    mode_t mode = 0;                                             \
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) { \
        va_list more;                                            \
        va_start(more, flags);                                   \
        mode = static_cast<mode_t>(va_arg(more, int));           \
        va_end(more);                                            \
    }

// The errors that a test may name, as <errno.h> spells them.
constexpr std::pair<std::string_view, int> kErrors[] = {
    {"EPERM", EPERM},           {"EACCES", EACCES},       {"EIO", EIO},         {"ENOSPC", ENOSPC},
    {"EDQUOT", EDQUOT},         {"EFBIG", EFBIG},         {"EROFS", EROFS},     {"ESTALE", ESTALE},
    {"EOPNOTSUPP", EOPNOTSUPP}, {"EINVAL", EINVAL},       {"EBUSY", EBUSY},     {"EXDEV", EXDEV},
    {"ENOENT", ENOENT},         {"ETIMEDOUT", ETIMEDOUT}, {"ENOLINK", ENOLINK}, {"EREMOTEIO", EREMOTEIO},
    {"EUCLEAN", EUCLEAN},       {"EINTR", EINTR},         {"ENOMEM", ENOMEM},   {"EBADMSG", EBADMSG},
};

// True, with errno set, where the test wants the call to fail.
bool Refused(std::string_view call, std::string_view path) {
    if (!Names("TALMIRO_FAIL", call, path))
        return false;
    errno = EPERM;
    for (const auto& [name, error] : kErrors) {
        if (name == WhereOf("TALMIRO_FAIL")->rest)
            errno = error;
    }
    return true;
}

}  // namespace

extern "C" int fsync(int file) {
    HoldOnFile("fsync", file);
    return Refused("fsync", PathOf(file)) ? -1 : SystemOwn<int(int)>("fsync")(file);
}

extern "C" int fchown(int file, uid_t owner, gid_t group) noexcept {
    HoldOnFile("fchown", file);
    return Refused("fchown", PathOf(file)) ? -1 : SystemOwn<int(int, uid_t, gid_t)>("fchown")(file, owner, group);
}

extern "C" int close(int file) {
    // Closed all the same, as the system does with a descriptor whose close fails.
    if (!Refused("close", PathOf(file)))
        return SystemOwn<int(int)>("close")(file);
    const int error = errno;
    SystemOwn<int(int)>("close")(file);
    errno = error;
    return -1;
}

extern "C" int fremovexattr(int file, const char* name) noexcept {
    return Refused("fremovexattr", PathOf(file)) ? -1 : SystemOwn<int(int, const char*)>("fremovexattr")(file, name);
}

extern "C" int fclose(FILE* stream) {
    if (stream)
        HoldOnFile("fclose", fileno(stream));
    return SystemOwn<int(FILE*)>("fclose")(stream);
}

// A save renames within its folder, onto a name of that folder.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    if (HoldsIn("rename", to))
        Hold();
    return Refused("rename", to) ? -1
                                 : SystemOwn<int(int, const char*, int, const char*, unsigned)>("renameat2")(
                                       fromFolder, from, toFolder, to, flags);
}

extern "C" int fchmod(int file, mode_t mode) noexcept {
    return Refused("fchmod", PathOf(file)) ? -1 : SystemOwn<int(int, mode_t)>("fchmod")(file, mode);
}

extern "C" int fsetxattr(int file, const char* name, const void* value, size_t size, int flags) noexcept {
    return Refused("fsetxattr", PathOf(file)) ? -1
                                              : SystemOwn<int(int, const char*, const void*, size_t, int)>("fsetxattr")(
                                                    file, name, value, size, flags);
}

extern "C" int unlinkat(int folder, const char* name, int flags) noexcept {
    return Refused("unlink", name) ? -1 : SystemOwn<int(int, const char*, int)>("unlinkat")(folder, name, flags);
}

extern "C" int open(const char* path, int flags, ...) {
    MODE_OF(flags)
    HoldOnOpening(path, flags);
    return SystemOwn<int(const char*, int, ...)>("open")(path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    MODE_OF(flags)
    HoldOnOpening(path, flags);
    return SystemOwn<int(const char*, int, ...)>("open64")(path, flags, mode);
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
    MODE_OF(flags)
    HoldOnOpening(path, flags);
    return SystemOwn<int(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

extern "C" int openat64(int folder, const char* path, int flags, ...) {
    MODE_OF(flags)
    HoldOnOpening(path, flags);
    return SystemOwn<int(int, const char*, int, ...)>("openat64")(folder, path, flags, mode);
}

extern "C" FILE* fopen(const char* path, const char* mode) {
    HoldOnOpening(path, mode);
    return SystemOwn<FILE*(const char*, const char*)>("fopen")(path, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    HoldOnOpening(path, mode);
    return SystemOwn<FILE*(const char*, const char*)>("fopen64")(path, mode);
}
