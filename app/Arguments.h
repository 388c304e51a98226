#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/CString.h"

enum ExitStatus { kExitDone = 0, kExitFileError = 1, kExitUsageError = 2 };

inline constexpr const char* kUsage =
    "用法: talmiro [DRAWING.dxf | --sample SAMPLE.dxf]\n"
    "      talmiro [DRAWING.dxf | --sample SAMPLE.dxf] [--script FILE] [--output OUT.dxf] [--png OUT.png]\n";

// What was not given is empty.
struct Arguments {
    CString drawing;
    CString sample;  // opened as the user's own copy of it
    CString script;
    CString output;
    CString png;
    bool help = false;

    bool WantsWindow() const { return script.IsEmpty() && output.IsEmpty() && png.IsEmpty(); }
};

// The arguments, as the system gave their bytes, or what is wrong with them.
std::variant<Arguments, CString> ParseArguments(const std::vector<std::string>& words);
