#include "engine/render/backend/ArtWorkers.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {
namespace {

constexpr unsigned kMostWorkers = 4;
/// Workers rest while this much waits to be collected, which bounds the memory and the upload time of a frame.
constexpr std::size_t kMostUncollectedPixels = 1'000'000;

ArtWorkers::Result RunArtJob(const ArtWorkers::Job& job) {
    try {
        Cell cell(Bitmap::FromSvg(job.file, job.size.x, job.size.y), job.wrap);
        if (job.pack) return {job.ticket, std::nullopt, PackedCell(cell), {}};
        return {job.ticket, std::move(cell), std::nullopt, {}};
    } catch (const std::exception& error) {
        return {job.ticket, std::nullopt, std::nullopt, error.what()};
    }
}

}  // namespace

ArtWorkers::~ArtWorkers() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void ArtWorkers::Add(Job job) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
    if (_threads.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers)) {
        _threads.emplace_back(&ArtWorkers::Work, this);
    }
}

void ArtWorkers::Hurry(std::size_t ticket) {
    const std::lock_guard lock(_mutex);
    const auto job = std::ranges::find(_jobs, ticket, &Job::ticket);
    if (job != _jobs.end()) std::rotate(_jobs.begin(), job, job + 1);
}

std::vector<ArtWorkers::Result> ArtWorkers::Collect(bool wait) {
    std::unique_lock lock(_mutex);
    if (wait) _changed.wait(lock, [&] { return !_results.empty(); });
    if (_results.empty()) return {};
    _uncollectedPixels = 0;
    _changed.notify_all();
    return std::exchange(_results, {});
}

void ArtWorkers::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock,
                      [&] { return _stopping || (!_jobs.empty() && _uncollectedPixels < kMostUncollectedPixels); });
        if (_stopping) return;
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();

        lock.unlock();
        Result result = RunArtJob(job);
        lock.lock();

        _results.push_back(std::move(result));
        _uncollectedPixels += static_cast<std::size_t>(job.size.x) * job.size.y;
        _changed.notify_all();
    }
}

}  // namespace engine
