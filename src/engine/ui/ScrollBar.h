#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A knob, as large as the rectangle is high, on a track that runs from 0 at the left to 1 at the right.
class ScrollBar : public Control {
public:
    int steps = 100;  ///< A finger moves the knob by so many even steps from end to end.
    Color trackColor = Color::Black, fillColor, knobColor;
    CallbackList<> onValueChanged;  ///< Only a finger's changes.

    float Value() const { return value; }
    /// Limited to [0, 1].
    void SetValue(float newValue);
    /// Where a finger must be to give that value, in pixels.
    Vec2 ScreenPointOf(float wanted) const;

    void Paint(Brush& brush) override;

private:
    void OnFingerDown(Vec2 point) override { MoveKnobTo(point); }
    void OnFingerMove(Vec2 point, bool) override { MoveKnobTo(point); }
    void MoveKnobTo(Vec2 point);

    float value = 0;
};

}  // namespace Engine
