/*
 * Checks how JSON files become objects: reading settings, inheriting from templates, resolving
 * references, wiring events and reporting mistakes. A test component, Dial, offers one setting of
 * each kind and is registered by the fixture before anything is built. Most tests add templates,
 * build an object from text and look at the resulting Dials. The last test loads whole content
 * folders from disk instead, to see which file gets the blame.
 */
#include "engine/base/TemporaryFolder.h"
#include "engine/base/TextFile.h"
#include "engine/content/Dump.h"
#include "engine/content/Fields.h"
#include "game/app/GameContent.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing_support::EngineTest;
using testing_support::Near;

enum class Mood : uint8_t { Calm, Cross };

// The names stand in the order of the enumerators, as a name's position gives its value. Content
// uses them as map keys, so "Cross" is read as Mood::Cross and "Sad" is refused.
constexpr auto NamesOf(Mood /*type*/) {
    return std::array{"Calm", "Cross"};
}

// The description decides what content may touch: settings can be written in a file, state appears
// in dumps but is refused as a setting, and operations can be called from event lists.
struct Dial : Component {
    // A record inside a setting describes its own fields, so a file can state "height" for one
    // mood or leave it at its default.
    struct Notch {
        static void Describe(Fields<Notch>& fields) { fields.Setting("height", &Notch::height); }
        float height = 1.0f;
    };

    static void Describe(Fields<Dial>& fields) {
        fields.Setting("value", &Dial::value);
        fields.Setting("notches", &Dial::notches);
        fields.Setting("count", &Dial::count, Range{0, 100});
        fields.Setting("curve", &Dial::curve, Range::AtLeast(0));
        fields.Setting("tint", &Dial::tint);
        fields.Setting("layers", &Dial::layers);
        fields.Setting("other", &Dial::other);
        fields.Setting("spawn", &Dial::spawn);
        fields.Setting("turned", &Dial::turned);
        fields.State("turns", &Dial::turns);
        fields.Operation("Set", &Dial::Set);
        fields.Operation("Turn", &Dial::Turn);
        fields.Operation("Hide", &Dial::Hide);
    }

    void Set(float to) { value = to; }
    void Turn() { ++turns; }
    // Takes an object, which the float raised by `turned` cannot supply, so an event list that
    // calls it has to give "args".
    void Hide(GameObject& object) const { object.SetActive(false); }

    // Runs on the values that were read, for rules that a range does not state. The exception
    // turns into a refusal of the file.
    void OnValidate() override {
        if (value < 0.0f) throw ContentError("the value is negative");
    }

    float value = 0.0f;
    int turns = 0;
    int count = 0;
    std::map<Mood, Notch> notches;
    Curve curve;
    Color tint;
    LayerMask layers;
    // Refers to a Dial in the scene, whereas `spawn` below names a template, which must have a
    // Dial too.
    Ref<Dial> other;
    TemplateOf<Dial> spawn;
    Event<float> turned;
};

// Adds no description, so it is read through Dial's, and it also counts wherever a Dial is
// required or called.
struct BigDial : Dial {};

class ContentTest : public EngineTest {
protected:
    // The types must be known before the first Build, or their names would be refused as unknown
    // components.
    ContentTest() { Register<Dial, BigDial>(); }
    static Dial& DialOf(const std::string& name) { return Find(name).RequireComponent<Dial>(); }
};

TEST_F(ContentTest, ReadsSettingsAndShowsThemInADump) {
    const auto& dial = Build(R"({"name": "Knob", "position": [1, 2], "rotation": 90, "layer": "Char", "components": {
        "BigDial": {"value": 0.1, "notches": {"Cross": {"height": 3}}, "curve": [[0, 2], [4, 10]], "tint": "#ff000080",
                    "layers": ["Limbs", "!Ragdoll"]}}})")
                           .RequireComponent<Dial>();

    // A quarter turn takes right to up, so the point is (1, 2) + (0, 1).
    EXPECT_TRUE(Near(dial.GetTransform().TransformPoint(kRight), {1, 3, 0}));
    EXPECT_EQ(dial.notches.at(Mood::Cross).height, 3.0f);
    // A quarter of the way from 2 to 10 is 4. Past its last key the curve keeps the value 10.
    EXPECT_EQ(dial.curve.Evaluate(1.0f), 4.0f);
    EXPECT_EQ(dial.curve.Evaluate(9.0f), 10.0f);
    EXPECT_NEAR(dial.tint.a, 0.5f, 0.01f);
    // "Limbs" takes in the layers of that group, among them "Team1Limbs", and the "!" takes a
    // layer out.
    EXPECT_TRUE(dial.layers.Contains(*Scene::Layers().Find("Team1Limbs")));
    EXPECT_FALSE(dial.layers.Contains(*Scene::Layers().Find("Ragdoll")));

    const Json dump = DumpObjects().At(0);
    EXPECT_EQ(dump.At("position").ToText(), "[1,2,0]");
    // The float is written in its short form, not with the digits that widening it to double would
    // show.
    EXPECT_EQ(dump.At("components").At("BigDial").At("value").ToText(), "0.1");
    EXPECT_EQ(dump.At("components").At("BigDial").At("turns").AsInt(), 0);
}

// "/" means the root of the file it is written in. Inside the pair it leads to Left or Right,
// although both sit below another root, while "/Left" in the outer file starts from the outer
// root.
TEST_F(ContentTest, ATemplateStatesOnlyWhatDiffersAndPathsStayWithinTheirFile) {
    AddContent("test/pair", R"({"components": {"Dial": {"value": 1, "other": "#Inner",
                                                        "turned": [{"target": "/", "call": "Dial.Turn"}]}},
        "children": {"Inner": {"components": {"Dial": {"value": 2, "other": "/"}}}, "Spare": {}}})");
    const GameObject& root = Build(R"({"children": {
        "Left": {"base": "test/pair"},
        "Right": {"base": "test/pair", "components": {"Dial": {"turned+": [{"target": "/Left", "call": "Dial.Set"}]}},
                  "children": {"Inner": {"components": {"Dial": {"value": 5}}}, "Spare": null}}}})");

    EXPECT_EQ(DialOf("Left").other->value, 2.0f);
    EXPECT_EQ(DialOf("Right").other->value, 5.0f);
    EXPECT_EQ(DialOf("Right").other->other, &DialOf("Right"));
    // A null child removes the one that the template brought.
    EXPECT_EQ(root.Find("Right/Spare"), nullptr);

    // "turned+" adds to the inherited list instead of replacing it: the inherited call turns Right
    // itself, and the added one passes the 7 on to Left.
    DialOf("Right").turned.Raise(7.0f);
    EXPECT_EQ(DialOf("Right").turns, 1);
    EXPECT_EQ(DialOf("Left").value, 7.0f);
}

// Three layers meet in Arm: the rig gives the position and value 1, the extra template lays value
// 2 and the reference over it, and the child's own settings win with 3. The "/" of the extra
// template becomes Arm, where it was laid.
TEST_F(ContentTest, WithLaysATemplateOverWhatAChildInherited) {
    AddContent("test/rig", R"({"children": {"Arm": {"position": [3, 0], "components": {"Dial": {"value": 1}}}}})");
    AddContent("test/extra", R"({"components": {"Dial": {"value": 2, "other": "/"}}})");
    Build(R"({"base": "test/rig", "children": {"Arm": {"with": "test/extra", "components": {"Dial": {"value": 3}}}}})");

    EXPECT_TRUE(Near(Find("Arm").GetTransform().Position(), {3, 0, 0}));
    EXPECT_EQ(DialOf("Arm").other, &DialOf("Arm"));
    EXPECT_EQ(DialOf("Arm").value, 3.0f);
}

TEST_F(ContentTest, EventListsTakeFixedArgumentsAndSkipDestroyedTargets) {
    auto& dial =
        Build(R"({"children": {"A": {"components": {"BigDial": {}}}, "B": {}}, "components": {"Dial": {"turned": [
        {"target": "A", "call": "Dial.Set", "args": [4]}, {"target": ".", "call": "Dial.Hide", "args": ["B"]},
        {"target": "A", "call": "GameObject.Destroy"}]}}})")
            .RequireComponent<Dial>();

    // The fixed argument 4 replaces the raised 9. Destroy takes effect later, so A can still be
    // inspected before the next frame.
    dial.turned.Raise(9.0f);
    EXPECT_EQ(DialOf("A").value, 4.0f);
    EXPECT_FALSE(Find("B").IsActive());

    Frames();
    EXPECT_TRUE(FindAll("A").empty());
    // Two of the three targets no longer exist, and the call must pass over them without failing.
    dial.turned.Raise(9.0f);
}

// The link from Model to its Part is turned to the copied Part, while the Part's link to Outside
// leads out of the copied tree and stays as it is.
TEST_F(ContentTest, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    Build(R"({"children": {"Outside": {"components": {"Dial": {}}},
        "Model": {"components": {"Dial": {"other": "#Part"}},
                  "children": {"Part": {"components": {"Dial": {"other": "/Outside"}}}}}}})");

    GameObject& copy = Copy(Find("Model"), {.position = Vec3(3, 0, 0)});

    const Dial& part = *copy.RequireComponent<Dial>().other;
    EXPECT_EQ(part.GetGameObject().Parent(), &copy);
    EXPECT_EQ(part.other, &DialOf("Outside"));
    EXPECT_TRUE(Near(part.GetTransform().Position(), {3, 0, 0}));
}

TEST_F(ContentTest, AMistakeNamesTheFileAndThePlace) {
    // Has to exist before the cases run, so that "spawn" fails for its lack of a Dial and not for
    // an unknown name.
    AddContent("test/empty", "{}");
    // Wraps settings into an object with one Dial, so that a case shows little more than its
    // mistake.
    const auto dial = [](const std::string& settings) { return R"({"components": {"Dial": {)" + settings + "}}}"; };
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", "parse error at line 1"},
        {std::string(200, '['), "nested too deeply"},
        {R"({"base": "nowhere"})", "base: unknown base"},
        {R"({"colour": 1})", "colour: an object has no"},
        {R"({"type": "Nonsense"})", "type: unknown type"},
        {R"({"children": {"A": {"layer": "Sky"}}})", "children.A.layer: unknown layer"},
        {R"({"components": {"Lever": {}}})", "components.Lever: unknown component"},
        {dial(R"("turns": 1)"), "components.Dial.turns: Dial has no setting"},
        {dial(R"("value": "high")"), "components.Dial.value: expected a number"},
        {R"({"position": [1e30, 0]})", "position[0]: the number is too large"},
        {R"({"children": {"Flat": {"scale": [1, 0]}}})", "children.Flat.scale: a scale must not be 0 in any direction"},
        {dial(R"("value": "infinity")"), "components.Dial.value: expected a number"},
        {dial(R"("count": -1)"), "components.Dial.count: expected a number from 0 to 100"},
        {dial(R"("count": 2147483647)"), "components.Dial.count: expected a number from 0 to 100"},
        {dial(R"("curve": [[0, 2], [4, -1]])"), "components.Dial.curve[1][1]: expected a number at least 0"},
        {dial(R"("value": -1)"), "the value is negative"},
        {dial(R"("notches": {"Sad": {}})"), "is not one of Calm, Cross"},
        {dial(R"("other": "Ghost")"), "other: there is no object"},
        {dial(R"("spawn": "test/empty")"), "spawn: there is no Dial"},
        {dial(R"("turned": [{"target": ".", "call": "Dial.Spin"}])"), "turned[0].call: Dial has no operation"},
        {dial(R"("turned": [{"target": ".", "call": "Dial.Hide"}])"), "\"args\" is needed"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            Build(json);
            ADD_FAILURE() << "accepted: " << json;
        } catch (const ContentError& error) {
            // The message begins with the id that the text was built under; the expected part may
            // come anywhere after it.
            EXPECT_TRUE(std::string(error.what()).starts_with("test/")) << error.what();
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

// A file that others share is checked on its own, so that its mistake is blamed on it and not on a user of it.
TEST(SharedContent, AMistakeInASharedFileNamesThatFile) {
    const std::filesystem::path shipped = game::DefaultContentFolder();
    // Cuts a shipped file short. Its beginning is genuine, so the reader gets past the signature
    // and fails on what follows.
    const auto bytes = [&](const std::string& file, size_t count) {
        return ReadTextFile(shipped / file).substr(0, count);
    };
    // Its folder sorts ahead of "base.json". In the case that uses it, the template it builds on
    // is absent as well, and still the damaged sound has to be named first.
    const std::string user =
        R"({"components": {"AudioSource": {"clip": "sounds/click"}}, "children": {"Crate": {"base": "base"}}})";
    // The two broken videos fail at different stages: 20000 bytes are enough to be recognised as a
    // clip but not to decode it, while the four letters "OggS" are not even recognised.
    const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases{
        {{{"templates/base.json", R"({"components": {"BoxCollider": {"size": [0, 1, 1]}}})"},
          {"templates/a/user.json", R"({"base": "base"})"}},
         "templates/base.json: components.BoxCollider.size[0]: expected a number above 0"},
        {{{"sounds/click.wav", bytes("sounds/click.wav", 200)}, {"templates/a/user.json", user}},
         "sounds/click.wav: not a WAV file that can be played"},
        {{{"sounds/click.wav", "RIFF"}}, "sounds/click.wav: not a WAV file that can be played"},
        {{{"video/trailer.ogv", bytes("video/trailer.ogv", 20000)}}, "video/trailer.ogv: the clip cannot be decoded"},
        {{{"video/trailer.ogv", "OggS"}}, "video/trailer.ogv: not an Ogg Theora clip"},
        {{{"animations/wave.json", R"({"type": "AnimationClip", "length": 0, "tracks": {}})"}},
         "animations/wave.json: length: expected a number at least 0.01"},
    };
    for (const auto& [files, expected] : cases) {
        // A new folder for every case keeps the files of one from affecting the next.
        const TemporaryFolder folder;
        // copy_file does not create missing folders, so this one has to be there first.
        std::filesystem::create_directories(folder.Path() / "config");
        std::filesystem::copy_file(shipped / "config/layers.json", folder.Path() / "config/layers.json");
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories((folder.Path() / name).parent_path());
            WriteTextFile(folder.Path() / name, text);
        }
        try {
            game::LoadContent(folder.Path());
            ADD_FAILURE() << "accepted: " << expected;
        } catch (const ContentError& error) {
            // The message has to begin with the expected text, so naming the user of a shared file
            // first would fail.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(expected)) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
