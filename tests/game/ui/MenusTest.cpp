/*
 * Checks the main menu's cards and the build menu. The cards are pressed in the running game,
 * while the build menu is set up on a bare canvas from a small inventory made for the test. That
 * inventory has one page with one object, so the effects of its icon settings can be measured on
 * screen.
 */
#include "engine/async/Routines.h"
#include "game/core/GlobalGameManager.h"
#include "game/entities/interaction/SelectionManager.h"
#include "game/ui/build_menu/OrientationButton.h"
#include "support/PlayTest.h"
#include "support/UiTest.h"

namespace {

using namespace game;
using namespace testing_support;
using MainMenuTest = PlayTest;

TEST_F(MainMenuTest, EachCardSetsItsModeAndOpensItsScene) {
    const struct {
        std::string card, mode, scene;
    } cases[] = {{"Sandbox", "sandbox", "MainScene"},
                 {"Battle", "battle", "BattleMode"},
                 {"Slingshot", "razirevidadi", "RazirEvidadisTest"}};
    // The game is booted anew for each card, since pressing one leaves the main menu.
    for (const auto& [card, mode, scene] : cases) {
        Boot();
        Play("wait 1\npress " + card);
        EXPECT_EQ(Scene::Name(), scene);
        EXPECT_EQ(GlobalGameManager::Instance->CurrentGameMode(), mode);
    }
}

/// A build menu of one page, outside any mode.
class BuildMenuTest : public UiTest {
protected:
    BuildMenuTest() {
        AddContent("test/one_tab_inventory", R"({"type": "BattlemodeInventoryConfiguration",
            "tabs": [{"tabType": "Characters", "tabIcon": "icons/star"}],
            "battleModeObjects": [{"id": "crate", "icon": "props/crate", "rotationAngle": 90, "extraSizeOnSides": [5, 0],
                                   "offsetAmount": [3, 4], "flipped": true}]})");
        BuildCanvas(R"(
            "Menu": {"base": "hud/build_menu", "components": {"PopIn": null, "BuildMenuController":
                {"inventories": [{"type": "Characters", "controller": "#CharactersPage"}]}}},
            "Turn": {"base": "ui/icon_button", "components": {"OrientationButton":
                {"button": ".", "icon": "Icon", "spriteLeft": "icons/left", "spriteRight": "icons/right"}}})");
        _menu = &Find("Menu").RequireComponent<BuildMenuController>();
        _menu->Init(ShippedContent().Get<InventoryConfiguration>("test/one_tab_inventory"), _selection);
        // Lets the menu run for two frames before a test clicks or measures anything.
        Frames(2);
    }

    SelectionManager _selection;
    Ref<BuildMenuController> _menu;
};

TEST_F(BuildMenuTest, ASinglePageIsOpenWithoutTabsOrCloseButtonAndItsIconIsAdjusted) {
    // With just one page there is nothing to switch between, so neither control may be reachable.
    EXPECT_FALSE(Reachable("TabCharacters") || Reachable("CloseBuildMenu"));
    const UiArea icon = UiArea::Of(*Find("crate").Find("Icon"));
    EXPECT_TRUE(Near(icon.OnScreen().Size(), {70, 80}, 0.01f));
    EXPECT_TRUE(Near(icon.OnScreen().Center() - OnScreen("crate").Center(), {3, 4}, 0.01f));
    // A negative determinant means the icon is mirrored. The rotation by 90 degrees alone would
    // leave it positive.
    EXPECT_LT(icon.toScreen.Determinant(), 0.0f);

    Click("crate");
    EXPECT_EQ(_selection.SelectedInventoryObject(), "crate");
}

TEST_F(BuildMenuTest, ATypeWithoutAPageIsAnErrorAndLeavesNoPageOpen) {
    // Opening a page is a routine, so it has to be started and not merely called.
    StartRoutine(*_menu, _menu->OpenInventory(InventoryType::Weapons));
    EXPECT_EQ(TakeError("No inventory with type Weapons found."), 1);
    EXPECT_FALSE(Reachable("crate"));
}

TEST_F(BuildMenuTest, TheOrientationButtonTurnsTheMenuOnceItIsInitialised) {
    // Until it is given its menu, the button changes nothing when clicked and the orientation
    // stays at 1.
    Click("Turn");
    EXPECT_EQ(_menu->Orientation().x, 1.0f);
    Find("Turn").RequireComponent<OrientationButton>().Init(*_menu, true);
    Click("Turn");
    EXPECT_EQ(_menu->Orientation().x, -1.0f);
    // The icon has to follow the orientation, so -1 shows the left sprite.
    EXPECT_EQ(Find("Turn").Find("Icon")->RequireComponent<Image>().GetSprite()->Id(), "art/icons/left");
}

}  // namespace
