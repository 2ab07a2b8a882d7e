#pragma once

#include <memory>

#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace box2d {
class Link;
}

/// Ties the 2D body on its object to another, or to the world if none is set. It rests while either body is inactive
/// or gone. It remembers the pose that it was first connected in, also while it is switched off.
class Joint2D : public Component {
public:
    static void Describe(Fields<Joint2D>& fields);

    ~Joint2D() override;

    Rigidbody2D* ConnectedBody() const { return _connectedBody.Get(); }

    /// What the joint exerted on its own body in the last step.
    Vec2 CurrentForce() const;

protected:
    Joint2D();

    /// Adds the constraints that make up this kind of joint.
    virtual void Constrain(box2d::Link& link) const = 0;
    void RulesChanged();

private:
    friend class box2d::Link;

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody2D> _connectedBody;
    Vec2 _anchor;  // in the object's own space
    std::unique_ptr<box2d::Link> _link;
};

}  // namespace engine
