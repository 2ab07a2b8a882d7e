/*
 * Checks how the balance modes turn a leaning torso upright, spin it or leave it alone. The
 * fixture builds one module with its torso, and the tests switch modes, let time pass and measure
 * tilt or spin.
 */
#include "game/ragdoll3d/PhysicsModule.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class PhysicsModuleTest : public testing_support::EngineTest {
protected:
    /// A weightless torso that leans by 40 degrees.
    static PhysicsModule& Balance(const std::string& mode) {
        return Build(R"({"components": {"PhysicsModule": {"balanceMode": ")" + mode + R"(", "characterTorso": "Torso",
                "uprightTorque": 20, "uprightTorqueFunction": 1, "manualTorque": 2, "customTorsoAngularDrag": 0,
                "stabilizerJointDrive": {"positionSpring": 200, "positionDamper": 20, "maximumForce": 1000}}},
            "children": {"Torso": {"rotation": 40, "components": {
                "Rigidbody": {"gravityScale": 0, "angularDrag": 4, "maxAngularVelocity": 40}, "BoxCollider": {}}}}})")
            .RequireComponent<PhysicsModule>();
    }

    static Rigidbody& Torso() { return Find("Torso").RequireComponent<Rigidbody>(); }
    // This angle has no sign, so a torso that swings past upright reads as a positive tilt too.
    static float Tilt() { return Angle(Torso().Rotation() * kUp, kUp); }
};

TEST_F(PhysicsModuleTest, TheBalancingModesRightTheTorso) {
    // `NONE` is the control: without gravity or balancing nothing turns the torso, so it must keep
    // its 40 degrees.
    for (const auto& [mode, tilt] : {std::pair{"UPRIGHT_TORQUE", 0.0f}, std::pair{"STABILIZER_JOINT", 0.0f},
                                     std::pair{"FREEZE_ROTATIONS", 0.0f}, std::pair{"NONE", 40.0f}}) {
        // The torso is found by name, so the one from the previous mode has to go first.
        Restart();
        Balance(mode);
        Seconds(3);
        EXPECT_NEAR(Tilt(), tilt, 2.0f) << mode;
    }
}

TEST_F(PhysicsModuleTest, ManualTorqueSpinsTheTorsoUpToItsLimit) {
    PhysicsModule& module = Balance("FREEZE_ROTATIONS");
    module.SetBalanceMode(BALANCE_MODE::MANUAL_TORQUE);
    module.ManualTorqueInput({1, 0});
    Torso().SetAngularDrag(0.0f);
    Seconds(3);
    // The body itself would allow a speed of 40, so the much lower value comes from the module's
    // own limit.
    EXPECT_NEAR(Torso().AngularVelocity().z, 5.1f, 0.3f);
}

TEST_F(PhysicsModuleTest, EnablingAgainReplacesTheStabilizer) {
    PhysicsModule& module = Balance("STABILIZER_JOINT");
    module.SetEnabled(false);
    module.SetEnabled(true);
    module.SetBalanceMode(BALANCE_MODE::NONE);
    Seconds(1);
    EXPECT_EQ(FindAll("Stabilizer").size(), 1U);
    // A stabilizer left over from before the restart would still pull the torso upright, so an
    // unchanged tilt shows that none is attached.
    EXPECT_NEAR(Tilt(), 40.0f, 0.5f);
}

}  // namespace
}  // namespace game
