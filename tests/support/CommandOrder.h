#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/editor/Commands.h"

// Every command of the group is one of `names` (separated by blanks), stands in their order, and takes a selection
// that was made before it.
inline void ExpectCommandsInOrder(const CString& group, const CString& names) {
    const CStringArray order = names.Split(" ");
    const std::vector<KyCmdTable> commands = CommandsOfGroup(group);
    ASSERT_FALSE(commands.empty());
    auto place = order.begin();
    for (const KyCmdTable& command : commands) {
        place = std::find(place, order.end(), CString(command.name));
        ASSERT_NE(place++, order.end()) << command.name << " is out of place";
        EXPECT_EQ(command.flags, kCommandUsesPickFirst) << command.name;
    }
}
