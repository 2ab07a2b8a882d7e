/*
 * Plays clips on a small rig, an Arm turned 10 degrees at rest with a Hand below it, and checks
 * the poses, fades and events that come out. Clips are written as JSON settings, registered as
 * content and handed to the one player of the fixture. Simulated time then moves playback on, and
 * the tests read bone transforms, the returned state or the marks that listeners left in a shared
 * string.
 */
#include "engine/animation/AnimationPlayer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AnimationPlayerTest : public testing_support::EngineTest {
protected:
    // The counter gives every clip an id of its own, so clips from different tests or loop passes
    // cannot collide. A faulty clip throws from here.
    static const AnimationClip* Clip(const std::string& settings) {
        static int count = 0;
        const std::string id = "test/clip" + std::to_string(count++);
        AddContent(id, R"({"type": "AnimationClip", )" + settings + "}");
        return &ShippedContent().Get<AnimationClip>(id);
    }

    // Measured from 0 as a signed difference, so a bone slightly below zero reads as -1 and not as
    // 359, and tolerances work across the wrap.
    static float AngleOf(const std::string& bone) {
        return DeltaAngle(0.0f, Find(bone).GetTransform().LocalEulerAngles().z);
    }

    void Record(Event<>& event, const std::string& mark) {
        event.Add(&_player, [this, mark] { _heard += mark; });
    }

    AnimationPlayer& _player = Build(R"({
        "components": {"AnimationPlayer": {
            "events": {"Hide": [{"target": "#Hand", "call": "GameObject.SetActive", "args": [false]}]}}},
        "children": {"Arm": {"position": [0, 1], "rotation": 10, "children": {"Hand": {}}}}})")
                                   .RequireComponent<AnimationPlayer>();
    std::string _heard;
};

// Key times are fractions of the length and values are added to the rest pose. One second of two
// is 0.5, halfway to the key at 1: 10 + 40 = 50 degrees, and (0, 1) + (1, 2) = (1, 3).
TEST_F(AnimationPlayerTest, PosesBonesRelativeToRestAndHoldsTheLastPose) {
    const AnimationState* state = _player.Play(Clip(R"("length": 2, "tracks": {
        "Arm": {"rotation": [[0, 0], [1, 80]], "position": [[0, 0, 0], [1, 2, 4]], "scale": [2, 3]}})"));
    Seconds(1);
    const Transform& arm = Find("Arm").GetTransform();
    EXPECT_NEAR(AngleOf("Arm"), 50.0f, 0.1f);
    EXPECT_TRUE(testing_support::Near(arm.LocalPosition(), {1, 3, 0}, 0.01f));
    EXPECT_EQ(arm.LocalScale(), Vec3(2, 3, 1));

    Seconds(2);
    EXPECT_EQ(state->NormalizedTime(), 1.0f);
    EXPECT_NEAR(AngleOf("Arm"), 90.0f, 0.01f);
}

// The way back from 30 at 0.7 to 0 at 0.2 crosses the end of the round.
TEST_F(AnimationPlayerTest, ALoopRunsSmoothlyRoundToItsFirstKeyWithoutOvershoot) {
    const AnimationClip* clip = Clip(R"("loop": true, "tracks": {"Hand": [[0.2, 0], [0.5, 28], [0.7, 30]]})");
    _player.Play(clip);
    Frames();
    for (int frame = 0; frame < 120; ++frame) {
        const float before = AngleOf("Hand");
        // Asking again for the looping clip that is already playing must not restart it, or the
        // normalized time could not pass 2 below.
        _player.Play(clip);
        Frames();
        EXPECT_NEAR(AngleOf("Hand"), before, 2.5f);
        EXPECT_NEAR(AngleOf("Hand"), 15.0f, 15.01f);
    }
    EXPECT_GT(_player.CurrentState()->NormalizedTime(), 2.0f);
}

TEST_F(AnimationPlayerTest, CrossFadesAndAtSpeedZeroStillWritesTheWholePose) {
    // There is nothing to fade from yet, so the first clip has full weight at once in spite of its
    // fade time.
    const AnimationState* first = _player.Play(Clip(R"("tracks": {"Arm": 40})"), 1.0f);
    EXPECT_EQ(first->Weight(), 1.0f);
    const AnimationState* second = _player.Play(Clip(R"("tracks": {})"), 1.0f);
    Seconds(0.25);

    _player.SetSpeed(0.0f);
    Find("Arm").GetTransform().SetLocalEulerAngles({0, 0, 170});
    Find("Hand").GetTransform().SetLocalEulerAngles({0, 0, 170});
    Seconds(1);
    EXPECT_NEAR(second->Weight(), 0.25f, 0.001f);
    // The fade stands at a quarter: 0.75 * (10 + 40) + 0.25 * 10 = 40. The Hand has no track in
    // either clip and is still put back to rest.
    EXPECT_NEAR(AngleOf("Arm"), 40.0f, 0.1f);
    EXPECT_EQ(AngleOf("Hand"), 0.0f);

    _player.SetSpeed(1.0f);
    Seconds(1);
    EXPECT_FALSE(first->IsPlaying());
}

TEST_F(AnimationPlayerTest, RaisesEachEventOnceARoundInOrder) {
    // The looping clip gets through 2.4 rounds, so its third one ends after the events at 0 and
    // 0.2. The listeners are added after Play and still hear the event at 0.
    for (const auto& [loop, expected] : {std::pair{"false", "abbc."}, std::pair{"true", "abbc.abbc.ab"}}) {
        _heard.clear();
        AnimationState& state = *_player.Play(
            Clip(R"("events": {"C": 1, "B": [0.2, 0.7], "A": 0, "Hide": 0.5}, "loop": )" + std::string(loop)));
        Record(state.On("A"), "a");
        Record(state.On("B"), "b");
        Record(state.On("C"), "c");
        Record(state.OnEnd, ".");
        Seconds(2.4);
        EXPECT_EQ(_heard, expected);
    }
    EXPECT_FALSE(Find("Hand").IsActive());
}

TEST_F(AnimationPlayerTest, AClipThatGivesWayFallsSilentAndOneReplayedStartsAfresh) {
    const AnimationClip* clip = Clip(R"("events": {"A": 0.5, "Hide": 0.5})");
    const AnimationClip* other = Clip(R"("loop": true)");
    Record(_player.Play(clip)->OnEnd, "stale");
    Seconds(0.25);
    AnimationState& state = *_player.Play(clip);
    EXPECT_EQ(state.NormalizedTime(), 0.0f);
    EXPECT_FALSE(state.OnEnd.HasListeners());

    Record(state.On("A"), "a");
    // The two-second fade is unfinished after 1.5 seconds, and the outgoing clip would have passed
    // its events at 0.5 by then.
    _player.Play(other, 2.0f);
    Seconds(1.5);
    EXPECT_EQ(_heard, "");
    EXPECT_TRUE(Find("Hand").IsActive());
}

TEST_F(AnimationPlayerTest, RefusesFaultyClips) {
    for (const char* settings : {R"("length": 0)", R"("tracks": {"Arm": [[0.5, 0], [0.5, 1]]})",
                                 R"("tracks": {"Arm": {"spin": 1}})", R"("events": {"Late": 1.5})"}) {
        EXPECT_THROW(Clip(settings), ContentError) << settings;
    }
}

}  // namespace
}  // namespace engine
