/*
 * Covers the small parts that the rest of the engine builds on: events, logging, references,
 * rotation maths, random numbers and text files. Listeners derive from Object, which lets events
 * and references notice when one has died. Tests that redirect the log set it back before they
 * end, because its sink and level are shared by the whole program.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/base/TextFile.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Counts how often it is written out.
struct Costly {
    // A pointer, because the formatter gets the object as const and still has to count.
    int* writes;
};

}  // namespace
}  // namespace engine

// A specialisation has to stand in a namespace that encloses fmt, so the engine namespace is
// closed before it and opened again after it.
template <>
struct fmt::formatter<engine::Costly> : fmt::formatter<int> {
    template <class Context>
    auto format(const engine::Costly& costly, Context& context) const {
        return fmt::formatter<int>::format(++*costly.writes, context);
    }
};

namespace engine {
namespace {

using testing_support::Near;

// Holds the log by reference, so the string has to outlive the ear.
struct Ear : Object {
    explicit Ear(std::string& log, char mark) : log(log), mark(mark) {}
    void Hear() { log += mark; }
    void Shout() { log += '!'; }

    std::string& log;
    char mark;
};

// The first raise works on the list as it was: the removed call still sounds, the late one does
// not, and the doomed ear is skipped, giving "a!a". Remove takes the last match, so the second
// raise finds the earlier Hear, then Shout, then the late ear: "a!l".
TEST(Event, CallsASnapshotInOrderAndSkipsTheDead) {
    std::string log;
    Event<int> event;
    Ear a(log, 'a');
    Ear late(log, 'l');
    auto doomed = std::make_unique<Ear>(log, 'd');
    event.Add(&a, [&](int /*value*/) {
        event.Remove(&a, &Ear::Hear);
        event.Add(&late, &Ear::Hear);
        doomed.reset();
    });
    event.Add(&a, &Ear::Hear);
    event.Add(doomed.get(), &Ear::Hear);
    event.Add(&a, &Ear::Shout);
    event.Add(&a, &Ear::Hear);

    event.Raise(1);
    EXPECT_EQ(std::exchange(log, ""), "a!a");
    event.Raise(2);
    EXPECT_EQ(log, "a!l");
}

TEST(Log, DebugLinesAreOffByDefaultAndNotEvenFormattedThen) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel /*level*/, std::string_view line) { lines.emplace_back(line); });
    int writes = 0;
    // The argument must not be formatted at this level, so the counter stays at 0 and the Info
    // line below is the one that prints "1".
    Log::Debug("{}", Costly{&writes});
    Log::Info("{}", Costly{&writes});
    EXPECT_EQ(writes, 1);

    Log::SetLevel(LogLevel::Debug);
    Log::Debug("{}", Costly{&writes});
    Log::SetLevel(LogLevel::Info);
    Log::SetSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "2"}));
}

TEST(Event, AListenerThatThrowsEndsAloneAndIsLogged) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel /*level*/, std::string_view line) { lines.emplace_back(line); });
    std::string log;
    Ear ear(log, 'a');
    Event<> event;
    // The exception must not reach Raise's caller or keep the next listener from being called.
    event.Add(&ear, [] { throw InvalidOperation("deaf"); });
    event.Add(&ear, &Ear::Hear);
    event.Raise();
    Log::SetSink(nullptr);
    EXPECT_EQ(log, "a");
    EXPECT_EQ(lines, std::vector<std::string>{"deaf"});
}

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
    std::string log;
    auto ear = std::make_unique<Ear>(log, 'a');
    const Ref<Ear> reference = *ear;
    const Ref<Object> asBase = reference;
    EXPECT_TRUE(asBase);

    ear.reset();
    EXPECT_FALSE(asBase);
    EXPECT_EQ(reference.Get(), nullptr);
    EXPECT_THROW(reference->Hear(), MissingObject);
}

TEST(Math, EulerAnglesApplyZThenXThenYAndComeBack) {
    // Z turns right to up, X turns up to forward, and Y turns forward to right again. Y first
    // would end at the left.
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
    EXPECT_TRUE(Near(FromEuler({0, 180, 30}) * kRight, {-std::sqrt(0.75f), 0.5f, 0}));
    for (const Vec3& angles : {Vec3(0, 180, 30), Vec3(10, 20, 350), Vec3(300, 0, 180)}) {
        EXPECT_TRUE(Near(ToEuler(FromEuler(angles)), angles, 0.01f));
    }
    EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
    // Opposite directions leave the axis of the turn undetermined, and looking straight up lies
    // along the usual up vector. Both need a result all the same.
    EXPECT_TRUE(Near(FromToRotation(kUp, -kUp) * kUp, -kUp));
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // Half a turn comes out as 180 and not as -180.
    EXPECT_EQ(DeltaAngle(180, 0), 180);
}

TEST(Random, RepeatsWithItsSeedAndExcludesTheUpperWholeNumber) {
    const auto draws = [](uint32_t seed) {
        // The object looks unused, but while it exists its seed governs the static Range calls
        // below.
        const Random random(seed);
        // With four possible values, -2 to 1, 200 draws make it practically certain that both ends
        // turn up.
        std::vector<int> values(200);
        std::ranges::generate(values, [] { return Random::Range(-2, 2); });
        return values;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
    EXPECT_EQ(std::ranges::min(draws(7)), -2);
    EXPECT_EQ(std::ranges::max(draws(7)), 1);
}

// A plain read would wait for ever for a pipe that nobody writes to, and fill the memory from a device.
TEST(TextFile, OnlyARegularFileWithinItsLimitIsRead) {
    const TemporaryFolder folder;
    const auto file = [&folder](const std::string& name, size_t size) {
        WriteTextFile(folder.Path() / name, std::string(size, 'x'));
        return folder.Path() / name;
    };
    const auto pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Exactly the limit is still accepted; one byte more is refused below.
    EXPECT_EQ(ReadTextFile(file("whole", 100'000), 100'000).size(), 100'000U);

    const std::vector<std::pair<std::filesystem::path, std::string>> cases{
        {file("long", 100'001), "it is larger than 100000 bytes"},
        {pipe, "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {folder.Path(), "it is not a regular file"},
        {folder.Path() / "missing", "No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            ReadTextFile(path, 100'000);
            ADD_FAILURE() << "read: " << path;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), path.string() + " cannot be read: " + reason);
        }
    }
}

}  // namespace
}  // namespace engine
