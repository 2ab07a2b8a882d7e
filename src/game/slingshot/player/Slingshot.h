#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"
#include "game/core/Prelude.h"

namespace game {

/// Draws the slingshot's rubber strips, from the fork to whatever is being pulled.
class Slingshot : public Component {
public:
    static void Describe(Fields<Slingshot>& fields);

    void SetTarget(Transform* target) { _target = target; }
    /// Puts the strips' free ends there.
    void SetStrip(const Vec3& position);
    void ResetStrip();
    void ResetSlingshot() { ResetStrip(); }

private:
    void OnValidate() override;
    void Start() override;
    void Update() override;

    std::vector<Ref<LineRenderer>> _lineRenderers;  // in world space
    std::vector<Ref<Transform>> _stripPositions;    // their fixed ends
    Ref<Transform> _center;
    Ref<Transform> _pouch;  // optional; sits on the free ends and faces the centre
    Ref<Transform> _target;
};

}  // namespace game
