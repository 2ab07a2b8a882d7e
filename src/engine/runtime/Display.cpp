/*
 * Records frames through a painter callback and sends them to a window or to a bitmap. The window
 * and the graphics are made on demand, and Open replaces both together.
 */
#include "engine/runtime/Display.h"

#include "engine/content/Library.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

/// An unchanged picture is still shown now and then, since the window may have been uncovered.
constexpr int kMostFramesUnshown = 10;

}  // namespace

void Display::OpenWindow(const std::string& title) {
    Open(Window::Kind::OnScreen, title);
    FollowWindowSize();
    GetGraphics().Preload();
}

void Display::FollowWindowSize() const {
    if (!_onScreen) return;
    const glm::ivec2 size = _window->DrawableSize();
    if (size != glm::ivec2(Screen::Size())) Screen::Get().Resize(size.x, size.y);
}

void Display::Present() {
    if (!_onScreen || _window->IsMinimized()) return;
    Record();
    // Nine frames in a row that Submit returns false for are skipped; the tenth is shown anyway.
    if (!_graphics->Submit() && ++_framesUnshown < kMostFramesUnshown) return;
    _framesUnshown = 0;
    _graphics->CopyToBackBuffer(_window->CopiesBackBuffer(_graphics->IsSoftware()));
    _window->Present();
}

int Display::CountDrawCalls() {
    Record();
    return _graphics->DrawCalls();
}

Bitmap Display::Capture() {
    // A window on screen is never replaced here; an offscreen one is, once the screen's size
    // differs from its own.
    const bool fits = _window && (_onScreen || _window->Size() == glm::ivec2(Screen::Size()));
    if (!fits) Open(Window::Kind::Offscreen, {});
    Record();
    _graphics->Submit();
    return _graphics->ReadPixels();
}

void Display::Open(Window::Kind kind, const std::string& title) {
    // Graphics go first, as they must not outlive the window. `_onScreen` stays false if making
    // the window throws.
    _graphics.reset();
    _window.reset();
    _onScreen = false;
    _window = std::make_unique<Window>(kind, title, Screen::Size());
    _onScreen = kind == Window::Kind::OnScreen;
}

Graphics& Display::GetGraphics() {
    if (!_graphics) _graphics = std::make_unique<Graphics>(_library.All<Sprite>());
    return *_graphics;
}

void Display::Record() {
    GetGraphics().Record(Screen::Size(), _paint);
}

}  // namespace engine
