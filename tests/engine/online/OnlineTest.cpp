#include <csignal>

#include "engine/base/TextFile.h"
#include "engine/online/Analytics.h"
#include "engine/online/CrashReporter.h"
#include "engine/online/StoreLink.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using OnlineTest = testing_support::EngineTest;

TEST_F(OnlineTest, TheAnalyticsFileStaysBoundedAndKeepsWholeRecentLines) {
    const auto file = _dataFolder.Path() / "events.jsonl";
    FileAnalytics analytics(file);
    for (int i = 0; i < 600; ++i) analytics.Report(std::to_string(i), {{"key", std::string(1000, '"')}});

    const std::string text = ReadTextFile(file);
    EXPECT_LE(text.size(), FileAnalytics::kSizeLimit);
    EXPECT_GT(std::stoi(Json::Parse(text.substr(0, text.find('\n')), "line").At("event").AsString()), 400);
    EXPECT_NE(text.find(R"({"event":"599")"), std::string::npos);
}

TEST_F(OnlineTest, AStoreLinkPercentEncodesItsId) {
    std::string opened;
    _options.online.openUrl = [&](const std::string& url) { opened = url; };
    Restart();

    ShippedContent().Get<StoreLink>("config/store_link").Open("a.b&c=d /é");
    EXPECT_TRUE(opened.ends_with("?id=a.b%26c%3Dd%20%2F%C3%A9")) << opened;
}

TEST_F(OnlineTest, AFatalSignalAndAnUncaughtExceptionLeaveAReport) {
    const auto report = _dataFolder.Path() / "crash-report.txt";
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

}  // namespace
}  // namespace engine
