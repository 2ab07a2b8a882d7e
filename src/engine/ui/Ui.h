#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/System.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiArea.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class Painter;

/// A button that a finger could click now.
struct ReachableButton {
    Ref<Button> button;
    std::string name;
    std::string text;  // of its first label, if it has one
    Rect screenRect;
    Vec2 point;  // in screen pixels: a place where nothing covers it
};

/// Lays out and draws the canvases, and knows what lies under a finger.
class Ui : public System<Ui> {
public:
    /// The frontmost object that catches a touch at that screen pixel, or null.
    static GameObject* Raycast(const Vec2& screenPoint);

    /// Back to front.
    static std::vector<ReachableButton> ReachableButtons();

    // What the frame loop drives the interface with.
    void DispatchPointers() { _pointers.Dispatch(); }
    /// One pass over the active objects that allocates nothing; text is set only when it or its rectangle changes.
    void UpdateLayout();
    void Draw(Painter& painter) const;

private:
    friend class Canvas;

    /// What an object hands down to its children.
    struct Context {
        UiArea area;
        std::optional<Rect> clip;  // in screen pixels
        float opacity = 1.0f;
    };

    struct PlacedGraphic {
        Ref<Graphic> graphic;
        Context context;
    };

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);
    void Place(const GameObject& object, Context context);

    std::vector<Ref<Canvas>> _canvases;    // back to front
    std::vector<PlacedGraphic> _graphics;  // back to front, as of the last layout
    PointerRouter _pointers;
};

}  // namespace engine
