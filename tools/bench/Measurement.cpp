/*
 * Boots a game in this process, runs a workload's setup untimed and then steps a fixed number of
 * frames, reading the clock around each. Physics time is the difference between two readings taken
 * around that loop, and the figures are rounded into one JSON object. Since peak memory belongs to
 * the whole process, a second measurement in the same process would carry over the first one's
 * peak.
 */
#include "bench/Measurement.h"

#include <sys/resource.h>

#include <ctime>
#include <numeric>

#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/backend/Bitmap.h"
#include "game/app/GameContent.h"

namespace bench {
namespace {

using namespace engine;

// Counts the processor time of the calling thread alone, so sleeping and work on other threads
// stay out of the figure.
double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double PhysicsMilliseconds() {
    return (Physics3D::SecondsInBullet() + Physics2D::SecondsInBox2D()) * 1e3;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

}  // namespace

Json Measure(const Workload& workload, const game::GameOptions& options, double seconds,
             const std::filesystem::path& shots) {
    constexpr int kCountDrawCallsEvery = 30;
    const auto content = game::LoadContent(options.contentFolder);
    Engine engine(*content, options.engine);
    playtest::Playtester player(engine);
    player.Boot();
    workload.setUp(player);

    // Ten seconds give 600 frames; a span shorter than half a frame still gives one, so the mean
    // never divides by zero.
    std::vector<double> frames(std::max(std::lround(seconds / playtest::Playtester::kFrame), 1L));
    int drawCalls = 0;
    const double physicsBefore = PhysicsMilliseconds();
    for (int frame = 0; frame < std::ssize(frames); ++frame) {
        const double start = CpuMilliseconds();
        if (workload.act) workload.act(engine, frame);
        engine.Frame(playtest::Playtester::kFrame);
        frames[frame] = CpuMilliseconds() - start;
        // Counted after the frame's time is stored, so the count does not add to it.
        if (frame % kCountDrawCallsEvery == 0) drawCalls = std::max(drawCalls, engine.CountDrawCalls());
    }
    const double physics = PhysicsMilliseconds() - physicsBefore;
    engine.Capture();  // the graphics driver and the art count toward the memory
    if (!shots.empty()) engine.SaveShot(shots / (workload.name + ".png"));

    std::ranges::sort(frames);
    const auto count = static_cast<double>(frames.size());
    Json result = Json::Object();
    result.Set("frame_ms", Rounded(std::reduce(frames.begin(), frames.end()) / count));
    // With 600 sorted frames this is index 594, which leaves five frames that were as slow or
    // slower.
    result.Set("p99_ms", Rounded(frames[frames.size() * 99 / 100]));
    result.Set("physics_ms", Rounded(physics / count));
    result.Set("draw_calls", drawCalls);
    result.Set("peak_mb", std::round(PeakMegabytes()));
    return result;
}

}  // namespace bench
