#include "platform/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

int ThreadCountFor(size_t tasks) {
    const size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
    return static_cast<int>(std::clamp<size_t>(tasks, 1, cores));
}

void RunTogether(int threads, const std::function<void()>& run) {
    // What a helper throws, such as std::bad_alloc when memory runs out, is thrown here once all have ended.
    std::mutex taken;
    std::exception_ptr failure;
    const auto guarded = [&] {
        try {
            run();
        } catch (...) {
            const std::scoped_lock lock(taken);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(std::max(threads, 1) - 1);
        // A helper that the system cannot start (no memory for its stack) leaves its share of the work to the others.
        try {
            while (std::ssize(helpers) + 1 < threads)
                helpers.emplace_back(guarded);
        } catch (const std::system_error&) {
        }
        guarded();
    }
    if (failure)
        std::rethrow_exception(failure);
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
