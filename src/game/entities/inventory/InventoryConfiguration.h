#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/core/Prelude.h"
#include "game/entities/spawning/SpawnTableId.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// A tab of the build menu.
enum class InventoryType : uint8_t { Characters, Weapons, Props, Explosives, BuildingBlocks, Machinery };

constexpr auto NamesOf(InventoryType /*type*/) {
    return std::array{"Characters", "Weapons", "Props", "Explosives", "BuildingBlocks", "Machinery"};
}

/// The button of one tab.
struct TabData {
    static void Describe(Fields<TabData>& fields);

    const Sprite* TabIcon = nullptr;
    InventoryType TabType{};
};

/// One entry of the build menu.
struct InventoryItemData {
    static void Describe(Fields<InventoryItemData>& fields);

    SpawnTableId Id;  // a key of the spawn table
    const Sprite* Icon = nullptr;
    float RotationAngle = 0.0f;  // of the icon, in degrees
    Vec2 ExtraSizeOnSides;       // added to each side of the icon
    Vec2 OffsetAmount;
    bool Flipped = false;
};

/// What a build menu offers.
class InventoryConfiguration : public Asset {
public:
    using Dictionary = std::map<InventoryType, std::vector<InventoryItemData>>;

    static void Describe(Fields<InventoryConfiguration>& fields);

    virtual Dictionary GetInventoryDictionary() const = 0;

    std::vector<TabData> Tabs;  // in the order shown

protected:
    /// Every button shows a picture, and every item has an id.
    void OnValidate() override;
};

}  // namespace game
