/*
 * Checks that ads stop and restore the game properly, in the current manager and in the older
 * components, and that their reports reach a file. The ads service is not yet started right after
 * the project is installed, so a request made at once fails, while one made a few frames later
 * succeeds. The tests use this delay to try both outcomes without a special switch. Time scale is
 * shared global state, so it is set to a telling value such as 0.5 first and compared afterwards.
 */
#include "engine/base/TextFile.h"
#include "engine/input/Input.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/legacy/AdShow.h"
#include "game/services/legacy/AdsManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class AdsTest : public testing_support::EngineTest {
protected:
    /// The ads service starts a frame or two later.
    AnalyticsManager& InstallWithThreshold(int seconds) {
        const std::string id = fmt::format("test/project_{}", seconds);
        // Doubled braces are fmt's way to write a single one, and the lone pair takes the seconds.
        // The threshold is also part of the id, so templates with different thresholds do not
        // share a name.
        AddContent(id, fmt::format(R"({{"base": "project", "children": {{"Analytics": {{"components": {{
                                       "AnalyticsManager": {{"razirEvidadiAdThreshold": {}}}}}}}}}}})",
                                   seconds));
        _engine->InstallProject(ShippedContent().Get<Template>(id));
        return *AnalyticsManager::Instance;
    }

    static Interstitial& Ad() { return *Scene::FindFirst<Interstitial>(); }
    static bool AdIsUp() { return Find("Screen").IsActive(); }
    // The reports are lines of JSON in the order they were written, so comparing the whole text
    // also catches a doubled or misplaced event.
    std::string Reported() const { return ReadTextFile(_dataFolder.Path() / "analytics-first.jsonl"); }
};

TEST_F(AdsTest, AFailedRequestEndsTheBreakAndDoesNotDoubleTheNextReport) {
    AnalyticsManager& manager = InstallWithThreshold(30);
    Time::SetScale(0.5f);
    manager.ShowCoffeeBreak();
    EXPECT_EQ(Time::Scale(), 0.0f);
    // The service has not started yet, so this request fails. It must close the break and bring
    // back the scale of 0.5 from before it, not the 0 that the break set or a plain 1.
    manager.ShowInterstitialAd();
    EXPECT_FALSE(manager.ShowingInterstitial());
    EXPECT_FALSE(Find("CoffeeBreak").IsActive());
    EXPECT_EQ(Time::Scale(), 0.5f);

    Frames(5);
    manager.ShowInterstitialAd();
    Ad().Close();
    const std::string request = "{\"event\":\"interstitial_break\",\"parameters\":{\"\":\"\"}}\n";
    // Both requests are reported, but the ad is reported as shown once. Had the failed request
    // left its listener behind, the second ad would have produced two such lines.
    EXPECT_EQ(Reported(), request + request + "{\"event\":\"InterstitialShown\"}\n");
}

TEST_F(AdsTest, TheSlingshotHookShowsNothingWithTheShippedThreshold) {
    AnalyticsManager& manager = InstallWithThreshold(30);
    // This is longer than the threshold of 30 and long enough for the service to start, so neither
    // explains why no ad appears: waiting alone does not bring it.
    Seconds(40.0);
    manager.TryShowRazirEvidadiAd();
    EXPECT_FALSE(AdIsUp());
}

TEST_F(AdsTest, TheSlingshotHookGivesTimeAndInputBackWhetherItsAdFailsOrCloses) {
    AnalyticsManager& manager = InstallWithThreshold(0);
    Time::SetScale(0.5f);
    // The first pass runs before the service has started and the second after the five frames at
    // the end of the loop. Time stands still only while an ad is really up, and closing must leave
    // the same state in both passes.
    for (const bool serviceStarted : {false, true}) {
        manager.TryShowRazirEvidadiAd();
        EXPECT_EQ(AdIsUp(), serviceStarted);
        EXPECT_EQ(Time::Scale(), serviceStarted ? 0.0f : 0.5f);
        Ad().Close();

        EXPECT_EQ(Time::Scale(), 0.5f);
        EXPECT_EQ(Input::UpdateMode(), InputUpdateMode::PhysicsStep);
        EXPECT_FALSE(manager.ShowingInterstitial());
        Frames(5);
    }
}

TEST_F(AdsTest, TheOlderComponentsShowAdsAndTheirManagerIsSingleAndReportsEvenOffline) {
    _options.online.offline = true;
    Restart();
    const std::string json = R"({"base": "services/ads", "children": {"Break": {}}, "components": {
        "AdsManager": {"interstitial": ".", "managerAdObject": ".", "interstitialAdGO": "Break"}}})";
    // The first object keeps the manager's role. The second is built from the same JSON and
    // removes itself within a frame, which its reference shows by turning false.
    auto& manager = Build(json).RequireComponent<AdsManager>();
    const Ref<GameObject> second = Build(json);
    Frames();
    EXPECT_FALSE(second);

    Time::SetScale(0.0f);
    manager.LogSpawnEvent({{"id", "crate"}});
    manager.ShowInterstitialAd();
    Ad().Close();
    manager.HideInterstitialAd();
    // The scale was 0 before the ad, so this older manager does not restore what it found: it sets
    // 1.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Reported(),
              "{\"event\":\"SpawnedObject\",\"parameters\":{\"id\":\"crate\"}}\n{\"event\":\"InterstitialShown\"}\n");

    // AdShow works without an interstitialAdGO, which AdsManager insists on, so a bare object with
    // two references is enough here.
    const GameObject& bare =
        Build(R"({"base": "services/ads", "components": {"AdShow": {"interstitial": ".", "managerAdObject": "."}}})");
    AdShow::Instance->InitializeAds();
    AdShow::Instance->ShowInterstitialAd();
    EXPECT_TRUE(bare.Find("Screen")->IsActive());
}

TEST_F(AdsTest, AnObjectThatTheServicesFollowIsNeededAtStart) {
    // The number in a message is the case's index from zero, added to the prefix given to
    // ExpectRefused, so reordering the cases means renumbering the texts. AdShow comes last and
    // asks for two parts where both managers ask for three.
    const std::vector<Mistake> cases{
        {R"({"base": "services/ads", "components": {"Interstitial": {"closeButton": null}}})",
         "Interstitial of broken_ads_0: needs a screen and a closeButton"},
        {R"({"base": "services/ads", "components": {"AnalyticsManager": {"interstitial": ".", "managerAdObject": "."}}})",
         "AnalyticsManager of broken_ads_1: needs an interstitial, a managerAdObject and an interstitialAdGO"},
        {R"({"base": "services/video_tile", "children": {"Clip": {"components": {"AdsVideoPlayer": {"videoplayer": null}}}}})",
         "AdsVideoPlayer of broken_ads_2/Clip: it has no videoplayer"},
        {R"({"base": "services/ads", "components": {"AdsManager": {"interstitial": ".", "managerAdObject": "."}}})",
         "AdsManager of broken_ads_3: needs an interstitial, a managerAdObject and an interstitialAdGO"},
        {R"({"base": "services/ads", "components": {"AdShow": {"interstitial": "."}}})",
         "AdShow of broken_ads_4: needs an interstitial and a managerAdObject"},
    };
    ExpectRefused("test/broken_ads_", cases);
}

}  // namespace
}  // namespace game
