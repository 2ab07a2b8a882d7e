#include "engine/runtime/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestWindow(480, 320);

/// A software rasteriser wakes one thread per core for every frame, which for the few pixels that change in a frame
/// of this game costs more than it saves. A count the user has set is kept.
void LimitSoftwareRasteriserThreads() {
    constexpr const char* kThreads = "4";
    setenv("LP_NUM_THREADS", kThreads, 0);
}

/// Without a display SDL quietly falls back to a driver that shows nothing; that counts only when it was asked for.
bool FellBackToBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Window(Kind kind, const std::string& title, glm::ivec2 size) {
    const bool onScreen = kind == Kind::OnScreen;
    LimitSoftwareRasteriserThreads();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, onScreen ? nullptr : "offscreen",
                            onScreen ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    if (!onScreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(fmt::format("No display to open a window on: {}", SDL_GetError()));
    if (onScreen && FellBackToBlindDriver()) Fail("No display to open a window on: is DISPLAY or WAYLAND_DISPLAY set?");

    RequestGles3();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!_window) Fail(fmt::format("Cannot open a window: {}", SDL_GetError()));
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));

    if (onScreen) {
        SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() {
    Close();
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

bool Window::CopiesBackBuffer(bool softwareDriver) const {
    return softwareDriver && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

void Window::Fail(const std::string& message) {
    Close();
    throw std::runtime_error(message);
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine

#ifdef __has_feature
#if __has_feature(address_sanitizer)
// The graphics driver is unloaded with the window, and its caches would then pass for leaks. Under the leak checker
// libraries therefore stay loaded.
extern "C" int dlclose(void* /*library*/) noexcept {  // NOLINT(readability-identifier-naming)
    return 0;
}
#endif
#endif
