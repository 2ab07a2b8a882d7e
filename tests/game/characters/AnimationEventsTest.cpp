/*
 * Plays a one-second clip whose event at 0.5 calls a method on the clip's own object, and checks
 * that the call switches the object off.
 */
#include "support/EngineTest.h"

namespace game {
namespace {

using AnimationEventsTest = testing_support::EngineTest;

TEST_F(AnimationEventsTest, AClipEventSwitchesItsObjectOffWhateverMarkersItCarries) {
    AddContent("test/vanish", R"({"type": "AnimationClip", "length": 1, "tracks": {}, "events": {"Gone": 0.5}})");
    const engine::GameObject& object = Build(R"({"components": {
        "AnimationEvents": {}, "SettingsButton": {}, "VeskoPlayWeaponInteractionController": {},
        "AnimationPlayer": {"playAtStart": "test/vanish",
                            "events": {"Gone": [{"target": ".", "call": "AnimationEvents.DisableSelf"}]}}}})");
    // The checks at 0.4 and 0.6 seconds enclose the event, so the object must not go off early
    // either.
    Seconds(0.4);
    EXPECT_TRUE(object.IsActive());
    Seconds(0.2);
    EXPECT_FALSE(object.IsActive());
}

}  // namespace
}  // namespace game
