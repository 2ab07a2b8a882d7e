#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// Something of the interface that is drawn. Parents are drawn before their children, siblings in their order.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Whether its rectangle catches touches.
    bool IsRaycastTarget() const { return _raycastTarget; }

    /// `opacity` multiplies the alpha of everything drawn.
    virtual void Draw(Painter& painter, const Rect& area, float opacity) const = 0;

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

    Color Tint(float opacity) const { return _color.WithAlpha(_color.a * opacity); }

private:
    Color _color = kWhite;
    bool _raycastTarget;
};

}  // namespace engine
