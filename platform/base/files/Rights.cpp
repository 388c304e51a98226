#include "platform/base/files/Rights.h"

#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/base/Files.h"

namespace files {

namespace {

// The access ACL as the system keeps it in an extended attribute: a version, then entries of a tag, the rights (rwx
// as in a mode) and the id of a named user or group, all little-endian.
constexpr const char* kAcl = "system.posix_acl_access";
constexpr size_t kAclHead = 4;
constexpr size_t kAclEntry = 8;
enum AclTag : std::uint16_t {
    kOwner = 0x01,
    kUser = 0x02,
    kOwningGroup = 0x04,
    kGroup = 0x08,
    kMask = 0x10,
    kOthers = 0x20
};

std::uint16_t Read16(const std::string& bytes, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

// Calls `read` with a buffer until it holds all there is (the size may change between the asking and the reading).
template <typename Read>
std::optional<std::string> ReadWhole(Read read) {
    constexpr int kTries = 5;
    for (int i = 0; i < kTries; ++i) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string bytes(static_cast<size_t>(size), '\0');
        const ssize_t got = read(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<size_t>(got));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
}

// What refused a step, in words: a refusal here is no want of a right to write.
CString CauseOfRefusal(int error) {
    return error == EPERM ? CString("系统不允许") : CauseOfError(error);
}

CString GroupName(gid_t group) {
    char buffer[4096];
    struct group entry {};
    struct group* found = nullptr;
    return getgrgid_r(group, &entry, buffer, sizeof buffer, &found) == 0 && found ? CString(found->gr_name)
                                                                                  : Format("%u", group);
}

}  // namespace

CString UserName(uid_t user) {
    char buffer[4096];
    passwd entry{};
    passwd* found = nullptr;
    return getpwuid_r(user, &entry, buffer, sizeof buffer, &found) == 0 && found ? CString(found->pw_name)
                                                                                 : Format("%u", user);
}

Rights::Rights(const std::string& target, const struct stat& former)
    : m_former(former), m_mode(former.st_mode & 07777) {
    const char* path = target.c_str();
    const auto names = ReadWhole([path](char* into, size_t size) { return llistxattr(path, into, size); });
    if (!names)
        return;  // the file system keeps none, or they cannot be read: there is nothing that a save could keep
    for (size_t at = 0; at < names->size();) {
        const std::string name = names->c_str() + at;
        at += name.size() + 1;
        const auto value =
            ReadWhole([&](char* into, size_t size) { return lgetxattr(path, name.c_str(), into, size); });
        if (value && name == kAcl)
            m_acl = *value;
        else if (value)
            m_attributes.push_back({name, *value});
    }
}

void Rights::GiveOwnerAndGroupTo(int file) {
    const bool root = geteuid() == 0;
    const int refused = fchown(file, root ? m_former.st_uid : static_cast<uid_t>(-1), m_former.st_gid) == 0 ? 0 : errno;
    struct stat made {};
    if (fstat(file, &made) != 0)
        made.st_uid = geteuid(), made.st_gid = static_cast<gid_t>(-1);
    if (made.st_uid != m_former.st_uid) {
        Lost(Format("所有者 %s（%s）", UserName(m_former.st_uid),
                    root ? CauseOfRefusal(refused) : CString("只有 root 能把文件交给别人")));
        // A program that would run as the saver is not what the old file was.
        if (m_mode & S_ISUID)
            Lost("setuid 位（文件换了所有者）");
        m_mode &= ~S_ISUID;
    }
    if (made.st_gid == m_former.st_gid)
        return;
    // A saver who is no member of the group cannot give the file that group. The file then has the saver's own
    // group (or the folder's), which gets no more than others had, since the old group's right was never its own.
    Lost(Format("属组 %s（%s）", GroupName(m_former.st_gid),
                refused == EPERM && !root ? CString("保存者不在这个组里") : CauseOfRefusal(refused)));
    if (m_mode & S_ISGID)
        Lost("setgid 位（文件换了属组）");
    if (!m_acl) {
        m_mode = (m_mode & ~(S_ISGID | S_IRWXG)) | ((m_mode & S_IRWXO) << 3);
        return;
    }
    // With an ACL, the group bits of the mode are its mask, which stays for the named users and groups; the owning
    // group's own entry gets what others have.
    m_mode &= ~S_ISGID;
    std::uint16_t others = 0;
    for (size_t at = kAclHead; at + kAclEntry <= m_acl->size(); at += kAclEntry) {
        if (Read16(*m_acl, at) == kOthers)
            others = Read16(*m_acl, at + 2);
    }
    for (size_t at = kAclHead; at + kAclEntry <= m_acl->size(); at += kAclEntry) {
        if (Read16(*m_acl, at) == kOwningGroup) {
            (*m_acl)[at + 2] = static_cast<char>(others & 0xFF);
            (*m_acl)[at + 3] = static_cast<char>(others >> 8);
        }
    }
}

// An ACL that the new file took from its folder was never the old file's, and would give its named users more. A
// file system that cannot remove one may still have given it: only a file that has none is without.
bool Rights::DropAcl(int file) {
    if (fremovexattr(file, kAcl) == 0)
        return true;
    const int error = errno;
    const bool without = fgetxattr(file, kAcl, nullptr, 0) < 0 && (errno == ENODATA || errno == EOPNOTSUPP);
    errno = error;
    return without;
}

// Takes from the group and others what `most` does not give them.
bool Rights::NoMoreThan(int file, mode_t most) {
    struct stat now {};
    if (fstat(file, &now) == 0 && (now.st_mode & (S_IRWXG | S_IRWXO) & ~most) == 0)
        return true;
    return fchmod(file, most) == 0;
}

// The mode for a new file that could not get the old one's ACL. Its group bits would give the owning group what the
// mask allowed to anyone in the group class, and its bits for others would reach the named users and groups: each
// gets no more than the least of those whom it now stands for.
mode_t Rights::WithoutTheAcl() const {
    std::uint16_t group = 0, mask = 07, others = 0, named = 07;
    for (size_t at = kAclHead; at + kAclEntry <= m_acl->size(); at += kAclEntry) {
        const std::uint16_t rights = Read16(*m_acl, at + 2) & 07;
        switch (Read16(*m_acl, at)) {
            case kOwningGroup: group = rights; break;
            case kMask: mask = rights; break;
            case kOthers: others = rights; break;
            case kUser:
            case kGroup: named &= rights; break;
            default: break;
        }
    }
    return (m_mode & ~(S_IRWXG | S_IRWXO)) | ((group & mask) << 3) | (others & named & mask);
}

std::optional<CString> Rights::GiveTheRestTo(int file) {
    // The mode first: a change of mode rewrites an ACL's mask, and the ACL then sets the mode's rights itself.
    const int unmoded = fchmod(file, m_mode) == 0 ? 0 : errno;
    if (m_acl && fsetxattr(file, kAcl, m_acl->data(), m_acl->size(), 0) != 0) {
        Lost(Format("访问控制列表（%s）", CauseOfRefusal(errno)));
        if (!DropAcl(file) || !NoMoreThan(file, WithoutTheAcl()))
            return Format("未能保留原文件的访问控制列表，也无法让新文件不给任何人多于原来的权限（%s）",
                          CauseOfRefusal(errno));
    }
    if (!m_acl && !DropAcl(file))
        return Format("新文件从文件夹得来的访问控制列表无法去掉（%s）", CauseOfRefusal(errno));
    for (const Attribute& attribute : m_attributes) {
        // One that the new file has already, such as a label that the system gives every file, is kept.
        const char* name = attribute.name.c_str();
        if (ReadWhole([&](char* into, size_t size) { return fgetxattr(file, name, into, size); }) == attribute.value)
            continue;
        if (fsetxattr(file, name, attribute.value.data(), attribute.value.size(), 0) != 0)
            Lost(Format("扩展属性 %s（%s）", attribute.name, CauseOfRefusal(errno)));
    }
    if (fstat(file, &m_now) != 0)
        m_now = {};
    m_hasAcl = fgetxattr(file, kAcl, nullptr, 0) > 0;
    // A file system whose modes are fixed may refuse a change to the mode that a file has anyway.
    if (unmoded != 0 && (m_now.st_mode & 07777) != m_mode)
        Lost(Format("权限 %04o（%s）", m_mode, CauseOfRefusal(unmoded)));
    // The system clears a set-id bit that the saver may not give, and says nothing.
    if (unmoded == 0 && (m_mode & S_ISUID) && !(m_now.st_mode & S_ISUID))
        Lost("setuid 位（系统不允许）");
    if (unmoded == 0 && (m_mode & S_ISGID) && !(m_now.st_mode & S_ISGID))
        Lost("setgid 位（系统不允许）");
    return std::nullopt;
}

std::optional<CString> Rights::Note(const CString& path) const {
    if (m_lost.empty())
        return std::nullopt;
    return Format("%s 已保存，但未能保留原文件的%s；新文件的所有者是 %s，属组是 %s，权限是 %04o%s", path,
                  Join(m_lost, "、"), UserName(m_now.st_uid), GroupName(m_now.st_gid), m_now.st_mode & 07777,
                  m_hasAcl ? "，另有访问控制列表" : "");
}

}  // namespace files
