/*
 * Paces the engine against the steady clock: each round sleeps, measures the time since the last
 * round, polls the devices and runs one frame. It also finds the user's data folder and opens
 * links.
 */
#include "engine/runtime/WindowLoop.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/Log.h"
#include "engine/input/DeviceInput.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Window.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

Clock::duration ShortestFrame(const Window& window) {
    constexpr int kDefaultRate = 60;
    constexpr int kMinimizedRate = 10;
    // Slightly short, so that a display of the same rate sets the pace instead of beating against this one.
    constexpr double kShare = 0.97;
    // A target of zero or less means the default rate.
    const int target = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultRate;
    // At 60 frames a second this gives 0.97 / 60, about 16.2 ms instead of 16.7; minimized, it is
    // 97 ms whatever the target.
    return std::chrono::duration_cast<Clock::duration>(
        Seconds(kShare / (window.IsMinimized() ? kMinimizedRate : target)));
}

}  // namespace

void RunInWindow(Engine& engine, const std::string& title) {
    const Window& window = engine.OpenWindow(title);
    DeviceInput devices;
    for (Clock::time_point previous = Clock::now();;) {
        // Returns at once when the last frame took longer than this.
        std::this_thread::sleep_until(previous + ShortestFrame(window));
        const Clock::time_point now = Clock::now();
        const double delta = Seconds(now - std::exchange(previous, now)).count();
        // Polled before the frame, so that the frame sees the newest input.
        if (!devices.Poll(Vec2(window.Size()), Time::RealNow() + delta)) return;
        engine.Frame(delta);
    }
}

std::filesystem::path UserDataFolder(const std::string& program) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset.
    if (data != nullptr && *data != '\0') return std::filesystem::path(data) / program;
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / program;
}

void OpenUrlInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The link cannot be opened: {}", SDL_GetError());
}

}  // namespace engine
