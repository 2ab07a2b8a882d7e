/*
 * Sets up a world without gravity for combat tests and reads back what a hit did, as lost health
 * or velocity. The constructor registers the test components first, since the JSON given to
 * `Target` can name them.
 */
#include "support/CombatTest.h"

namespace testing_support {

CombatTest::CombatTest() : _particles(ShippedContent().Get<game::ProjectParticlesConfiguration>("config/particles")) {
    Register<NotingPart, PlainLimb, VeskoLimb>();
    engine::Physics3D::SetGravity({});
}

engine::GameObject& CombatTest::Spawned(engine::GameObject& object) {
    object.RequireComponent<game::SpawnableEntity>().Init({.particleManager = &_particles}, {.overrideCanFit = true});
    return object;
}

engine::GameObject& CombatTest::Target(const engine::Vec2& position, const std::string& components) {
    // A comma precedes `components`, so it must hold at least one member for the JSON to be well
    // formed.
    return Build(R"({"components": {"Rigidbody": {"mass": 10}, "BoxCollider": {}, )" + components + "}}",
                 {engine::WithZ(position)});
}

float CombatTest::Lost(const engine::GameObject& object) {
    return 100.0f - object.RequireComponent<game::HealthBase>().CurrentHealth();
}

engine::Vec3 CombatTest::VelocityOf(const engine::GameObject& object) {
    return object.RequireComponent<engine::Rigidbody>().Velocity();
}

}  // namespace testing_support
