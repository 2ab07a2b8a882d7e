#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/async/Task.h"

namespace engine {

/// A thread that does jobs one after another. Destroying it asks the running job to stop and drops the others, and
/// waits for no job: one that is stuck keeps the thread, which ends by itself once the job returns.
class Worker {
public:
    using Job = std::function<std::string(const std::stop_token&)>;

    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    /// Does `job` on the thread. Its text, or its failure, arrives on the main thread.
    Task<std::string> Run(Job job);

    /// For a job that nobody waits for; it must not throw. A job must not rely on anything that ends with the worker.
    void Post(std::function<void(const std::stop_token&)> job);

    size_t Unfinished() const;
    void WaitUntilIdle(std::chrono::duration<double> limit);

private:
    struct Queue;  // shared with the thread, which may outlive the worker

    static void Serve(Queue& queue);

    std::shared_ptr<Queue> _queue;
    std::thread _thread;
};

}  // namespace engine
