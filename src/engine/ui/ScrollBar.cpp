/*
 * Converts between a value in [0, 1] and the knob's place, with KnobCenter used both ways so that
 * touch, drawing and ScreenPointOf agree.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/ui/Brush.h"

namespace Engine {
namespace {

/// The knob stays inside the rectangle, so its middle stops short of the ends.
Vec2 KnobCenter(Rect bounds, float value) {
    // In a rectangle from -200 to 200 and 40 high, the middle runs from -180 to 180, and 0.25 lies
    // at -90.
    return {Lerp(bounds.x + bounds.height / 2, bounds.Max().x - bounds.height / 2, value), bounds.Center().y};
}

}  // namespace

void ScrollBar::SetValue(float newValue) {
    // NaN is caught apart, as comparisons with it are false and a clamp may let it through.
    value = std::isnan(newValue) ? 0 : Clamp01(newValue);
}

Vec2 ScrollBar::ScreenPointOf(float wanted) const {
    const UiFrame frame = rect.Frame();
    return frame.ToScreen(KnobCenter(frame.bounds, wanted));
}

void ScrollBar::MoveKnobTo(Vec2 point) {
    const Rect bounds = rect.Frame().bounds;
    const float share = InverseLerp(KnobCenter(bounds, 0).x, KnobCenter(bounds, 1).x, point.x);
    // With 100 steps, a share of 0.437 becomes 0.44. Moves within one step then stop at the test
    // below and invoke nothing.
    const float newValue = std::round(share * steps) / steps;
    if (newValue == value)
        return;
    value = newValue;
    onValueChanged.Invoke();
}

void ScrollBar::Paint(Brush& brush) {
    constexpr float Round = UiImage::FullyRound;
    const Rect bounds = brush.Bounds();
    const Rect track = bounds.Grown(-0.3f * bounds.height);
    const Rect knob = Rect::Around(KnobCenter(bounds, value), {bounds.height, bounds.height});
    brush.Draw({track, Round, trackColor});
    // Ends at the knob's middle, where the knob drawn next covers its round end.
    brush.Draw({{track.x, track.y, knob.Center().x - track.x, track.height}, Round, fillColor});
    brush.Draw({knob.Grown(-0.08f * bounds.height), Round, fillColor});
    brush.Draw({knob.Grown(-0.18f * bounds.height), Round, knobColor});
}

}  // namespace Engine
