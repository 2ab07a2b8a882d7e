/*
 * Runs small scenes frame by frame and checks the order of callbacks, destruction, scene loads,
 * transforms and time. Most tests attach a Diary, which appends a word to a shared log at each
 * callback and may then run a hook that destroys, loads or throws in the middle of it. The log is
 * then compared as one string, so order and count are checked together.
 */
#include "engine/async/Routines.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing_support::EngineTest;
using testing_support::Near;

/// Writes down its life and runs a hook at any point of it.
struct Diary : Component {
    using Hooks = std::map<std::string, std::function<void()>>;

    // The log is held by reference and must outlive the component, including the callbacks of its
    // teardown.
    Diary(std::string& log, Hooks hooks = {}) : log(log), hooks(std::move(hooks)) {}

    // The word is written before the hook runs, so a callback that throws still leaves its trace,
    // and whatever the hook logs comes after it.
    void Note(const std::string& moment) {
        log += moment + " ";
        if (hooks.contains(moment)) hooks[moment]();
    }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("step"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& log;
    Hooks hooks;
};

class SceneTest : public EngineTest {
protected:
    // The engine has to go while _log still exists. Members of this class are destroyed before
    // those of the base, so leaving it to the base would let the last OnDisable and OnDestroy
    // write to a dead string.
    ~SceneTest() override { _engine.reset(); }
    std::string TakeLog() { return std::exchange(_log, ""); }

    std::string _log;
};

TEST_F(SceneTest, AnInactiveObjectWakesWhenFirstActivatedAndLivesInOrder) {
    GameObject& parent = Scene::Create("Parent");
    parent.SetActive(false);
    auto& diary = Scene::Create("Child", &parent).AddComponent<Diary>(_log);
    Steps();
    EXPECT_EQ(TakeLog(), "");

    parent.SetActive(true);
    Steps();
    EXPECT_EQ(TakeLog(), "awake enable start step update late ");

    // Switching off and on is logged at once and brings no second awake or start. The destroyed
    // parent still lives through the frame, and its child with it.
    diary.SetEnabled(false);
    diary.SetEnabled(true);
    Destroy(parent);
    Steps();
    EXPECT_EQ(TakeLog(), "disable enable step update late disable destroy ");
}

// Destroying the first object destroys the second from within its OnDestroy, and the second still
// reads the name of the first. A child created that late is woken and torn down too, but never
// started. The name is logged without a space, hence "Firstawake".
TEST_F(SceneTest, EveryOnDestroyOfATeardownRunsBeforeAnythingIsFreed) {
    const Ref<GameObject> first = Scene::Create("First");
    const Ref<GameObject> second = Scene::Create("Second");
    first->AddComponent<Diary>(
        _log, Diary::Hooks{{"update", [&] { Destroy(*first); }}, {"destroy", [&] { Destroy(*second); }}});
    second->AddComponent<Diary>(_log,
                                Diary::Hooks{{"destroy", [&] {
                                                  _log += first->Name();
                                                  Scene::Create("Latecomer", first.Get()).AddComponent<Diary>(_log);
                                              }}});
    Frames();

    EXPECT_TRUE(_log.ends_with("Firstawake enable disable destroy ")) << _log;
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, AnExceptionEndsOneCallbackOnly) {
    Scene::Create("Broken").AddComponent<Diary>(_log, Diary::Hooks{{"update", [] { throw InvalidOperation("oops"); }}});
    Scene::Create("Sound").AddComponent<Diary>(_log);
    Frames();

    // The broken component misses nothing else: both objects log their update and then their late
    // update.
    EXPECT_TRUE(_log.ends_with("update update late late "));
    EXPECT_EQ(TakeError("oops"), 1);
}

TEST_F(SceneTest, ADelayedDestructionCountsGameTime) {
    const Ref<GameObject> object = Scene::Create("Fuse");
    Destroy(*object, 1.0f);
    // At half speed the one second of the fuse lasts two real ones: after 1.9 s the game clock has
    // moved 0.95, after 2.1 s 1.05.
    Time::SetScale(0.5f);
    Seconds(1.9);
    EXPECT_TRUE(object);
    Seconds(0.2);
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, ALoadTearsDownTheOldSceneFirstAndKeepsWhatWasToBeKept) {
    AddContent("scenes/Bare", R"({"children": {"Newcomer": {}}})");
    GameObject& kept = Scene::Create("Kept");
    Scene::KeepAcrossLoads(kept);
    Scene::Create("Old").AddComponent<Diary>(_log, Diary::Hooks{{"update", [] { Scene::Load("Bare"); }}});
    // The handler looks for the new scene's object to prove that nothing of it exists yet when the
    // old scene is gone.
    Scene::Get().Unloaded.Add(&kept, [this] { _log += FindAll("Newcomer").empty() ? "unloaded" : "too late"; });
    Frames();
    Scene::Get().Unloaded.Clear();

    EXPECT_TRUE(_log.ends_with("late disable destroy unloaded")) << _log;
    EXPECT_EQ(Scene::Name(), "Bare");
    EXPECT_EQ(Find("Newcomer").Parent(), nullptr);
    EXPECT_EQ(&Find("Kept"), &kept);

    // A load that fails leaves the present scene and its name in place.
    Scene::Load("Nowhere");
    Frames();
    EXPECT_EQ(TakeError("Nowhere"), 1);
    EXPECT_EQ(Scene::Name(), "Bare");
}

TEST_F(SceneTest, TransformsFollowFlipsAndMirrorsAndKeepTheirPoseWhenReparented) {
    for (const char* turn : {R"("rotation": [0, 180, 0])", R"("scale": [-1, 1])"}) {
        const GameObject& root = Build(fmt::format(
            R"({{"position": [5, 0], {}, "children": {{"Arm": {{"position": [1, 0], "rotation": 90, "scale": 2}}}}}})",
            turn));
        Transform& arm = root.Find("Arm")->GetTransform();
        // Step by step: (1, 1) doubled is (2, 2), turned by 90 degrees (-2, 2), moved by the arm
        // (-1, 2), mirrored by the root (1, 2), and moved by the root (6, 2). Both ways of
        // mirroring agree while z is 0.
        EXPECT_TRUE(Near(arm.TransformPoint({1, 1, 0}), {6, 2, 0})) << turn;
        EXPECT_TRUE(Near(arm.InverseTransformPoint({6, 2, 0}), {1, 1, 0})) << turn;

        arm.SetParent(nullptr);
        root.GetTransform().SetPosition({});
        EXPECT_TRUE(Near(arm.TransformPoint({1, 1, 0}), {6, 2, 0})) << turn;
    }
}

TEST_F(SceneTest, NonsenseIsRefusedAndALongFrameTakesABoundedNumberOfSteps) {
    GameObject& object = Scene::Create("Thing");
    object.AddComponent<Diary>(_log);
    object.GetTransform().SetPosition({kInfinity, 0, 0});
    Time::SetStepLength(0.0f);
    EXPECT_EQ(TakeError("not finite"), 1);
    EXPECT_TRUE(Near(object.GetTransform().Position(), Vec3()));
    EXPECT_EQ(Time::StepLength(), 0.02f);
    // An object placed under its own child would form a loop.
    EXPECT_THROW(object.SetParent(&Scene::Create("Child", &object)), InvalidOperation);

    for (const double nonsense : {std::nan(""), -1.0, std::numeric_limits<double>::infinity()}) {
        _engine->Frame(nonsense);
    }
    EXPECT_EQ(Time::Now(), 0.0f);
    EXPECT_EQ(Time::RealNow(), 0.0);

    // Taken in full, 60 seconds would be 600,000 steps. Each logs five characters, so fewer than
    // 20 fit into the allowed length.
    Time::SetStepLength(0.0001f);
    _engine->Frame(60.0);
    EXPECT_LT(_log.size(), 100U);
}

}  // namespace
}  // namespace engine
