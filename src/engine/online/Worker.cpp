/*
 * Runs jobs one at a time on a thread that starts with the first `Post`. `Run` wraps a job so that
 * its outcome can be awaited, and passes it through `Post` to `Serve`, the thread's loop.
 * Everything both sides touch lives in a shared `Queue` under its mutex, which lets the thread
 * outlive the worker.
 */
#include "engine/online/Worker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "engine/async/Routines.h"

namespace engine {

struct Worker::Queue {
    std::mutex mutex;
    // The `_any` variant is the one whose wait accepts a stop token. It signals both new jobs and
    // finished ones.
    std::condition_variable_any changed;
    std::deque<std::function<void(const std::stop_token&)>> jobs;  // those that wait
    bool running = false;
    std::stop_source stop;
};

Worker::Worker() : _queue(std::make_shared<Queue>()) {}

Worker::~Worker() {
    if (!_thread.joinable()) return;
    bool running = false;
    {
        const std::scoped_lock lock(_queue->mutex);
        _queue->jobs.clear();
        // Read under the same lock that `Serve` holds while it takes a job. With the queue emptied
        // too, a thread found idle here cannot start another job, so joining it is quick.
        running = _queue->running;
    }
    _queue->stop.request_stop();
    if (running) {
        _thread.detach();
    } else {
        _thread.join();
    }
}

Task<std::string> Worker::Run(Job job) {
    struct Outcome {
        std::string text;
        bool failed = false;
        std::atomic<bool> ready = false;
    };
    // Shared, because the job and the waiting coroutine may each outlast the other.
    const auto outcome = std::make_shared<Outcome>();
    Post([outcome, job = std::move(job)](const std::stop_token& stop) {
        try {
            outcome->text = job(stop);
        } catch (const std::exception& error) {
            outcome->text = error.what();
            outcome->failed = true;
        }
        // Must come last: the atomic store makes `text` and `failed` visible to the thread that
        // sees `ready`.
        outcome->ready = true;
    });
    co_await NextFrame();  // however quick the thread is, so that a run does not depend on a race
    if (!outcome->ready) co_await WaitUntil([outcome] { return outcome->ready.load(); });
    // Only the message crosses over, so the caller sees a `std::runtime_error` whatever type the
    // job threw.
    if (outcome->failed) throw std::runtime_error(outcome->text);
    co_return outcome->text;
}

void Worker::Post(std::function<void(const std::stop_token&)> job) {
    const std::scoped_lock lock(_queue->mutex);
    _queue->jobs.push_back(std::move(job));
    // The thread holds its own share of the queue, which therefore stays valid after a detach.
    if (!_thread.joinable()) _thread = std::thread([queue = _queue] { Serve(*queue); });
    _queue->changed.notify_all();
}

size_t Worker::Unfinished() const {
    const std::scoped_lock lock(_queue->mutex);
    return _queue->jobs.size() + (_queue->running ? 1 : 0);
}

void Worker::WaitUntilIdle(std::chrono::duration<double> limit) {
    std::unique_lock lock(_queue->mutex);
    // Gives up silently at the limit; `Unfinished` tells whether work remains.
    _queue->changed.wait_for(lock, limit, [this] { return _queue->jobs.empty() && !_queue->running; });
}

void Worker::Serve(Queue& queue) {
    const std::stop_token stop = queue.stop.get_token();
    std::unique_lock lock(queue.mutex);
    // The wait also returns true when a stop was requested but jobs are queued, hence the second
    // check.
    while (queue.changed.wait(lock, stop, [&queue] { return !queue.jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(queue.jobs.front());
        queue.jobs.pop_front();
        queue.running = true;
        // The job runs unlocked, so that others can post, count or wait meanwhile. `running`
        // stands for it once it has left the queue.
        lock.unlock();
        job(stop);
        lock.lock();
        queue.running = false;
        queue.changed.notify_all();
    }
}

}  // namespace engine
