#pragma once

#include "engine/content/Template.h"
#include "game/health/Health.h"

namespace game {

/// Leaves broken pieces in the place of a dying prop. They move as it did, and vanish after a while.
class DestructibleObject : public Component {
public:
    static void Describe(Fields<DestructibleObject>& fields);

private:
    static constexpr float kDebrisLifetime = 10.0f;

    void OnValidate() override;
    void Awake() override { RequireComponent<Health>().OnDeathEvent.Add(this, &DestructibleObject::Break); }

    void Break();

    template <class Body>
    void HandOverMotion(const GameObject& pieces) const;

    bool _is2D = false;
    TemplateOf<> _parts;
};

}  // namespace game
