/*
 * Builds objects that carry one mistake apiece and checks that start-up refuses them with a
 * message naming the fault. The work is one table of pairs, JSON text and expected message, which
 * a shared helper walks through. The table goes from numbers out of range, through parts that are
 * null or empty, to references that lead to nothing usable. Where a case starts from a shipped
 * "base", the rest of the object stays valid, so the message can be traced to the one change laid
 * over it.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace game {
namespace {

using namespace engine;
using namespace testing_support;

class BrokenSandboxContentTest : public EngineTest {};

// Each case is a shipped template or a small object with one mistake, and the error that must name it at start.
TEST_F(BrokenSandboxContentTest, AMistakeIsRefusedAtStartWithItsFileAndItsPlace) {
    // This asset has TouchPosition but no TouchPress, which is the gap that the PlayerInput case
    // below relies on. It has to be added before ExpectRefused runs, because that case refers to
    // it by its id.
    AddContent("test/few_actions",
               R"({"type": "InputActionAsset", "actions": {"TouchPosition": {"control": "Position"}}})");
    // The order matters: a case's place, counted from zero, becomes part of its object's name. The
    // case without a menuButton is the seventh, so its message says sandbox_hud_6. A new case put
    // above it would shift the numbers in that message and in the two after it, so new cases
    // belong at the end.
    const std::vector<Mistake> cases{
        // numbers outside what the code can use
        {R"({"base": "ui/events/card", "components": {"BreathingScaleAnimation": {"duration": 0}}})",
         "components.BreathingScaleAnimation.duration: expected a number above 0"},
        {R"({"base": "sandbox/hud", "children": {"Safe": {"children": {"Modifiers": {"components": {
            "SandboxGameModifiersUI": {"minMaxTime": [0.1, 50]}}}}}}})",
         "components.SandboxGameModifiersUI.minMaxTime[1]: expected a number above 0 and at most 10"},
        {R"({"components": {"RectTransform": {}, "GridLayout": {}, "ResponsiveGridLayout": {"numberOfRows": -1}}})",
         "components.ResponsiveGridLayout.numberOfRows: expected a number from 0 to 100"},
        {R"({"components": {"RectTransform": {}, "FlexibleGridLayoutGroup": {"offAxisAspectRatio": 0}}})",
         "components.FlexibleGridLayoutGroup.offAxisAspectRatio: expected a number above 0 and at most 100"},
        {R"({"base": "sandbox/view", "children": {"VirtualCamera": {"components": {
            "SandboxCameraController": {"minMaxZoom": [6, 3]}}}}})",
         "minMaxZoom needs a least zoom above 0 and a most zoom no smaller"},
        {R"({"base": "sandbox/view", "children": {"VirtualCamera": {"components": {"SandboxCameraController": null,
            "SandboxCameraController2Finger": {"virtualCamera": ".", "followObject": "../CameraFollow"}}}}})",
         "minMaxZoom needs a least zoom above 0 and a most zoom no smaller"},
        // parts that the code follows without asking
        {R"({"base": "sandbox/hud", "components": {"SandboxUIController": {"menuButton": null}}})",
         R"(SandboxUIController of sandbox_hud_6: "menuButton" is needed)"},
        {R"({"base": "hud/global_actions", "components": {"GlobalActionsPanelController": {"buttonTemplate": null}}})",
         R"(GlobalActionsPanelController of sandbox_hud_7: "buttonTemplate" is needed)"},
        {R"({"base": "scenes/MainScene", "children": {"Context": {"components": {
            "ConfigurationsInstaller": {"weaponManagerConfiguration": null}}}}})",
         R"(ConfigurationsInstaller of sandbox_hud_8/Context: "weaponManagerConfiguration" is needed)"},
        {R"({"base": "events/demolition", "completedSaveStr": ""})", R"(an event needs its "completedSaveStr")"},
        {R"({"base": "scenes/MainScene", "children": {"Context": {"components": {
            "PlayerInput": {"actions": "test/few_actions"}}}}})",
         R"(the touches need the input action "TouchPress")"},
        {R"({"base": "sandbox/background", "components": {"BackgroundChooser": {
            "possibleBackgrounds": [{"backgroundSprite": "backgrounds/hills"}, {"topBorderColor": "#a9dcf7"}]}}})",
         "possibleBackgrounds[1] has no backgroundSprite"},
        {R"({"type": "EventUIDataSO", "description1": "A yard with nothing to show."})", R"("eventSprite" is needed)"},
        {R"({"children": {"Lens": {"components": {"VirtualCamera": {}}}, "Follow": {}},
            "components": {"SandboxCameraController": {"virtualCamera": "Lens", "followObject": "Follow",
                                                       "minMaxZoom": [2, 8]}}})",
         "a sandbox camera needs a VirtualCamera beside it"},
        {R"({"components": {"PreparedSet": {"items": {"crate": [[0, 0.5]], "teapot": [[2, 0.5]]}}}})",
         "components.PreparedSet.items.teapot: there is no item \"teapot\" in a spawn table"},
    };
    // The last part of this prefix, followed by the case's index, gives the names spelled out
    // above, such as sandbox_hud_8/Context for a child of the ninth case. If the prefix changes,
    // those texts must change with it.
    ExpectRefused("test/sandbox_hud_", cases);
}

}  // namespace
}  // namespace game
