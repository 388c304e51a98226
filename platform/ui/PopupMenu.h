#pragma once

#include <optional>

#include "platform/base/CString.h"

struct MenuEntry {
    int id = 0;
    CString text;  // empty: a separator
    bool checked = false;
};

// Opens at the cursor and returns the chosen id. Without a window, nothing.
std::optional<int> TrackPopupMenu(const std::vector<MenuEntry>& entries);
