/*
 * Gives each test an engine of its own on content that is loaded once and shared by the whole
 * process. The log sink gathers lines and errors from before the engine starts until after it
 * ends, and errors still unclaimed then fail the test. Time moves only when a test asks for
 * frames, and the other ways to advance it all come down to `Engine::Frame`.
 */
#include "support/EngineTest.h"

#include "engine/online/Online.h"
#include "game/app/GameContent.h"

namespace testing_support {

using namespace engine;

std::filesystem::path ProjectFolder() {
    return std::filesystem::canonical(game::DefaultContentFolder()).parent_path();
}

EngineTest::EngineTest() {
    Log::SetSink([this](LogLevel level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == LogLevel::Error) _errors.emplace_back(line);
    });
    _options.dataFolder = _dataFolder.Path();
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, while the sink still listens, so errors at shutdown count too. The
    // sink must then be removed because it holds `this`. The level is reset for the next test, as
    // a test may have changed it.
    _engine.reset();
    Log::SetSink(nullptr);
    Log::SetLevel(LogLevel::Info);
    if (!_errors.empty()) ADD_FAILURE() << _errors.size() << " errors were logged, first: " << _errors.front();
}

Library& EngineTest::ShippedContent() {
    static const std::unique_ptr<Library> kLibrary = game::LoadContent(game::DefaultContentFolder());
    return *kLibrary;
}

void EngineTest::AddContent(const std::string& id, const std::string& json) {
    // Content outlives the test, so a known id keeps its first JSON and the new text is ignored.
    // This lets a test run again in the same process.
    if (ShippedContent().Find<Asset>(id) == nullptr) ShippedContent().AddFile(id, Json::Parse(json, id));
}

void EngineTest::ExpectRefused(const std::string& prefix, const std::vector<Mistake>& mistakes) {
    for (size_t i = 0; i < mistakes.size(); ++i) {
        const auto& [content, error] = mistakes[i];
        const std::string id = prefix + std::to_string(i);
        try {
            AddContent(id, content);
            // Also reached when the id already exists, since `AddContent` then adds nothing and
            // throws nothing; the prefix must be unused.
            ADD_FAILURE() << "accepted: " << content;
        } catch (const ContentError& refusal) {
            const std::string message = refusal.what();
            EXPECT_TRUE(message.starts_with(id + ": ")) << message;
            EXPECT_NE(message.find(error), std::string::npos) << message;
        }
    }
}

GameObject& EngineTest::Build(const std::string& json, const Placement& placement) {
    static int count = 0;
    const std::string id = fmt::format("test/{}/object", ++count);
    AddContent(id, json);
    return Make(id, placement);
}

GameObject& EngineTest::Make(const std::string& id, const Placement& placement) {
    return Instantiate(ShippedContent().Get<Template>(id), placement);
}

std::vector<GameObject*> EngineTest::FindAll(const std::string& name) {
    std::vector<GameObject*> found;
    Scene::Visit(Inactive::Include, [&](GameObject& object) {
        if (object.Name() == name) found.push_back(&object);
    });
    return found;
}

GameObject& EngineTest::Find(const std::string& name) {
    const auto found = FindAll(name);
    if (found.empty()) throw MissingObject("No object is named " + name);
    return *found.front();
}

void EngineTest::Restart() {
    // Without this, `make_unique` would start the new engine while the old one still ran on the
    // same data folder.
    _engine.reset();
    _engine = std::make_unique<Engine>(ShippedContent(), _options);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Online::Get().KeepPace(kFrame);
        _engine->Frame(kFrame);
    }
}

void EngineTest::Steps(int count) {
    // Dividing by the scale makes up for slowed or hastened time: a step of 0.02 at scale 0.5
    // needs a frame of 0.04 real seconds. The scale must not be 0.
    for (int i = 0; i < count; ++i) _engine->Frame(static_cast<double>(Time::StepLength()) / Time::Scale());
}

void EngineTest::Seconds(double seconds) {
    // Rounds to the nearest frame, so 0.3 seconds give 18 frames and a floating point error cannot
    // drop one.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::RealNow() + seconds;
    // A condition that already holds costs no frame, and it is tested once more after the last
    // frame before time runs out.
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        Frames();
    }
    return true;
}

bool EngineTest::Logged(const std::string& text) const {
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

int EngineTest::TakeError(const std::string& text) {
    // Only `_errors` shrinks; `Logged` still finds the claimed lines.
    return static_cast<int>(
        std::erase_if(_errors, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << WriteValue(actual).ToText() << " is not near "
                                       << WriteValue(expected).ToText();
}

testing::AssertionResult Near(const Vec2& actual, const Vec2& expected, float tolerance) {
    return Near(WithZ(actual), WithZ(expected), tolerance);
}

}  // namespace testing_support
