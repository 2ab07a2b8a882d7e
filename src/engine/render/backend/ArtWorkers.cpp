/*
 * Runs a queue of SVG rasterising jobs on worker threads and keeps the results until they are
 * collected. Add queues a job and may start a thread; each thread loops in Work, takes the front
 * job when MayStartJob allows it, and draws with the lock released. One mutex guards the queue,
 * the results and the pixel counts, and one condition variable wakes both workers and collector.
 * Collect empties the results, which lets resting workers go on.
 */
#include "engine/render/backend/ArtWorkers.h"

#include <algorithm>
#include <exception>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr unsigned kMostWorkers = 4;
/// Workers rest while this much waits to be collected, which bounds the upload time of a frame.
constexpr int kMostUncollectedPixels = 400'000;
/// Bounds the memory that rasterising takes: big pictures are done one at a time.
constexpr int kMostPixelsInWork = 2'500'000;

int PixelsOf(const ArtWorkers::Job& job) {
    return job.size.x * job.size.y;
}

/// glibc would otherwise learn to keep the big scratch pictures for reuse, tens of megabytes on each thread.
void ReturnBigBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

ArtWorkers::Result RunArtJob(const ArtWorkers::Job& job) {
    // An exception leaving a thread's function would end the program, so the error travels back as
    // text in the result.
    try {
        return {job.ticket, Cell(Bitmap::FromSvg(*job.svg, job.size.x, job.size.y), job.wrap), {}};
    } catch (const std::exception& error) {
        return {job.ticket, std::nullopt, error.what()};
    }
}

}  // namespace

ArtWorkers::~ArtWorkers() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // Jobs still queued are dropped, but one being drawn is finished before its thread joins.
    for (std::thread& thread : _threads) thread.join();
}

void ArtWorkers::Add(Job job) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    // Wakes everyone, because a single wake-up could reach a waiting collector instead of a
    // worker.
    _changed.notify_all();
    if (_threads.empty()) ReturnBigBlocksToTheSystem();
    // Starts at most one thread for each job, up to half the hardware threads: 8 allow 4, and an
    // unknown count of 0 still allows 1. The mutex does not cover the thread list, so calls to Add
    // must not overlap.
    if (_threads.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers)) {
        _threads.emplace_back(&ArtWorkers::Work, this);
    }
}

void ArtWorkers::Hurry(std::size_t ticket) {
    const std::lock_guard lock(_mutex);
    const auto job = std::ranges::find(_jobs, ticket, &Job::ticket);
    // The other jobs keep their order: hurrying 3 in 1, 2, 3, 4 gives 3, 1, 2, 4.
    if (job != _jobs.end()) std::rotate(_jobs.begin(), job, job + 1);
}

std::vector<ArtWorkers::Result> ArtWorkers::Collect(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(_mutex);
    // A time already past makes this a mere look at what is ready.
    _changed.wait_until(lock, until, [&] { return !_results.empty(); });
    if (_results.empty()) return {};
    _uncollectedPixels = 0;
    _changed.notify_all();
    return std::exchange(_results, {});
}

void ArtWorkers::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [&] { return _stopping || MayStartJob(); });
        if (_stopping) return;
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _pixelsInWork += PixelsOf(job);

        lock.unlock();
        Result result = RunArtJob(job);
        lock.lock();

        _results.push_back(std::move(result));
        _pixelsInWork -= PixelsOf(job);
        _uncollectedPixels += PixelsOf(job);
        _changed.notify_all();
    }
}

bool ArtWorkers::MayStartJob() const {
    if (_jobs.empty() || _uncollectedPixels >= kMostUncollectedPixels) return false;
    // A job above the limit may start when nothing else is in work; otherwise it would wait for
    // ever.
    return _pixelsInWork == 0 || _pixelsInWork + PixelsOf(_jobs.front()) <= kMostPixelsInWork;
}

}  // namespace engine
