/*
 * Checks buttons, scroll bars, input fields and colour pickers by sending them touches and keys as
 * a player would. Each fixture builds its control around the middle of the screen and records what
 * its callbacks report; tests then compare these records. Since each event sent through the
 * fixture runs a frame, a control has reacted by the time the next line looks at it.
 */
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/UiImage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In a corner, clear of the button, which spans 50 pixels to each side of the middle.
constexpr Vec2 Elsewhere{20, 20};

class ButtonTest : public CanvasFixture {
protected:
    ButtonTest() {
        button.onClick.Add(owner, [this] { ++clicks; });
    }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const ReachableControl& control : Ui().ReachableControls())
            names.push_back(control.name);
        return names;
    }

    Button& button = AddTo<Button>(sheet, Centered({}, {200, 200}), "go");
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenTheFingerComesDownAndLiftsOnIt) {
    Down(Middle);
    EXPECT_TRUE(button.IsPressed());
    Move(Elsewhere);
    EXPECT_FALSE(button.IsPressed());
    Up(Elsewhere);
    Down(Elsewhere);
    Up(Middle);
    EXPECT_EQ(clicks, 0);

    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ButtonTest, AFingerThatCameDownBeforeAHoldOrDuringItClicksNothing) {
    // Were the hold measured in scaled time, it would last ten times as long and still be on after
    // the wait below.
    Time::SetScale(0.1f);  // The hold is of real time.
    for (const bool isDownFirst : {true, false}) {
        if (isDownFirst)
            Down(Middle);
        button.Hold();
        if (!isDownFirst)
            Down(Middle);
        EXPECT_TRUE(button.IsHeld());
        RunFor(Button::HoldSeconds + Time::FixedDelta);
        EXPECT_FALSE(button.IsHeld());
        Up(Middle);
    }
    EXPECT_EQ(clicks, 0);

    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClicksWhenItMovesFromUnderAFingerThatKeepsStill) {
    Down(Middle);
    // Moves it by 150 pixels, away from under the finger. The finger itself did not move, so the
    // press still counts, unlike one that slides off.
    button.rect.layout.position.y = 300;
    Up(Middle);

    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheGameHearsOfTheFingerFirstAndKnowsThatItIsOnTheInterface) {
    std::vector<bool> overUi;
    Touch().onFingerDown.Subscribe(owner, [&](const Finger& finger) {
        // Runs before the button has reacted to the same touch, though the finger already knows
        // that it began on the interface.
        EXPECT_FALSE(button.IsPressed());
        overUi.push_back(finger.startedOverUi);
    });
    // Does not take touches, so the second tap still counts as outside the interface.
    AddTo<UiImage>(sheet);

    Tap(Middle);
    Tap(Elsewhere);

    EXPECT_THAT(overUi, ElementsAre(true, false));
}

TEST_F(ButtonTest, APressIsLostWithTheFocusOrWhenTheButtonIsHiddenOrCovered) {
    // The covering image has to come last: it stays on the sheet and would block the presses of
    // later rounds.
    const std::function<void()> interruptions[] = {[&] { Send(FocusEvent{false}); },
                                                   [&] { button.object.SetActive(false); },
                                                   [&] { AddTo<UiImage>(sheet).takesTouches = true; }};
    for (const auto& interrupt : interruptions) {
        button.object.SetActive(true);
        Down(Middle);
        interrupt();
        Up(Middle);
        EXPECT_FALSE(button.IsPressed());
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ASecondFingerPressesNothing) {
    // Lies under Elsewhere, so the second finger does come down on a button and is ignored only
    // because the first is still pressing.
    AddTo<Button>(sheet, At(Anchor::BottomLeft, {}, {200, 200})).onClick.Add(owner, [] { FAIL(); });

    Down(Middle);
    Down(Elsewhere, 1);
    Up(Elsewhere, 1);
    Up(Middle);

    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OfTwoTapsInAFrameTheSecondIsDroppedIfTheFirstLeavesTheScene) {
    Scenes::Register("Next", [] {});
    button.onClick.Add(owner, [] { Scenes::Load("Next"); });
    using enum FingerEvent::Phase;
    // Both taps reach the game within one frame. In this block the names `Down` and `Up` mean the
    // phases, hiding the fixture's methods.
    for (const auto phase : {Down, Up, Down, Up})
        host.Send(FingerEvent{phase, Middle});

    RunFrames(1);

    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AClickThatThrowsIsAFaultAndTheButtonStillWorks) {
    button.onClick.Add(owner, [] { throw std::runtime_error("broken"); });
    // One for each tap. The counting callback was added first, so it has run by the time the other
    // throws.
    expectedFaults = 2;

    Tap(Middle);
    Tap(Middle);

    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TheHigherCanvasTakesTheTouchWhicheverCameFirst) {
    // Made later but sorted below the sheet, so it hides nothing until its order is raised above
    // it.
    Canvas& other = SceneObject::Create("other").Add<Canvas>(-1);
    AddTo<Button>(other.object, {}, "cover");
    EXPECT_THAT(Reachable(), ElementsAre("go"));

    other.sortOrder = 1;
    EXPECT_THAT(Reachable(), ElementsAre("cover"));
}

TEST_F(ButtonTest, WhatIsFadedOutClippedOrShrunkToNothingIsOutOfReach) {
    // Has a sort order of its own, yet still fades with the group on the sheet above it.
    Canvas& nested = sheet.AddChild("nested").Add<Canvas>(1);
    AddTo<Label>(nested.object).text = "关卡 1";
    CanvasGroup& group = sheet.Add<CanvasGroup>();
    group.alpha = 0;
    EXPECT_THAT(Reachable(), IsEmpty());
    EXPECT_THAT(Ui().VisibleTexts(), IsEmpty());

    group.alpha = 0.5f;
    EXPECT_THAT(Reachable(), ElementsAre("go"));
    EXPECT_THAT(Ui().VisibleTexts(), ElementsAre("关卡 1"));

    // Spans 275 to 325 units from the button's centre, while the button ends at 100, so clipping
    // leaves nothing of it.
    AddTo<Button>(button.object, Centered({300, 0}, {50, 50}), "outside");
    button.rect.clipsChildren = true;
    EXPECT_THAT(Reachable(), ElementsAre("go"));

    // The button is still active and opaque, but a size of nothing cannot be hit.
    button.transform.SetLocalScale(Vec3::Zero);
    EXPECT_FALSE(Ui().HitTest(Middle));
}

using ScrollBarTest = CanvasFixture;

TEST_F(ScrollBarTest, FollowsADragBeyondItsEndsAndTellsOnlyOfAFingersChanges) {
    ScrollBar& bar = AddTo<ScrollBar>(sheet, Centered({}, {800, 80}));
    std::vector<float> values;
    bar.onValueChanged.Add(owner, [&] { values.push_back(bar.Value()); });
    // Clamped to 1, and not reported, as the change comes from code and not from a finger.
    bar.SetValue(7);
    EXPECT_EQ(bar.Value(), 1);

    Down(bar.ScreenPointOf(0.3f));
    // Leaves the bar sideways without changing the value, so nothing is reported. The next move
    // goes past the low end and gives 0.
    Move(bar.ScreenPointOf(0.3f) + Vec2{0, 300});
    Move({0, 0});

    EXPECT_THAT(values, ElementsAre(0.3f, 0));
}

class InputFieldTest : public CanvasFixture {
protected:
    InputFieldTest() {
        field.SetText("12");
        field.onEndEdit.Add(owner, [this](const std::string& text) { ended.push_back(text); });
        // The first tap starts editing with the whole text selected, so the first characters typed
        // replace "12".
        Tap(Middle);
    }

    InputField& field = AddTo<InputField>(sheet, Centered({}, {400, 100}));
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, KeysEditWholeCharactersAtTheCaret) {
    field.maxLength = 5;
    // The line break is dropped, and Backspace removes the three bytes of 球 as one character.
    // Backspace at the start and Delete at the end do nothing. Of "6789" only three characters fit
    // within the limit of 5.
    const std::pair<InputEvent, const char*> steps[] = {
        {TextEvent{"3球\n5"}, "3球5"}, {Key::Left, "3球5"},       {Key::Backspace, "35"},
        {TextEvent{"."}, "3.5"},       {Key::Home, "3.5"},        {Key::Backspace, "3.5"},
        {Key::Delete, ".5"},           {Key::End, ".5"},          {Key::Delete, ".5"},
        {TextEvent{"6789"}, ".5678"},  {Key::SelectAll, ".5678"}, {Key::Delete, ""}};
    for (const auto& [event, expected] : steps) {
        Send(event);
        EXPECT_EQ(field.Text(), expected);
    }
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(InputFieldTest, ASecondTapPlacesTheCaret) {
    // The tap falls between the two centred digits and drops the selection, so the dot goes in
    // between instead of replacing them.
    Tap(Middle);
    Send(TextEvent{"."});
    EXPECT_EQ(field.Text(), "1.2");
}

TEST_F(InputFieldTest, EnterOrATouchElsewhereEndsTheEditOnceAndEscapeDropsIt) {
    Send(TextEvent{"1"});
    Send(Key::Enter);
    // Ignored, since Enter has ended the edit.
    Send(TextEvent{"not editing"});
    Tap(Middle);
    Send(TextEvent{"2"});
    Tap(Elsewhere);
    Tap(Middle);
    Send(TextEvent{"3"});
    // Brings back "2", the text from before this edit, and reports nothing; nor does the tap that
    // follows.
    Send(Key::Escape);
    Tap(Elsewhere);

    EXPECT_THAT(ended, ElementsAre("1", "2"));
    EXPECT_EQ(field.Text(), "2");
}

TEST_F(InputFieldTest, StaysMarkedInvalidUntilItsTextChanges) {
    field.MarkInvalid();
    Send(Key::Escape);
    Tap(Middle);
    EXPECT_TRUE(field.IsInvalid());

    Send(TextEvent{"4"});
    EXPECT_FALSE(field.IsInvalid());
}

using ColorPickerTest = CanvasFixture;

TEST_F(ColorPickerTest, KeepsTheHueOfTheColourItWasGivenEvenThroughBlack) {
    ColorPicker& picker = AddTo<ColorPicker>(sheet, Centered({}, {600, 600}));
    Color told;
    picker.onColorChanged.Add(owner, [&](Color color) { told = color; });
    const auto rgb = [&] { return Vec3{told.r, told.g, told.b}; };

    // Each has one channel at 1 and one at 0, so it is what the full brightness and strength of
    // its hue should give.
    for (const Vec3 pure : {Vec3{1, 0.5f, 0}, Vec3{0, 1, 0.25f}, Vec3{0.5f, 0, 1}, Vec3{1, 0, 0.5f}}) {
        picker.SetColor(Color{pure.x, pure.y, pure.z}.Shaded(0.5f));
        Down(Middle);
        // Dragging past the lower right corner gives black, from which no hue could be worked out.
        // Returning to the pure colour at the upper right shows that the picker remembers the hue
        // itself.
        Move({540, 0});
        EXPECT_EQ(told, Color::Black);
        Move({540, 960});
        Up({540, 960});
        EXPECT_THAT(rgb(), IsNear(pure, 1e-4f));
    }

    // 280 units below the centre, still inside the picker, whose lower edge is at 300.
    Tap(Middle - Vec2{0, 140});
    EXPECT_THAT(rgb(), IsNear(Vec3{0, 1, 1}, 1e-4f)) << "the middle of the strip is cyan";
}

}  // namespace
}  // namespace Engine
