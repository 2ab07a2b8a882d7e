#pragma once

#include <box2d/box2d.h>

#include <optional>

#include "engine/physics2d/Rigidbody2D.h"

namespace engine::box2d {

/// Keeps a `Rigidbody2D`, its transform and its Box2D body in agreement. The Box2D body is made on first use.
class Body final : private TransformObserver {
public:
    static Body& Of(const Rigidbody2D& rigidbody) { return *rigidbody._body; }

    explicit Body(Rigidbody2D& owner) : _owner(owner) {}
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// The Box2D body, up to date with the transform.
    b2Body& Simulated();
    /// Null for a body that has not been needed yet.
    const b2Body* Existing() const { return _body; }
    /// How many ancestors the object has. Parents' transforms must be written before their children's.
    int Depth() const;

    void SetEnabled(bool enabled);
    void ApplyType();
    void ShapeChanged() { _massStale = true; }
    void AddForce(const Vec2& force) { _force += force; }
    void MoveTo(const Vec2& position) { _goalPosition = position; }
    void TurnTo(float radians) { _goalAngle = radians; }

    /// Takes over what was written to the transform, and the mass of a changed shape.
    void Sync();
    void BeforeStep(float length);
    void AfterStep();
    /// Writes the pose that far between the last two steps into the transform.
    void Show(float fraction);

private:
    struct Pose {
        Vec2 position;
        float angle = 0.0f;

        bool operator==(const Pose&) const = default;
    };

    bool OnTransformChanged(const Transform& source) override;
    void Create();
    void Teleport();
    void ApplyMass();
    Pose SimulatedPose() const;

    Rigidbody2D& _owner;
    b2Body* _body = nullptr;
    Pose _previous;
    Pose _shown;
    Quat _flip;  // the part of the transform's rotation that is not about z
    Vec2 _force;
    std::optional<Vec2> _goalPosition;
    std::optional<float> _goalAngle;
    bool _written = false;    // someone moved the transform
    bool _displaced = false;  // a body further up moved it, which must not move this one
    bool _massStale = true;
};

}  // namespace engine::box2d
