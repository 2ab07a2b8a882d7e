/*
 * Exercises the online services against real files, pipes and processes in a temporary data
 * folder. Crashes happen in the child process of a death test, and the parent then reads the
 * report from the shared folder. The pipe tests use the fact that opening one end of a FIFO blocks
 * until the other end is opened.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include "engine/base/TextFile.h"
#include "engine/online/Analytics.h"
#include "engine/online/CrashReporter.h"
#include "engine/online/StoreLink.h"
#include "engine/online/Worker.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using OnlineTest = testing_support::EngineTest;

TEST_F(OnlineTest, TheAnalyticsFileStaysBoundedAndKeepsWholeRecentLines) {
    const auto file = _dataFolder.Path() / "events.jsonl";
    FileAnalytics analytics(file);
    // JSON writes each quote as two characters, so 600 events come to over 1.2 million characters
    // and the oldest must be dropped.
    for (int i = 0; i < 600; ++i) analytics.Report(std::to_string(i), {{"key", std::string(1000, '"')}});

    const std::string text = ReadTextFile(file);
    EXPECT_LE(text.size(), FileAnalytics::kSizeLimit);
    // Parsing the first line shows that trimming did not cut it in half.
    EXPECT_GT(std::stoi(Json::Parse(text.substr(0, text.find('\n')), "line").At("event").AsString()), 400);
    EXPECT_NE(text.find(R"({"event":"599")"), std::string::npos);
}

TEST_F(OnlineTest, AStoreLinkPercentEncodesItsId) {
    std::string opened;
    _options.online.openUrl = [&](const std::string& url) { opened = url; };
    // The changed option is set before the engine is made anew.
    Restart();

    ShippedContent().Get<StoreLink>("config/store_link").Open("a.b&c=d /é");
    // The dot stays as it is, and é becomes its two UTF-8 bytes.
    EXPECT_TRUE(opened.ends_with("?id=a.b%26c%3Dd%20%2F%C3%A9")) << opened;
}

TEST_F(OnlineTest, AFatalSignalAndAnUncaughtExceptionLeaveAReport) {
    const auto report = _dataFolder.Path() / "crash-report.txt";
    // With noexcept an escaping exception ends in std::terminate here. Otherwise the death test
    // would catch it and report that the code threw instead of dying.
    const auto crash = [this](void (*cause)()) noexcept {
        CrashReporter::Install(_dataFolder.Path());
        CrashReporter::SetReportUncaughtExceptionsAsFatal(true);
        cause();
    };

    EXPECT_DEATH(crash([] { raise(SIGSEGV); }), "");
    EXPECT_TRUE(ReadTextFile(report).starts_with("Fatal signal: Segmentation fault"));
    EXPECT_DEATH(crash([] { throw InvalidOperation("out of hand"); }), "");
    EXPECT_TRUE(ReadTextFile(report).starts_with("Fatal uncaught exception: out of hand"));
}

TEST_F(OnlineTest, AReportIntoAPipeThatNobodyReadsDoesNotHoldUpTheCrash) {
    // A blocking open for writing would wait here forever, as no reader comes.
    ASSERT_EQ(mkfifo((_dataFolder.Path() / "crash-report.txt").c_str(), 0600), 0);
    EXPECT_DEATH(
        [this] {
            CrashReporter::Install(_dataFolder.Path());
            raise(SIGSEGV);
        }(),
        "");
}

// The job waits for a writer to its pipe, and no stop request can end that. If destroying the worker waited for the
// job, the test would never come to write.
TEST_F(OnlineTest, AWorkerGoesWithoutWaitingForAJobThatIsStuck) {
    const auto pipe = _dataFolder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Shared ownership keeps both promises alive for the job, which may still be inside set_value
    // when the test's wait returns.
    const auto started = std::make_shared<std::promise<void>>();
    const auto ended = std::make_shared<std::promise<void>>();
    auto worker = std::make_unique<Worker>();
    worker->Post([pipe, started, ended](const std::stop_token& /*stop*/) {
        started->set_value();
        close(open(pipe.c_str(), O_RDONLY | O_CLOEXEC));
        ended->set_value();
    });
    // Makes sure the job is running, not just queued, when the worker goes.
    started->get_future().wait();
    worker.reset();

    // Opening for writing releases the job's own open, and the wait below lets it finish before
    // the test ends.
    close(open(pipe.c_str(), O_WRONLY | O_CLOEXEC));
    ended->get_future().wait();
}

}  // namespace
}  // namespace engine
