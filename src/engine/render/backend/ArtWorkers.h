#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/backend/Cell.h"

namespace engine {

/// Rasterises SVG pictures on a few threads, which start with the first job. A job's time is bounded by the checks that
/// every picture passed at start.
class ArtWorkers {
public:
    struct Job {
        std::size_t ticket = 0;                  // the caller's name for the job
        std::shared_ptr<const std::string> svg;  // the whole file
        glm::ivec2 size{0};
        bool wrap = false;
    };

    /// Holds a cell or an error.
    struct Result {
        std::size_t ticket = 0;
        std::optional<Cell> cell;
        std::string error;
    };

    ~ArtWorkers();

    void Add(Job job);
    /// Moves a job that has not begun to the head of the queue.
    void Hurry(std::size_t ticket);
    /// The jobs finished since the last call. Waits until there is at least one, or until `until`.
    std::vector<Result> Collect(std::chrono::steady_clock::time_point until = {});

private:
    void Work();
    bool MayStartJob() const;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::vector<Result> _results;
    int _pixelsInWork = 0;
    int _uncollectedPixels = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
