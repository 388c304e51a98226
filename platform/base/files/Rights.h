#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/files/FileSteps.h"

namespace files {

// What a file that a save replaces gives those who may use it: its owner, group, mode with the set-id bits, access
// ACL and extended attributes, as they were before the save. The new file gets them in two steps: its owner and group
// before its bytes are written, so that the space they take is counted to its owner, and the rest once they are,
// since a write by anyone but root clears the set-id bits. What the new file cannot get is noted, and it then gives
// nobody more than the old file did.
class Rights {
public:
    // The file is reached by `target`, whose last name is not followed.
    Rights(const std::string& target, const struct stat& former);

    void GiveOwnerAndGroupTo(int file);
    // Why the new file must not take the old one's place: it could not be kept from giving someone more than the old
    // one did. Nothing when it may.
    std::optional<CString> GiveTheRestTo(int file);
    // What the new file could not get, and what it now is; nothing when it has all.
    std::optional<CString> Note(const CString& path) const;

private:
    struct Attribute {
        std::string name;
        std::string value;
    };

    void Lost(const CString& what) { m_lost.push_back(what); }
    mode_t WithoutTheAcl() const;
    static bool DropAcl(int file);
    static bool NoMoreThan(int file, mode_t most);

    struct stat m_former;
    mode_t m_mode;                        // what the new file is to have, less what it may not be given
    std::optional<std::string> m_acl;     // the access ACL, as the system keeps it
    std::vector<Attribute> m_attributes;  // the other extended attributes
    CStringArray m_lost;                  // what the new file could not get, each with its cause
    struct stat m_now {};                 // the new file, once it has all that it could get
    bool m_hasAcl = false;                // the new file, then
};

}  // namespace files
