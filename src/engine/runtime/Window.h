#pragma once

#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace engine {

/// A surface with a current OpenGL ES 3 context: a resizable window, or a hidden one that needs no display.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws, with a message for the player, when there is no display or no such context.
    Window(Kind kind, const std::string& title, glm::ivec2 size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, which on a dense display are finer than the units that mouse events use.
    glm::ivec2 DrawableSize() const;
    /// In the units of mouse events.
    glm::ivec2 Size() const;
    bool IsMinimized() const;
    /// Shows what was drawn; waits for the display's refresh where the driver can.
    void Present();
    /// X11 shows a software driver's back buffer by copying it to the window, so it still holds the last picture.
    bool CopiesBackBuffer(bool softwareDriver) const;

private:
    [[noreturn]] void Fail(const std::string& message);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
