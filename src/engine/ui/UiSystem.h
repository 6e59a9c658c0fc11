#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/Canvas.h"

namespace Engine {

class Control;
class InputField;
class QuadList;

struct ReachableControl {
    std::string name;
    Vec2 center;  ///< Pixels.
    Ref<Control> control;
};

/// All the canvases of the world as one stack: what is drawn, and what a finger meets. One finger at a time
/// works a control, so that two buttons are never pressed together.
class UiSystem : public Object {
public:
    UiSystem();

    /// The topmost widget at that pixel that takes touches; absent where a finger reaches the game.
    Ref<Widget> HitTest(Vec2 screenPoint) const;
    /// The controls that a tap on their middle would reach now, from the bottom up.
    std::vector<ReachableControl> ReachableControls() const;
    /// What is drawn on the screen, covered or not, from the bottom up.
    std::vector<std::string> VisibleTexts() const;

    /// A finger is lifting from a control now, so what happens meanwhile is the player's doing.
    bool IsEndingPress() const { return isEndingPress; }

    /// The world's part, after the finger events of the frame have gone to the game.
    void Handle(const InputEvent& event);
    void Paint(QuadList& list) const;

private:
    friend class Canvas;

    void HandleTyping(const InputEvent& event);
    void HandleFinger(const FingerEvent& event);
    bool IsOverPressed(Vec2 screenPoint) const;
    void BeginPress(const FingerEvent& event);
    void EndPress(bool isOver);

    std::vector<Ref<Canvas>> canvases;
    Ref<Control> pressed;
    int pressingFinger = 0;
    Vec2 pressPoint;  ///< Where that finger came down, in pixels.
    bool isEndingPress = false;
    Ref<InputField> edited;
};

UiSystem& Ui();

}  // namespace Engine
