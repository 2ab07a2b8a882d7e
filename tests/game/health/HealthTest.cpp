/*
 * Checks the rules that Health and VeskoPlayHealth share and the few in which they differ. A
 * HealthLog subscribes to a health and turns its events into text lines, so a test can compare
 * their kind, amount and order in one go. Started() builds an object and runs frames before the
 * test deals any damage. Besides the main pool, the tests cover the fragile pool, a sub-health
 * that forwards its damage, and two linked healths that act as one.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/physics3d/Collider.h"
#include "game/health/Health.h"
#include "game/health/VeskoPlayHealth.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Writes down the events of a health, in order.
struct HealthLog : Object {
    // The handlers capture this, so a log has to stay where it was constructed and is kept as a
    // named local for as long as its health may raise events.
    explicit HealthLog(HealthBase& health) {
        health.OnDamageEvent.Add(this, [this](float damage, DamageType type) {
            // A whole float is printed without decimals, so 50.0f gives "Bullet 50". The expected
            // lines depend on that.
            lines.push_back(fmt::format("{} {}", NameOf(type), damage));
        });
        health.OnHealEvent.Add(this, [this](float heal) { lines.push_back(fmt::format("heal {}", heal)); });
        health.OnDeathEvent.Add(this, [this] { lines.emplace_back("death"); });
    }

    std::vector<std::string> lines;
};

struct RightwardBullet final : IBullet {
    Quat FlightRotation() const override { return {}; }
};

class HealthTest : public testing_support::EngineTest {
protected:
    using Lines = std::vector<std::string>;

    GameObject& Started(const std::string& components) {
        GameObject& object = Build(R"({"components": {"BoxCollider": {}, )" + components + "}}");
        Frames();
        return object;
    }
};

TEST_F(HealthTest, BothFamiliesShareThePoolsAndDieOnce) {
    for (const std::string family : {"Health", "VeskoPlayHealth"}) {
        SCOPED_TRACE(family);
        GameObject& object = Started('"' + family + R"(": {"initialHealth": 80, "destroyOnDeath": false})");
        auto& health = object.RequireComponent<HealthBase>();
        auto& collider = object.RequireComponent<Collider>();
        const HealthLog log(health);

        // Starting from 80, the pool stops at its maximum of 100, yet the heal event reports the
        // full 50 asked for.
        health.Heal(50.0f);
        EXPECT_EQ(health.CurrentHealth(), 100.0f);
        health.DamageFromBullet(50.0f, {}, RightwardBullet(), collider);
        // Raising the maximum keeps the share and not the amount: 50 of 100 becomes 100 of 200.
        health.SetNewMaxHealth(200.0f);
        EXPECT_EQ(health.CurrentHealth(), 100.0f);
        health.DamageFromMelee(99.0f, object.GetTransform(), {}, collider);
        EXPECT_FALSE(health.IsDead());
        health.Damage(1.0f, DamageType::Explosion);
        // The explosion took the last point, so this Kill comes too late and must not add a second
        // "death".
        health.Kill(DamageType::Regular);

        EXPECT_EQ(log.lines, (Lines{"heal 50", "Bullet 50", "Melee 99", "Explosion 1", "death"}));
        EXPECT_TRUE(object.IsActive());
        // Comparing the two null checks with "not equal" holds when exactly one of the families is
        // on the object.
        EXPECT_NE(object.GetComponent<Health>() == nullptr, object.GetComponent<VeskoPlayHealth>() == nullptr);

        health.Damage(5.0f, DamageType::Regular);
        // Both accept a blow after death, but Health counts on below zero while VeskoPlayHealth
        // stays at 0.
        EXPECT_EQ(health.CurrentHealth(), family == "Health" ? -5.0f : 0.0f);
    }
}

TEST_F(HealthTest, AnEmptyFragilePoolKillsSilentlyAndDeathRemovesTheObjectAsSet) {
    const Ref<Health> destroyed = Started(R"("Health": {"fragileHealth": 30})").GetComponent<Health>();
    auto& disabled = Started(R"("VeskoPlayHealth": {"fragileHealth": 40, "destroyOnDeath": false,
                                                    "disableOnDeath": true})")
                         .RequireComponent<VeskoPlayHealth>();
    const HealthLog log(*destroyed);

    disabled.DamageFragile(10.0f, {});
    // 10 of 40 is gone, which leaves 0.75, and the main pool is untouched by fragile damage.
    EXPECT_EQ(disabled.CurrentFragileHealthPercent(), 0.75f);
    EXPECT_EQ(disabled.CurrentHealthPercent(), 1.0f);
    disabled.DamageFragile(30.0f, {});
    destroyed->DamageFragile(30.0f, DamageType::Regular);
    Frames();

    // Fragile damage raises no damage event, so the log holds the death alone.
    EXPECT_EQ(log.lines, Lines{"death"});
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(disabled.GetGameObject().IsActive());
}

TEST_F(HealthTest, ASubHealthPassesItsDamageOn) {
    GameObject& main = Build(R"({"components": {"VeskoPlayHealth": {}},
        "children": {"Turret": {"components": {"SubVeskoPlayHealth": {"veskoPlayHealth": ".."}}}}})");
    Frames();
    auto& sub = main.Find("Turret")->RequireComponent<VeskoPlayHealth>();
    const HealthLog mainLog(main.RequireComponent<VeskoPlayHealth>());

    sub.DamageFromLaser(30.0f, {}, {}, sub.GetTransform());

    // The laser hit on the sub-health reaches the main one as Regular damage of the same size, and
    // the sub-health's own pool stays full.
    EXPECT_EQ(mainLog.lines, Lines{"Regular 30"});
    EXPECT_EQ(sub.CurrentHealth(), 100.0f);
}

TEST_F(HealthTest, LinkedHealthsAreOneLifeWhicheverIsHit) {
    for (const bool lastBlowToTheLead : {true, false}) {
        GameObject& object = Started(R"("Health": {"initialHealth": 40, "maxHealth": 40, "destroyOnDeath": false},
                                        "VeskoPlayHealth": {}, "HealthLink": {"lead": "Health"})");
        // Both are held as HealthBase so that the conditional expression further down can name
        // either of them as the target.
        HealthBase& lead = object.RequireComponent<Health>();
        HealthBase& follower = object.RequireComponent<VeskoPlayHealth>();
        const HealthLog leadLog(lead);
        const HealthLog followerLog(follower);

        lead.Damage(10.0f, DamageType::Explosion);
        follower.Damage(20.0f, DamageType::Bullet);
        follower.Heal(5.0f);
        // The follower takes on the lead's pool of 40: 40 - 10 - 20 + 5 = 15, whichever of the two
        // was called.
        EXPECT_EQ(lead.CurrentHealth(), 15.0f);
        EXPECT_EQ(follower.CurrentHealth(), 15.0f);
        (lastBlowToTheLead ? lead : follower).Damage(15.0f, DamageType::Melee);

        for (const HealthLog* log : {&leadLog, &followerLog}) {
            // Three damages, one heal and one death: each event shows up once on either side and
            // does not echo between the linked healths.
            EXPECT_EQ(log->lines.size(), 5U);
            EXPECT_EQ(std::ranges::count(log->lines, "death"), 1);
        }
        EXPECT_FALSE(object.IsDoomed()) << "the lead alone decides the object's fate";
    }
}

}  // namespace
}  // namespace game
