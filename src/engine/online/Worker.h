#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/async/Task.h"

namespace engine {

/// A thread that does jobs one after another. Destroying it asks the running job to stop and drops the others.
class Worker {
public:
    using Job = std::function<std::string(const std::stop_token&)>;

    /// Does `job` on the thread. Its text, or its failure, arrives on the main thread.
    Task<std::string> Run(Job job);

    /// For a job that nobody waits for; it must not throw.
    void Post(std::function<void(const std::stop_token&)> job);

    size_t Unfinished() const;
    void WaitUntilIdle(std::chrono::duration<double> limit);

private:
    void Serve(const std::stop_token& stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::function<void(const std::stop_token&)>> _jobs;  // the first is running
    std::jthread _thread;
};

}  // namespace engine
