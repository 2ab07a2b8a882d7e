/*
 * Checks how remote settings and the event list are fetched at start-up, and that bad or absent
 * answers end in defaults rather than in a hang. StartWith points the options at a loopback server
 * or a local file and restarts the engine, and AwaitEvents runs the game until a panel has been
 * told the outcome. The tests then compare that text, the ad frequency, the number of requests and
 * the logged reasons. Without a usable value the frequency is 120 and the panel hears "none". The
 * last test covers the older manager, which is driven directly as a routine.
 */
#include <sys/stat.h>

#include "engine/async/Routines.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/base/TextFile.h"
#include "engine/inject/Container.h"
#include "game/core/GamePauseManager.h"
#include "game/events/IEventsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/legacy/LegacyRemoteConfigManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using testing_support::LoopbackServer;
using Answer = LoopbackServer::Answer;

// The event list is itself JSON packed into a string, so it is parsed a second time after the
// outer document. Other cases give it as a plain list, which is accepted as well.
const Answer kGood{.body = R"({"interstitial_ad_frequency": 45.5,
                               "events_data": "[{\"ItemId\": \"boss_hunt\"}, {\"ItemId\": \"demolition\"}]"})"};

struct Panel : Object, IEventsListener {
    void PopulateEventsUI(const LoadedEvents* events) override {
        // A null list gives "none" and an empty one gives "list:", so the tests can tell a failed
        // fetch from a fetch that brought no events. Calls append to the text, so being told twice
        // would show up as well.
        heard += events != nullptr ? "list:" : "none";
        for (const EventEntry& entry : events != nullptr ? *events : LoadedEvents()) heard += " " + entry.ItemId;
    }

    std::string heard;
};

class RemoteValuesTest : public testing_support::EngineTest {
protected:
    void StartWith(const std::string& url) {
        // The address must be set before the restart, since the engine starts with the options as
        // they are then. The shipped project is installed last, and its start-up begins the fetch.
        _options.online.remoteConfigUrl = url;
        Restart();
        _engine->InstallProject(ShippedContent().Get<Template>("project"));
    }

    IEventsManager& Events() { return _engine->Services().Resolve<IEventsManager>(); }

    /// What a panel is told that asks, twice, while start-up is still under way.
    std::string AwaitEvents() {
        Panel panel;
        // Asking twice must still bring one answer. The panel that comes later asks once, so a
        // doubled answer such as "nonenone" would differ from its "none".
        Events().GetLoadedEvents(panel);
        Events().GetLoadedEvents(panel);
        // The panel lives on the stack and is called back from within the frames run here, so the
        // wait has to last until it has been told.
        EXPECT_TRUE(RunUntil([&] { return !panel.heard.empty(); }, 60.0));
        EXPECT_TRUE(AnalyticsManager::Instance->DoneTryingToFetch());

        Panel latecomer;
        Events().GetLoadedEvents(latecomer);
        EXPECT_EQ(latecomer.heard, panel.heard);
        return panel.heard;
    }
};

TEST_F(RemoteValuesTest, TwoFailuresAreRetriedTwoSecondsOfGameTimeApart) {
    // Answers are given in order, one per request, and the last one serves any further requests,
    // which is why a single 500 is enough elsewhere to fail all three attempts.
    const LoopbackServer server({{.status = 500}, {.status = 503}, kGood});
    StartWith(server.Url());
    ASSERT_TRUE(RunUntil([this] { return Logged("Attempt 1 of 3 failed"); }, 30.0));
    GamePauseManager::PauseGame();
    // While paused, these 5 seconds do not count towards the delay. With the 1.9 after it, 6.9
    // seconds have passed but only 1.9 of game time, so the second request must not have been sent
    // yet.
    Seconds(5.0);
    GamePauseManager::ResumeGame();
    Seconds(1.9);
    EXPECT_EQ(server.Requests().size(), 1U);

    EXPECT_EQ(AwaitEvents(), "list: boss_hunt demolition");
    EXPECT_EQ(Events().GetFirstEvent().ItemId, "boss_hunt");
    EXPECT_EQ(AnalyticsManager::Instance->AdFrequency(), 45.5f);
    EXPECT_EQ(server.Requests().size(), 3U);
    // Two failures lead to two retries, and the third attempt succeeds without a further one.
    EXPECT_EQ(TakeError(". Retrying in 2 seconds... "), 2);
}

TEST_F(RemoteValuesTest, ABadAnswerLeavesAReasonAndTheDefaultsOrWhatIsValid) {
    struct Case {
        Answer answer;
        std::string reason;
        size_t requests;
        float frequency;
        std::string events;
    };
    // Ten thousand characters that are well-formed JSON but nested 5000 deep, so the refusal must
    // come from a depth limit and not from a syntax error.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // Only failures of the transfer are tried again: a status of 500 and a body that is too large
    // cost 3 requests, while an answer that arrives but makes no sense costs 1. The values are
    // judged apart from each other: with a frequency of 9 beside a list nested too deeply, the 9
    // is kept and only the events are lost. An unknown event is dropped by itself, but a duplicate
    // or a missing ItemId discards the whole list.
    const std::vector<Case> cases{
        {{.status = 500}, "All 3 attempts failed: runtime_error: The server answered 500", 3, 120, "none"},
        {{.body = std::string(2'000'000, ' ')}, "too large", 3, 120, "none"},
        {{.body = "<html>\xff"}, "FetchComplete was unsuccessful\nLastFetchStatus: Failure", 1, 120, "none"},
        {{.body = "[1]"}, "expected an object", 1, 120, "none"},
        {{.body = deep}, "nested too deeply", 1, 120, "none"},
        {{.body = R"({"interstitial_ad_frequency": 9, "events_data": ")" + deep + "\"}"},
         "nested too deeply",
         1,
         9,
         "none"},
        {{.body = R"({"interstitial_ad_frequency": "soon", "events_data": []})"}, "not a number", 1, 120, "list:"},
        {{.body = R"({"events_data": 7})"}, "expected a list", 1, 120, "none"},
        {{.body = R"({"events_data": [{"ItemId": "a"}, {"ItemId": "a"}]})"}, "listed twice", 1, 120, "none"},
        {{.body = R"({"events_data": [{}]})"}, "\"ItemId\" is missing", 1, 120, "none"},
        {{.body = R"({"events_data": [{"ItemId": "../events/boss_hunt"}, {"ItemId": "demolition"}]})"},
         "Event ../events/boss_hunt loaded from remote cant be found in local",
         1,
         120,
         "list: demolition"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reason);
        const LoopbackServer server({test.answer});
        StartWith(server.Url());
        EXPECT_EQ(AwaitEvents(), test.events);
        EXPECT_EQ(AnalyticsManager::Instance->AdFrequency(), test.frequency);
        EXPECT_EQ(server.Requests().size(), test.requests);
        EXPECT_TRUE(Logged(test.reason));
        // The logs are emptied after each case, so a reason logged by one cannot satisfy the check
        // of the next.
        _lines.clear();
        _errors.clear();
    }
}

TEST_F(RemoteValuesTest, ARefusalAHangAndAForeignProtocolEndInTheDefaults) {
    // The server is a temporary that is gone at the end of this statement, so its address is well
    // formed but nobody listens there any more.
    const std::string refusing = LoopbackServer({kGood}).Url();
    const LoopbackServer hanging({{.hangs = true}});
    // Three attempts against a server that never answers take three times this limit plus the
    // pauses between them, so it is kept short. It must be set before StartWith restarts the
    // engine.
    _options.online.timeLimit = std::chrono::milliseconds(200);
    for (const std::string& url : {refusing, hanging.Url(), std::string("ftp://127.0.0.1/")}) {
        StartWith(url);
        EXPECT_EQ(AwaitEvents(), "none");
        EXPECT_EQ(TakeError("Retrying"), 2);
        EXPECT_GT(TakeError("All 3 attempts failed"), 0);
    }
}

TEST_F(RemoteValuesTest, AValueOutsideItsDomainIsSetAsideWithAReason) {
    struct Case {
        std::string values;
        float frequency;
        std::string events;
        std::string logged;
        std::string error = "";  // the one error that is logged, if any
    };
    // The interval is open at 0 and closed at 86400: 0.5 and 86400 are accepted, while 0, -30 and
    // 86401 are set aside. The text "60" is set aside too, because it is not converted to a
    // number.
    const std::string interval = "interstitial_ad_frequency is not a number above 0 and at most 86400";
    const std::string unsuccessful = "FetchComplete was unsuccessful";
    // A number out of range only loses itself, but 1e400 does not fit a double and makes the whole
    // document fail to parse, so its reason is a different one.
    const std::vector<Case> cases{
        {R"({"interstitial_ad_frequency": 86400, "events_data": "[{\"ItemId\": \"demolition\"}]"})", 86400,
         "list: demolition", "Remote data loaded"},
        {R"({"interstitial_ad_frequency": 0.5, "events_data": [{"ItemId": "boss_hunt"}]})", 0.5, "list: boss_hunt",
         "Remote data loaded"},
        {R"({"interstitial_ad_frequency": 0})", 120, "none", interval},
        {R"({"interstitial_ad_frequency": -30})", 120, "none", interval},
        {R"({"interstitial_ad_frequency": 86401})", 120, "none", interval},
        {R"({"interstitial_ad_frequency": "60"})", 120, "none", interval},
        {R"({"interstitial_ad_frequency": 1e400})", 120, "none", "number overflow", unsuccessful},
        {R"({"events_data": [{"ItemId": 7}]})", 120, "none", "", "events_data: [0].ItemId: expected a text"},
        {R"({"events_data": ["demolition"]})", 120, "none", "", "events_data: [0]: expected an object"},
        {R"({"events_data": "[{"})", 120, "none", "", "events_data: parse error at line 1"},
    };
    Log::SetLevel(LogLevel::Debug);
    const TemporaryFolder folder;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.values);
        const auto file = folder.Path() / fmt::format("values{}.json", i);
        WriteTextFile(file, test.values);
        // A file takes the place of the server here, which also shows that a file address goes
        // through the same checks as an answer from the network.
        StartWith("file://" + file.string());
        EXPECT_EQ(AwaitEvents(), test.events);
        EXPECT_EQ(AnalyticsManager::Instance->AdFrequency(), test.frequency);
        // The note about the default must appear exactly when the frequency was refused, and be
        // absent from the cases where the number is good, missing or unreadable.
        EXPECT_EQ(Logged("so its default holds"), test.logged == interval);
        EXPECT_TRUE(Logged(test.logged));
        if (!test.error.empty()) EXPECT_EQ(TakeError(test.error), 1);
        _lines.clear();
    }
}

// Read as a plain file, it would hold up the fetch, and then the end of the run, for ever.
TEST_F(RemoteValuesTest, APipeInPlaceOfTheFileEndsInTheDefaults) {
    const TemporaryFolder folder;
    const auto pipe = folder.Path() / "values.json";
    // Opening a named pipe for reading blocks until someone opens it for writing, and nobody does
    // so here. The kind of file therefore has to be checked before it is opened.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    StartWith("file://" + pipe.string());
    EXPECT_EQ(AwaitEvents(), "none");
    EXPECT_GT(TakeError(pipe.string() + " cannot be read: it is not a regular file"), 0);
    // Ending the run inside the test, while the pipe still exists, shows that no worker is stuck
    // on it.
    _engine.reset();
}

// With this time limit the test would never end if a frame or the end of the run waited for the server.
TEST_F(RemoteValuesTest, NeitherFramesNorQuittingWaitForTheNetwork) {
    const LoopbackServer hanging({{.hangs = true}});
    _options.online.timeLimit = std::chrono::hours(24);
    _options.online.analyticsUrl = hanging.Url();
    StartWith(hanging.Url());
    // The first request is the fetch of the settings, which now hangs for good. The second, the
    // spawn report, must still get through, so reports do not queue up behind the fetch.
    ASSERT_TRUE(RunUntil([&] { return hanging.Requests().size() == 1; }, 30.0));
    AnalyticsManager::Instance->LogSpawnEvent("crate");
    ASSERT_TRUE(RunUntil([&] { return hanging.Requests().size() == 2; }, 30.0));

    EXPECT_EQ(hanging.Requests()[1], R"({"event":"object_spawned","parameters":{"":"crate"}})");
    EXPECT_FALSE(AnalyticsManager::Instance->DoneTryingToFetch());
    // Both requests are still open at this point, and the engine must shut down without waiting
    // for them. The server is declared first and so outlives the engine.
    _engine.reset();
}

TEST_F(RemoteValuesTest, NothingIsFetchedOfflineOrWithoutTheAnalyticsPlatform) {
    const LoopbackServer server({kGood});
    _options.online.offline = true;
    StartWith(server.Url());
    EXPECT_EQ(AwaitEvents(), "none");
    EXPECT_EQ(TakeError("No internet connection available"), 1);
    EXPECT_FALSE(Scene::FindFirst<AdsService>()->IsStarted());

    // Assigning the whole struct also puts offline back to its default, so this second half tests
    // the bad analytics address alone. The ads service starts here but not offline, so it does not
    // depend on the analytics platform.
    _options.online = {.analyticsUrl = "nonsense"};
    StartWith(server.Url());
    EXPECT_EQ(AwaitEvents(), "none");
    EXPECT_EQ(TakeError("UnavailableInvalidAddress"), 1);
    EXPECT_TRUE(Scene::FindFirst<AdsService>()->IsStarted());
    EXPECT_TRUE(server.Requests().empty());
}

// A routine cannot return its result to the test, so it writes it through the pointer. Manager and
// text must both outlive it, and an optional that holds a value, even an empty text, means that
// the load has ended.
Task<> TakeEventsText(LegacyRemoteConfigManager* manager, std::optional<std::string>* text) {
    *text = co_await manager->LoadEventsData();
}

TEST_F(RemoteValuesTest, TheOlderManagerFetchesOnceWithoutRetrying) {
    // The order of the answers proves that there is no retry: if the first manager asked again
    // after the 500, it would get the good answer and find boss_hunt. Instead the second manager
    // receives it.
    const LoopbackServer server({{.status = 500}, kGood});
    _options.online.remoteConfigUrl = server.Url();
    Restart();
    for (const bool succeeds : {false, true}) {
        LegacyRemoteConfigManager manager;
        std::optional<std::string> text;
        StartRoutine(manager, TakeEventsText(&manager, &text));
        ASSERT_TRUE(RunUntil([&] { return text.has_value(); }, 30.0));
        EXPECT_EQ(text->find("boss_hunt") != std::string::npos, succeeds);
    }
    EXPECT_EQ(TakeError("500"), 1);
}

}  // namespace
}  // namespace game
