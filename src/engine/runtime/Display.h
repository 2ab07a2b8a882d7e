#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/runtime/Window.h"

namespace engine {

class Library;

/// Where frames go: a window, or pictures made without a display. It starts nothing until it is first used.
class Display {
public:
    Display(const Library& library, std::function<void(Painter&)> paint)
        : _library(library), _paint(std::move(paint)) {}

    /// At the screen's size. Starts rasterising all art in the background.
    void OpenWindow(const std::string& title);
    /// Null until `OpenWindow`.
    Window* GetWindow() const { return _onScreen ? _window.get() : nullptr; }

    /// Gives the screen the window's size, if there is a window.
    void FollowWindowSize() const;
    /// Draws into the window, if there is one.
    void Present();
    int CountDrawCalls();
    Bitmap Capture();

private:
    void Open(Window::Kind kind, const std::string& title);
    Graphics& GetGraphics();
    void Record();

    const Library& _library;
    std::function<void(Painter&)> _paint;
    bool _onScreen = false;
    int _framesUnshown = 0;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Graphics> _graphics;  // after the window, whose context it must not outlive
};

}  // namespace engine
