/*
 * Gives the slingshot tests a common way to enter a level, pull, shoot and read the state of play.
 * A level is chosen by writing the saved index before the mode is opened from the main menu. The
 * helpers that return the level or its projectile look them up afresh on each call, so their
 * results should not be kept across a change of level.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/slingshot/flow/RazirEvidadisConfiguration.h"
#include "game/slingshot/flow/RazirEvidadisLevelsManager.h"
#include "game/slingshot/levels/RazirEvidadisLevelController.h"
#include "support/PlayTest.h"

namespace game {

/// Plays the shipped slingshot levels.
class SlingshotTest : public testing_support::PlayTest {
protected:
    static constexpr const char* kIndexKey = RazirEvidadisLevelsManager::CURRENT_LEVEL_INDEX_PREF_NAME;
    static inline const Vec2 kPouch{-21.0f, 5.1f};

    /// The shipped levels' names, in the order of play.
    static std::vector<std::string> LevelNames() {
        std::vector<std::string> names;
        for (const LevelData& level :
             ShippedContent().Get<RazirEvidadisConfiguration>("config/slingshot_levels").Levels()) {
            names.push_back(level.LevelTemplate->Name());
        }
        return names;
    }

    static int BossIndex() {
        const std::vector<std::string> names = LevelNames();
        // If no level is called "boss", this gives the number of levels, which is one past the
        // last valid index.
        return static_cast<int>(std::ranges::find(names, "boss") - names.begin());
    }

    void Enter() { Play("wait 0.3\npress Slingshot\nwait 0.1"); }

    void EnterLevel(int savedIndex) {
        Boot();
        // Has to come before the mode is opened, which is when the saved index is read.
        Preferences::SetInt(kIndexKey, savedIndex);
        Enter();
    }

    // Leaves the finger down, so the caller decides when to let go with "up 0".
    void Pull(const Vec2& offset) {
        const Vec2 to = kPouch + offset;
        Play(fmt::format("down 0 {} {}\nmove 0 {} {} 0.1\nwait 0.1", kPouch.x, kPouch.y, to.x, to.y));
    }

    /// With a full pull, at that many degrees above the horizon.
    void Shoot(float degrees) {
        // The pull points away from the target and, at 4 units, exceeds the cap of 3.4. For 60
        // degrees the offset is about (-2, -3.46).
        Pull(-4.0f * Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)));
        Play("up 0\nwait 0.05");
    }

    bool Offers(const std::string& button, double withinSeconds) {
        return RunUntil([&] { return playtest::Playtester::CanPress(button); }, withinSeconds);
    }

    static GameObject& Level() { return Scene::FindFirst<RazirEvidadisLevelController>()->GetGameObject(); }
    static RazirEvidadisCharacterControllerBase* Projectile() { return Scene::FindFirst<Player>()->PlayerModel(); }

    /// Projectiles and enemies, as the HUD shows them.
    static std::string Counters() {
        const auto text = [](const char* counter) {
            return Level().Find(fmt::format("Hud/Safe/{}/Label", counter))->RequireComponent<Text>().GetText();
        };
        return text("Projectiles") + " " + text("Enemies");
    }
};

}  // namespace game
