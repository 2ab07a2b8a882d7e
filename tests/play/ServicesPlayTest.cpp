/*
 * Checks what surrounds play: analytics, remote values, the ad break, event cards, content errors
 * and the video tile. Options and saved flags are set before the first Play, so that the game
 * starts with them. Each analytics service writes its own file in the data folder, and Reported
 * turns such a file into short strings that tests compare as whole lists. PlayFile runs the named
 * checks at points within a script, as in the sandbox tests.
 */
#include <sstream>

#include "engine/base/TextFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalGameManager.h"
#include "game/events/BreathingScaleAnimation.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class ServicesPlayTest : public testing_support::PlayTest {
protected:
    /// The events in one service's file, each as "name key=value".
    std::vector<std::string> Reported(const std::string& service) const {
        const auto file = _dataFolder.Path() / ("analytics-" + service + ".jsonl");
        // A service that never wrote anything has no file, which reads as an empty list instead of
        // an error.
        std::istringstream lines(std::filesystem::exists(file) ? ReadTextFile(file) : "");
        std::vector<std::string> events;
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line, service);
            events.push_back(event.At("event").AsString());
            if (const Json* parameters = event.Find("parameters")) {
                // An event mode_open with the parameter sandbox set to an empty text becomes
                // "mode_open sandbox=". Each value is read as a string.
                for (const auto& [key, value] : parameters->Members())
                    events.back() += " " + key + "=" + value.AsString();
            }
        }
        return events;
    }

    // Puts the values in a local file and points the config URL at it, so no network is needed.
    // Call it before the first Play, as the options are meant for the start of the game.
    void UseRemoteValues(const std::string& json) {
        const auto file = _dataFolder.Path() / "remote.json";
        WriteTextFile(file, json);
        _options.online.remoteConfigUrl = "file://" + file.string();
    }
};

TEST_F(ServicesPlayTest, BothServicesGetTheEventsInOrderKeyedByMode) {
    PlayFile("services/tour.play");

    // The mode is the parameter's key and the item its value. Comparing whole lists also catches
    // events that are doubled, extra or out of order.
    const std::vector<std::string> expected{
        "mode_open sandbox=", "object_spawned sandbox=crate",       "mode_exit sandbox=",
        "mode_open battle=",  "object_spawned battle=battle_rifle", "mode_exit battle="};
    EXPECT_EQ(Reported("first"), expected);
    EXPECT_EQ(Reported("second"), expected);
}

TEST_F(ServicesPlayTest, OfflineNothingIsReportedAndNoEventIsOffered) {
    _options.online.offline = true;
    PlayFile("services/tour.play");

    EXPECT_TRUE(Reported("first").empty());
    EXPECT_TRUE(Reported("second").empty());
    EXPECT_EQ(Find("LoadingEvents").RequireComponent<Text>().GetText(), "No Events Available");
    // The error is expected here, and exactly once for the whole tour, not once per attempted
    // event.
    EXPECT_EQ(TakeError("No internet connection available"), 1);
}

TEST_F(ServicesPlayTest, TheAdBreakPausesBlocksTouchesAndGivesTheEarlierTimeScaleBack) {
    UseRemoteValues(R"({"interstitial_ad_frequency": 6})");
    const auto breakIsUp = [] { return Find("CoffeeBreak").IsActive(); };
    PlayFile("services/ad_break.play", {{"before",
                                         [&] {
                                             EXPECT_FALSE(breakIsUp());
                                             // A scale other than the usual 1 is set on purpose:
                                             // resetting to 1 after the break would otherwise look
                                             // the same as restoring the earlier value.
                                             Time::SetScale(0.25f);
                                         }},
                                        {"break",
                                         [&] {
                                             EXPECT_TRUE(breakIsUp());
                                             EXPECT_EQ(Time::Scale(), 0.0f);
                                             // No object may have been placed up to this point,
                                             // which shows that touches do not get through the
                                             // break.
                                             EXPECT_TRUE(FindAll("Objects").front()->Children().empty());
                                         }},
                                        {"ad",
                                         [] {
                                             // While the ad is showing, the player can neither
                                             // close it nor return to the game.
                                             EXPECT_FALSE(playtest::Playtester::CanPress("CloseAd"));
                                             EXPECT_FALSE(playtest::Playtester::CanPress("BackToGame"));
                                         }},
                                        {"resumed", [&] {
                                             EXPECT_FALSE(breakIsUp());
                                             EXPECT_EQ(Time::Scale(), 0.25f);
                                         }}});

    EXPECT_EQ(Reported("second").back(), "InterstitialShown");
    // The last but one entry: the break is reported before the ad that it shows.
    EXPECT_EQ(Reported("second").rbegin()[1], "interstitial_break sandbox=");
}

TEST_F(ServicesPlayTest, AnEventCardOpensItsPreviewAndThenItsSceneWhoseSetStands) {
    // Handles are stored with the positions, so a piece that has been destroyed is noticed as well
    // as one that has moved.
    std::vector<std::pair<Ref<GameObject>, Vec3>> set;
    const auto remember = [&] {
        EXPECT_EQ(Scene::Name(), "DemolitionScene");
        for (const auto& piece : Find("Objects").Children()) set.emplace_back(*piece, piece->GetTransform().Position());
    };
    const auto compare = [&] {
        for (const auto& [piece, position] : set) {
            // ASSERT_TRUE returns only from this lambda. It keeps the next line from dereferencing
            // a piece that is gone, while the script plays on.
            ASSERT_TRUE(piece);
            EXPECT_TRUE(testing_support::Near(piece->GetTransform().Position(), position, 0.1f)) << piece->Name();
        }
    };
    PlayFile("services/event.play",
             {{"preview",
               [] {
                   EXPECT_EQ(Find("EventPreview").Find("Frame/Title")->RequireComponent<Text>().GetText(),
                             "Demolition Day");
               }},
              {"opened", remember},
              {"standing", compare}});
    // With an empty set the comparison above would pass without checking anything.
    EXPECT_GT(set.size(), 10U);
}

TEST_F(ServicesPlayTest, AnEventsYardLeavesTheModeNameAsItWas) {
    PlayFile("services/event_yard.play", {{"placed", [] {
                                               EXPECT_EQ(Scene::Name(), "DemolitionScene");
                                               EXPECT_EQ(GlobalGameManager::Instance->CurrentGameMode(), "");
                                           }}});

    // The mode name is empty in an event's scene, so the key before the equals sign is empty too.
    // No mode_open is expected.
    const std::vector<std::string> expected{"object_spawned =crate", "mode_exit ="};
    EXPECT_EQ(Reported("first"), expected);
    EXPECT_EQ(Scene::Name(), "MainMenuScene");
}

TEST_F(ServicesPlayTest, ASceneThatDoesNotExistIsAContentError) {
    // The entry takes over everything from its base except the scene name. The error must come
    // when the content is added, not when a player opens the card.
    EXPECT_THROW(AddContent("test/lost_event", R"({"base": "events/demolition", "sceneName": "Nowhere"})"),
                 ContentError);
    EXPECT_THROW(AddContent("test/lost_loader", R"({"components": {"SceneLoader": {"sceneName": "Nowhere"}}})"),
                 ContentError);
}

TEST_F(ServicesPlayTest, OnlyAnEventThatIsNotCompletedPulses) {
    // Saved before the first Play, so the cards find the flag when they appear. The other card,
    // left without a flag, shows that pulsing works at all.
    SaveStore::SaveFlag(ShippedContent().Get<EventSO>("events/boss_hunt").CompletedSaveStr(), true);
    Play("wait 0.5");

    EXPECT_TRUE(Find("demolition").RequireComponent<BreathingScaleAnimation>().IsPulsing());
    EXPECT_FALSE(Find("boss_hunt").RequireComponent<BreathingScaleAnimation>().IsPulsing());
}

TEST_F(ServicesPlayTest, TheVideoTileLoopsItsClipAndOpensTheStore) {
    std::string opened;
    _options.online.openUrl = [&](const std::string& url) { opened = url; };
    Play("wait 20");
    const RenderTexture& picture = *Find("Clip").RequireComponent<RawImage>().GetTexture();
    // The red values along row 80 serve as a fingerprint of the current frame. Each call reads the
    // texture afresh.
    const auto row = [&] {
        std::vector<int> reds;
        for (int x = 0; x < picture.Width(); ++x) reds.push_back(picture.PixelAt(x, 80).r);
        return reds;
    };
    const std::vector<int> before = row();
    Play("wait 1.3\npress VideoTile");

    // One value per column, so this also fixes the clip's width at 120 and rules out comparing two
    // empty rows.
    EXPECT_EQ(before.size(), 120U);
    // After more than 21 seconds the picture must still be changing.
    EXPECT_NE(row(), before);
    // Only the end of the address is checked, so the part before the id is left open.
    EXPECT_TRUE(opened.ends_with("?id=games.tumbleyard")) << opened;
}

}  // namespace
}  // namespace game
