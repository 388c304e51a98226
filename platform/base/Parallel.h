#pragma once

#include <cstddef>
#include <functional>

// How many threads work on `tasks` tasks at once: one for each core, and no more than there are tasks.
int ThreadCountFor(size_t tasks);

// Runs `run` on that many threads at once, this one among them, and returns when all have ended; `run` takes its work
// from what is left, as fewer threads may start. What one of them throws is thrown here.
void RunTogether(int threads, const std::function<void()>& run);

// Runs `work(task)` for every task from 0 to count - 1, spread over all cores, and returns when all are done.
void ForEachTask(size_t count, const std::function<void(size_t task)>& work);

// Runs `work(begin, end)` over pieces of 0 to size - 1 that are `piece` long, spread over all cores.
void ForEachPiece(size_t size, size_t piece, const std::function<void(size_t begin, size_t end)>& work);
