/*
 * Plays long stretches of random input in several places and changes scenes 200 times, to catch
 * what only shows after a while: bodies that leave the world, runs that do not repeat, and objects
 * or memory left behind. Logged errors need no check here, because the `EngineTest` base fails a
 * test that leaves any unclaimed.
 */
#include <malloc.h>

#include "engine/async/Routines.h"
#include "engine/async/Tween.h"
#include "engine/base/Arena.h"
#include "engine/content/Dump.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/backend/Bitmap.h"
#include "engine/storage/Preferences.h"
#include "support/PlayTest.h"

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define SANITIZED_HEAP
#endif

namespace engine {
namespace {

struct Place {
    const char* name;
    const char* wayThere;
    Rect world;  // what the walls and the ground enclose, with their own thickness
    int slingshotLevel = 0;
};

constexpr Rect kYard{-30, -10, 60, 36};
constexpr Rect kRange{-150, -40, 300, 240};
const std::array kPlaces{Place{"Sandbox", "press Sandbox", kYard},
                         Place{"Demolition", "press demolition\nwait 0.4\npress PlayEvent", kYard},
                         Place{"Battle", "press Battle", kYard}, Place{"Slingshot", "press Slingshot", kRange, 3},
                         Place{"Boss", "press Slingshot", kRange, 5}};

// googletest builds the parameterized test names from this output, so the names must be unique and
// consist of letters, digits and underscores.
void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

class MonkeyTest : public testing_support::PlayTest, public testing::WithParamInterface<Place> {
protected:
    void GoThere() {
        // Stored before `Boot`, which ends the running engine and begins another on the same data
        // folder.
        Preferences::SetInt("CurrentRazirEvidadiLevel", GetParam().slingshotLevel);
        Boot();
        Play(GetParam().wayThere);
    }

    /// A position that is not finite is outside too.
    static void ExpectEveryBodyInTheWorld() {
        Scene::Visit(Inactive::Skip, [](const GameObject& object) {
            if (object.GetComponent<Rigidbody>() == nullptr && object.GetComponent<Rigidbody2D>() == nullptr) return;
            const Vec3 position = object.GetTransform().Position();
            EXPECT_TRUE(GetParam().world.Contains(XY(position)) && std::abs(position.z) < 0.5f)
                << object.Path() << " is at " << WriteValue(position).ToText();
        });
    }
};

TEST_P(MonkeyTest, LogsNoErrorAndLosesNothing) {
    GoThere();
    const std::string scene = Scene::Name();
    for (int round = 0; round < 8; ++round) {
        Play("monkey 15");
        // The bounds belong to one place, so the test stops if the input led to another scene.
        ASSERT_EQ(Scene::Name(), scene);
        ExpectEveryBodyInTheWorld();
    }
}

TEST_P(MonkeyTest, TheSameSeedGivesTheSameDumpWhetherOrNotItIsDrawn) {
    const auto run = [this](uint32_t seed, bool drawn) {
        // `Boot` builds the engine from `_options`, so the seed must be set before `GoThere`.
        _options.seed = seed;
        GoThere();
        Play("monkey 10");
        // Drawing halfway lets the second half reveal any effect it has on the simulation.
        if (drawn) _engine->Capture();
        Play("monkey 10");
        return std::hash<std::string>()(DumpObjects().ToText());
    };
    const size_t first = run(5, false);
    EXPECT_EQ(run(5, true), first);
    // If another seed gave the same dump, the equality above would prove nothing.
    EXPECT_NE(run(6, false), first);
}

INSTANTIATE_TEST_SUITE_P(Modes, MonkeyTest, testing::ValuesIn(kPlaces), testing::PrintToStringParamName());

using EnduranceTest = testing_support::PlayTest;

size_t HeapBytes() {
#ifdef SANITIZED_HEAP
    // A sanitizer replaces malloc, so glibc's own statistics would miss its allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + Arena::BytesInUse();
#endif
}

TEST_F(EnduranceTest, TwoHundredSceneChangesLeaveNothingBehind) {
    constexpr int kChangesInARound = 8;
    const auto round = [this] {
        PlayFile("endurance/round.play");
        size_t objects = 0;
        Scene::Visit(Inactive::Include, [&](const GameObject& /*object*/) { ++objects; });
        return std::array{objects, ListenerCount::Total(), Routines::Get().Count(), Tweens::Get().Count()};
    };
    round();  // tables and buffers grow to their working size
    const auto counts = round();
    const size_t heap = HeapBytes();

    // Makes 25 rounds of 8 changes; the constant must match the scene changes in round.play. The
    // four counts must agree after every round, while the heap may grow by less than 256 KiB in
    // all, about 1.3 KB for each change.
    for (int changes = 0; changes < 200; changes += kChangesInARound) ASSERT_EQ(round(), counts);
    EXPECT_LT(HeapBytes(), heap + 256 * 1024);
}

}  // namespace
}  // namespace engine
