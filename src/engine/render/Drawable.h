#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/render/Affine.h"
#include "engine/render/Sortable.h"

namespace engine {

class Painter;

/// A rim around a picture's silhouette.
struct Outline {
    Color color;
    float width = 0.0f;  // 1 is the usual width

    bool operator==(const Outline&) const = default;
};

/// Anything that shows in the world while it is enabled.
class Drawable : public Sortable {
public:
    /// `view` maps the world's plane to the screen. May be called several times in a frame.
    virtual void Draw(Painter& painter, const Affine& view) const = 0;
    virtual std::optional<Outline> GetOutline() const { return std::nullopt; }
    /// False for what keeps its own place in the order whatever it is attached to.
    virtual bool JoinsSortingGroups() const { return true; }
};

}  // namespace engine
