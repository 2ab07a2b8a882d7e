#pragma once

#include "engine/base/Math.h"
#include "engine/base/System.h"

namespace engine {

/// The drawing surface, in pixels from its bottom left corner.
class Screen : public System<Screen> {
public:
    Screen(int width, int height) { Resize(width, height); }

    static int Width() { return Get()._width; }
    static int Height() { return Get()._height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Size().x / Size().y; }

    /// The part that no notch or rounded corner covers.
    static Rect SafeArea() { return Get()._safeArea; }
    void SetSafeArea(const Rect& area) { _safeArea = area; }

    void Resize(int width, int height) {
        _width = std::max(width, 1);
        _height = std::max(height, 1);
        _safeArea = {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
    }

private:
    int _width = 1;
    int _height = 1;
    Rect _safeArea;
};

}  // namespace engine
