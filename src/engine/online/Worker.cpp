#include "engine/online/Worker.h"

#include <atomic>
#include <memory>
#include <stdexcept>

#include "engine/async/Routines.h"

namespace engine {

Task<std::string> Worker::Run(Job job) {
    struct Outcome {
        std::string text;
        bool failed = false;
        std::atomic<bool> ready = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    Post([outcome, job = std::move(job)](const std::stop_token& stop) {
        try {
            outcome->text = job(stop);
        } catch (const std::exception& error) {
            outcome->text = error.what();
            outcome->failed = true;
        }
        outcome->ready = true;
    });
    co_await NextFrame();  // however quick the thread is, so that a run does not depend on a race
    if (!outcome->ready) co_await WaitUntil([outcome] { return outcome->ready.load(); });
    if (outcome->failed) throw std::runtime_error(outcome->text);
    co_return outcome->text;
}

void Worker::Post(std::function<void(const std::stop_token&)> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    _changed.notify_all();
}

size_t Worker::Unfinished() const {
    const std::scoped_lock lock(_mutex);
    return _jobs.size();
}

void Worker::WaitUntilIdle(std::chrono::duration<double> limit) {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, limit, [this] { return _jobs.empty(); });
}

void Worker::Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = _jobs.front();
        lock.unlock();
        job(stop);
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

}  // namespace engine
