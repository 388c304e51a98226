#pragma once

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Files.h"

// Large plans, and whole programs run on them.

inline constexpr int kEntitiesInRoom = 10;
inline const std::string kPython = "/usr/bin/python3";

// The process's peak memory in MB, or nothing when it failed.
inline std::optional<double> RunProcess(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        wait4(process, &status, 0, &usage) < 0 || status != 0)
        return std::nullopt;
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// A plan with as many entities as the benchmark's argument, made once and kept in the build folder.
inline std::string PlanOf(const benchmark::State& state) {
    const std::string rooms = std::to_string(state.range(0) / kEntitiesInRoom);
    const std::string path = BUILD_FOLDER "checks/plan-" + rooms + ".dxf";
    if (!FileExists(path))
        RunProcess({kPython, SOURCE_FOLDER "bench/make_plan.py", rooms, path});
    return path;
}

inline void TimeProcess(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state) {
        const std::optional<double> peak = RunProcess(command);
        if (!peak)
            return state.SkipWithError("the program failed");
        state.counters["peak MB"] = *peak;
    }
}
