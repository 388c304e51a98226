#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/files/FileSteps.h"

namespace files {

// What a save keeps beside its target, under a hidden name: the new file while it is written, and the old file while a
// later file of the same save may still have to be taken back.
enum class Kept { New, Old };

// The hidden names of one kind for one target: a head, 16 hex digits of chance and a tail.
//   .NAME.0123456789abcdef~      a new file
//   .NAME.0123456789abcdef.old   an old file
// Where the folder's file system would not take a name that long, NAME is cut at a character and followed by "~" and a
// digest of the whole name, so that two long names that begin alike keep apart, and a new file's name ends in "~~",
// so that a cut name never looks like the whole name of another target.
class HiddenNames {
public:
    static constexpr size_t kDigits = 16;

    HiddenNames(const Place& target, Kept kept) {
        const std::string& name = target.name;
        const size_t longest = LongestNameIn(target.folder.Handle());
        m_tail = kept == Kept::New ? "~" : ".old";
        if (1 + name.size() + 1 + kDigits + m_tail.size() <= longest) {
            m_head = "." + name + ".";
            return;
        }
        if (kept == Kept::New)
            m_tail = "~~";
        const size_t fixed = 1 + 1 + kDigits + 1 + kDigits + m_tail.size();
        const size_t cut = CutAtCharacter(name, longest > fixed ? longest - fixed : 0);
        m_head.append(".").append(name, 0, cut).append("~").append(Hex(Digest(name))).append(".");
    }

    std::string Make(std::uint64_t chance) const { return m_head + Hex(chance) + m_tail; }

    bool Made(std::string_view name) const {
        if (name.size() != m_head.size() + kDigits + m_tail.size() || !name.starts_with(m_head) ||
            !name.ends_with(m_tail))
            return false;
        const std::string_view digits = name.substr(m_head.size(), kDigits);
        return std::ranges::all_of(digits, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    }

private:
    static size_t LongestNameIn(int folder) {
        constexpr size_t kUsual = 255;
        errno = 0;
        const long longest = fpathconf(folder, _PC_NAME_MAX);
        if (longest > 0)
            return static_cast<size_t>(longest);
        return errno == 0 ? SIZE_MAX / 2 : kUsual;  // no limit, or none could be learnt
    }

    // No byte of a character is left behind, so that the cut name reads as the beginning of the whole.
    static size_t CutAtCharacter(const std::string& name, size_t most) {
        size_t end = std::min(most, name.size());
        while (end > 0 && end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end;
        return end;
    }

    // FNV-1a: the same in every build, since a later run looks for the names that an earlier one left.
    static std::uint64_t Digest(std::string_view bytes) {
        std::uint64_t digest = 0xcbf29ce484222325ULL;
        for (const char byte : bytes)
            digest = (digest ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
        return digest;
    }

    static std::string Hex(std::uint64_t number) {
        char digits[kDigits + 1];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(number));
        return digits;
    }

    std::string m_head;
    std::string m_tail;
};

// A save holds a lock on its new file from the moment the file has its name until it has taken its place or is
// removed. A file under such a name that can be locked is held by no running program: one that was killed (kill -9) or
// a machine that lost its power left it. Old files are never removed here: they may be all that is left of a file.
void RemoveLeftNewFiles(const Place& target, const HiddenNames& names);

}  // namespace files
