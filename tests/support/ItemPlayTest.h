#pragma once

#include <fmt/core.h>

#include "game/entities/SpawnableEntity.h"
#include "game/health/HealthBase.h"
#include "support/PlayTest.h"

namespace testing_support {

/// Places items in the sandbox and acts on them, by touches.
class ItemPlayTest : public PlayTest {
protected:
    void OpenSandbox() {
        Boot();
        Play("press Sandbox\nwait 0.1");
    }

    /// Places an item and lets it settle.
    void Place(const std::string& id, float x, float y) { Play(fmt::format("pick {}\ntap {} {}\nwait 0.5", id, x, y)); }

    /// Selects an item with a tap, on its head if it has one, and presses one of its actions.
    void Act(const std::string& id, const std::string& action) {
        const engine::Vec3 point = PlaceOf(id, "Head");
        Play(fmt::format("tap {} {}\nwait 0.3\npress {}", point.x, point.y, action));
    }

    /// The spawned items of that id, without its button in the build menu.
    static std::vector<engine::GameObject*> Items(const std::string& id) {
        std::vector<engine::GameObject*> items = FindAll(id);
        std::erase_if(items,
                      [](const auto* item) { return item->template GetComponent<game::SpawnableEntity>() == nullptr; });
        return items;
    }

    static engine::GameObject& Item(const std::string& id) { return *Items(id).at(0); }

    /// The middle of the item's collider of that name, or else the item's own place.
    static engine::Vec3 PlaceOf(const std::string& id, const std::string& part = "") {
        for (const auto* collider : Item(id).GetComponentsInChildren<engine::Collider>()) {
            if (collider->Name() == part) return collider->WorldCenter();
        }
        return Item(id).GetTransform().Position();
    }

    /// Whether the item is gone, or it or one of its limbs has lost health.
    static bool IsHurt(const std::string& id) {
        return Items(id).empty() ||
               std::ranges::any_of(Item(id).GetComponentsInChildren<game::HealthBase>(),
                                   [](const auto* health) { return health->CurrentHealthPercent() < 1.0f; });
    }
};

}  // namespace testing_support
