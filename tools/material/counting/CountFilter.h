#pragma once

#include "platform/drawing/ResBuf.h"
#include "tools/material/SMaterialListOptions.h"

// What line-drawn air-conditioning pipes carry, as their layer ids name it.
inline constexpr std::array kAirConditioningMedia = {
    "冷水供水",   "冷水回水", "热水供水", "热水回水", "冷(热)水供水", "冷(热)水回水", "冷却水供水",
    "冷却水回水", "冷凝水",   "蒸汽",     "凝结水",   "冷媒",         "补给水"};

// Passes the custom entities that the options ask for by their types, and line-drawn plans by their layers.
ResBufList CountFilter(const SMaterialListOptions& options);
