/*
 * Hands one slow drawing to the background workers, checks that waiting for it stops at the
 * deadline, then waits again until it is delivered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/backend/ArtWorkers.h"

namespace engine {
namespace {

using std::chrono::steady_clock;

TEST(ArtWorkersTest, WaitingForArtEndsAtItsDeadlineAndTheArtStillArrives) {
    // About two seconds of work for the loader: a hundred layers, each covering four million pixels.
    std::string svg = R"(<svg width="1000" height="1000">)";
    for (int i = 0; i < 100; ++i) svg += R"(<rect width="1000" height="1000" fill="#4a8"/>)";
    svg += "</svg>";
    ArtWorkers workers;
    workers.Add({7, std::make_shared<const std::string>(svg), {2000, 2000}, false});

    const auto start = steady_clock::now();
    EXPECT_TRUE(workers.Collect(start + std::chrono::milliseconds(10)).empty());
    // The bound lies far above the 10 ms asked for, to allow for a busy machine, but well below
    // the time the drawing takes.
    EXPECT_LT(steady_clock::now() - start, std::chrono::milliseconds(500));

    const std::vector<ArtWorkers::Result> results = workers.Collect(steady_clock::now() + std::chrono::minutes(1));
    ASSERT_EQ(results.size(), 1u);
    // The ticket given to Add comes back with the result.
    EXPECT_EQ(results[0].ticket, 7u);
    EXPECT_TRUE(results[0].cell) << results[0].error;
}

}  // namespace
}  // namespace engine
