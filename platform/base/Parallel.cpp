#include "platform/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

int ThreadCountFor(size_t tasks) {
    const size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
    return static_cast<int>(std::clamp<size_t>(tasks, 1, cores));
}

void RunTogether(int threads, const std::function<void()>& run) {
    std::vector<std::jthread> helpers(std::max(threads, 1) - 1);
    for (std::jthread& helper : helpers)
        helper = std::jthread(run);
    run();
}

void ForEachTask(size_t count, const std::function<void(size_t task)>& work) {
    std::atomic<size_t> next = 0;
    RunTogether(ThreadCountFor(count), [&] {
        for (size_t task = next++; task < count; task = next++)
            work(task);
    });
}

void ForEachPiece(size_t size, size_t piece, const std::function<void(size_t begin, size_t end)>& work) {
    piece = std::max<size_t>(piece, 1);
    ForEachTask((size + piece - 1) / piece,
                [&](size_t task) { work(task * piece, std::min(size, (task + 1) * piece)); });
}
