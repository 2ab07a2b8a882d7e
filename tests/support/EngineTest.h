#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/content/Library.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace testing_support {

/// The root of the source tree.
std::filesystem::path ProjectFolder();

/// Runs the real engine on the shipped content, with an empty scene and a fresh data folder.
/// A test fails if it logs an error that it does not claim with `TakeError`.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineTest();
    ~EngineTest() override;

    static engine::Library& ShippedContent();

    /// Makes a test's own components known to content.
    template <class... Types>
    static void Register() {
        ShippedContent().GetRegistry().Components<Types...>();
    }

    /// Adds a template, scene ("scenes/Name") or asset to the content under an id that no other test uses.
    static void AddContent(const std::string& id, const std::string& json);

    /// A file with one mistake, and a part of the error that must refuse it at start.
    struct Mistake {
        std::string content;
        std::string error;
    };

    /// Adds each mistake as a file of its own, `prefix` followed by its index, and checks that it is refused with an
    /// error that begins with that file's id and holds the expected part.
    static void ExpectRefused(const std::string& prefix, const std::vector<Mistake>& mistakes);

    /// Instantiates an object written like a template file; it may have a "base".
    static engine::GameObject& Build(const std::string& json, const engine::Placement& placement = {});

    /// Instantiates a shipped template.
    static engine::GameObject& Make(const std::string& id, const engine::Placement& placement = {});

    /// The first object of that name, active or not. Throws if there is none.
    static engine::GameObject& Find(const std::string& name);
    static std::vector<engine::GameObject*> FindAll(const std::string& name);

    /// Ends the run and begins another on the same data folder.
    void Restart();

    void Frames(int count = 1);
    /// Frames of one physics step each.
    void Steps(int count = 1);
    /// Frames at 60 Hz for that much real time.
    void Seconds(double seconds);
    /// False if the condition did not come true within `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Whether a line of any level contained `text`. Debug lines need `Log::SetLevel(LogLevel::Debug)` first.
    bool Logged(const std::string& text) const;
    /// Claims the errors that contain `text` and returns their number.
    int TakeError(const std::string& text);

    engine::TemporaryFolder _dataFolder;
    engine::EngineOptions _options;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    std::unique_ptr<engine::Engine> _engine;
};

testing::AssertionResult Near(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance = 1e-4f);
testing::AssertionResult Near(const engine::Vec2& actual, const engine::Vec2& expected, float tolerance = 1e-4f);

}  // namespace testing_support
