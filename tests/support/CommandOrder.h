#pragma once

#include <gtest/gtest.h>

#include "platform/editor/Commands.h"

// The group's commands are `names` (separated by blanks), in that order, and each takes a selection made before it.
inline void ExpectCommandsInOrder(const CString& group, const CString& names) {
    CStringArray defined;
    for (const KyCmdTable& command : CommandsOfGroup(group)) {
        defined.push_back(command.name);
        EXPECT_EQ(command.flags, kCommandUsesPickFirst) << command.name;
    }
    EXPECT_EQ(defined, names.Split(" "));
}
