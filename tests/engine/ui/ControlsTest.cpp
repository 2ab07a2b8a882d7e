/*
 * Plays fingers and keys against buttons, a slider, a text field and a paged row of items, and
 * checks how they respond. A test builds its canvas from JSON, finds objects by name, then moves
 * input and time on with inherited helpers. Clicks of a watched button add up in one fixture
 * counter, read and cleared in one step, so a later check counts only what came after.
 */
#include <fmt/core.h>

#include "engine/audio/AudioOutput.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "support/UiTest.h"

namespace {

using namespace engine;
using namespace testing_support;

class ControlsTest : public UiTest {
protected:
    const Vec2 _middle{640, 360};
    const Vec2 _aside{100, 100};
    int _clicks = 0;

    Button& CountClicks(const std::string& name) {
        auto& button = Find(name).RequireComponent<Button>();
        button.OnClick.Add(&button, [this] { ++_clicks; });
        return button;
    }

    int TakeClicks() { return std::exchange(_clicks, 0); }
};

TEST_F(ControlsTest, AButtonClicksOnlyForAFingerThatComesAndGoesOnIt) {
    BuildCanvas(R"("Go": {"base": "ui/text_button"})");
    Button& button = CountClicks("Go");
    int sounds = 0;
    AudioOutput::Get().Played.Add(&button, [&](const AudioClip& /*clip*/) { ++sounds; });
    // With game time stopped, the button must still be back at full size by the last check.
    Time::SetScale(0.0f);

    Finger(FingerPhase::Down, _middle);
    EXPECT_LT(button.LookScale(), 1.0f);
    // A second finger comes and goes while the first still holds the button; the click waits for
    // the first to lift.
    Finger(FingerPhase::Down, _middle, 1);
    Finger(FingerPhase::Up, _middle, 1);
    EXPECT_EQ(_clicks, 0);
    Finger(FingerPhase::Up, _middle);
    EXPECT_EQ(TakeClicks(), 1);

    // None of these may click: leaving, entering, a cancelled press, a tap on a disabled button.
    // The one sound comes from the click before them.
    Swipe(_middle, _aside);
    Swipe(_aside, _middle);
    Finger(FingerPhase::Down, _middle);
    Finger(FingerPhase::Cancel, _middle);
    button.SetInteractable(false);
    Tap(_middle);
    Seconds(0.2);
    EXPECT_EQ(TakeClicks(), 0);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(button.LookScale(), 1.0f);
}

TEST_F(ControlsTest, APopupShieldsTheButtonsBehindIt) {
    BuildCanvas(R"("Popup": {"base": "ui/popup"},
                   "Go": {"base": "ui/text_button", "children": {"Label": {"components": {"Text": {"text": "Go on"}}}}})");
    CountClicks("Go");
    Tap(_middle);
    EXPECT_EQ(TakeClicks(), 0);
    EXPECT_TRUE(Ui::ReachableButtons().empty());

    Destroy(Find("Popup"));
    Frames();
    EXPECT_EQ(Reachable("Go").value().text, "Go on");
    Click("Go");
    EXPECT_EQ(TakeClicks(), 1);
}

TEST_F(ControlsTest, AButtonThatHidesItselfIsStillThereWhenTheGameSeesTheFingerLift) {
    BuildCanvas(R"("Go": {"base": "ui/text_button", "components": {"Button":
        {"onClick": [{"target": ".", "call": "GameObject.SetActive", "args": [false]}]}}})");
    bool liftedOverUi = false;
    // Each event overwrites the flag, so after the tap it holds the answer for the lift, although
    // the button's own onClick hides it.
    Input::Get().FingerChanged.Add(&Find("Go"), [&](const FingerEvent& event, int /*slot*/) {
        liftedOverUi = Ui::Raycast(event.position) != nullptr;
    });
    Tap(_middle);
    EXPECT_TRUE(liftedOverUi);
    EXPECT_EQ(Ui::Raycast(_middle), nullptr);
}

TEST_F(ControlsTest, AButtonMayBeDestroyedUnderTheFingerOrLoadAScene) {
    BuildCanvas(R"("Go": {"base": "ui/text_button"})");
    Finger(FingerPhase::Down, _middle);
    Destroy(Find("Go"));
    // The pressed button is gone by now; getting through these two events without a failure is the
    // test.
    Finger(FingerPhase::Move, _middle);
    Finger(FingerPhase::Up, _middle);

    AddContent("scenes/BehindTheButton", "{}");
    BuildCanvas(R"("Go": {"base": "ui/text_button"})");
    CountClicks("Go").OnClick.Add(&Find("Go"), [] { Scene::Load("BehindTheButton"); });
    Tap(_middle);
    EXPECT_EQ(Scene::Name(), "BehindTheButton");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    BuildCanvas(R"("Slider": {"base": "ui/slider"})");
    auto& slider = Find("Slider").RequireComponent<Slider>();
    std::vector<float> values;
    slider.OnValueChanged.Add(&slider, [&](float value) { values.push_back(value); });

    Tap(_middle);
    EXPECT_TRUE(Near(OnScreen("Handle").Center(), _middle));
    Swipe(_middle, _aside);
    Swipe(_middle, {1200, 0});
    // The tap gives 0.5. The first swipe starts there, which raises nothing new, and ends at 0;
    // the second starts at 0.5 and ends at 1.
    EXPECT_EQ(values, (std::vector{0.5f, 0.0f, 0.5f, 1.0f}));
}

TEST_F(ControlsTest, ATextFieldTakesKeysOnlyWhileItIsTheLastThingTouched) {
    BuildCanvas(R"("Field": {"base": "ui/panel", "components": {"InputField": {"label": "Label"}},
                             "children": {"Label": {"base": "ui/text"}}})");
    const auto type = [](std::initializer_list<const char*> keys) {
        for (const char* key : keys) Input::Get().Typed.Raise(key);
    };
    type({"0"});
    Tap(_middle);
    Tap(_middle);
    // The backspace must remove the whole "é", which takes more than one byte in UTF-8, and leave
    // the "1". The line break ends the input, so "3" is dropped and "12" remains.
    type({"1", "é", "\b", "2", "\n", "3"});
    Tap(_middle);
    Tap(_aside);
    type({"4"});
    EXPECT_EQ(Find("Field").RequireComponent<InputField>().GetText(), "12");
}

TEST_F(ControlsTest, ALongRowIsPagedByButtonsAndByDraggingWithoutClickingAnItem) {
    BuildCanvas(R"("Bar": {"base": "ui/item_bar"})");
    const auto add = [](int from, int to) {
        for (int i = from; i < to; ++i) {
            Make("ui/card_button", {.parent = &Find("Items").GetTransform()}).SetName(fmt::format("item{}", i));
        }
    };
    add(0, 10);
    Frames();
    EXPECT_FALSE(Find("NextPage").IsActive());

    add(10, 25);
    Frames(2);
    const Rect firstPlace = OnScreen("item0");
    // A page holds ten items: item10 is the first one out of reach, and one page on it must lie
    // exactly where item0 was.
    EXPECT_FALSE(Reachable("PreviousPage") || Reachable("item10"));
    for (const auto& [button, leading] : {std::pair{"NextPage", "item10"}, {"PreviousPage", "item0"}}) {
        Click(button);
        Seconds(1.0);
        EXPECT_TRUE(Near(OnScreen(leading), firstPlace)) << button;
    }

    CountClicks("item5");
    // The drag starts on item5, so a click would be counted if dragging did not rule it out.
    Swipe(OnScreen("item5").Center(), OnScreen("item5").Center() - Vec2(170, 0));
    Seconds(1.0);
    EXPECT_TRUE(Near(OnScreen("item2"), firstPlace));
    EXPECT_EQ(TakeClicks(), 0);

    Click("NextPage");
    Click("NextPage");
    Seconds(1.0);
    EXPECT_TRUE(Reachable("item24"));
    EXPECT_FALSE(Reachable("NextPage"));
}

}  // namespace
