/*
 * Gives each body of a split animal the trunk's velocity plus a random kick up and sideways, and a
 * random spin either way.
 */
#include "game/characters/animals/PartScatter.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics3d/Rigidbody.h"

namespace game {

void PartScatter::Describe(Fields<PartScatter>& fields) {
    fields.Setting("speed", &PartScatter::_speed, Range::AtLeast(0.0));
    fields.Setting("maxSpin", &PartScatter::_maxSpin, Range::AtLeast(0.0));
    fields.Operation("Scatter", &PartScatter::Scatter);
}

void PartScatter::OnValidate() {
    if (GetComponent<Rigidbody>() == nullptr) throw ContentError("PartScatter needs the animal's Rigidbody beside it");
}

void PartScatter::Scatter() {
    const auto& trunk = RequireComponent<Rigidbody>();
    const Vec3 center = trunk.WorldCenterOfMass();
    // Copied before the loop, which also overwrites the trunk's own velocity.
    const Vec3 carried = trunk.Velocity();
    for (Rigidbody* piece : GetComponentsInChildren<Rigidbody>()) {
        const Vec3 away = Normalized(piece->WorldCenterOfMass() - center);
        // With `carried` (1, 0, 0), `away.x` 0.6 and a roll of 3, the piece leaves at (2.8, 3, 0).
        piece->SetVelocity(carried + Vec3(away.x, 1.0f, 0.0f) * Random::Range(_speed));
        piece->SetAngularVelocity(kForward * Random::Range(-_maxSpin, _maxSpin));
    }
}

}  // namespace game
