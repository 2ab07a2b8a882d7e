/*
 * Applies one random uniform scale and one random turn about the z axis as the object awakes, each
 * read from its own curve.
 */
#include "game/entities/looks/RandomTransformations.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"

namespace game {

void RandomTransformations::Describe(Fields<RandomTransformations>& fields) {
    fields.Setting("acScale", &RandomTransformations::_acScale, Range::Above(0));
    fields.Setting("acRotationZ", &RandomTransformations::_acRotationZ);
}

void RandomTransformations::Awake() {
    Transform& transform = GetTransform();
    const float scale = _acScale.Evaluate(Random::Value());
    transform.SetLocalScale({scale, scale, 1.0f});
    // The turn is added to the rotation the object already has: a curve value of 0.25 adds 90
    // degrees.
    transform.SetEulerAngles(transform.EulerAngles() + kForward * _acRotationZ.Evaluate(Random::Value()) * 360.0f);
}

}  // namespace game
