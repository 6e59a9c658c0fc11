/*
 * Keeps a colour as hue, saturation and brightness, and maps those to places in a field and a
 * strip. SetColor works them out from a colour and tells nobody. A finger goes through Pick, which
 * sets one or two of them, mixes the colour again and invokes onColorChanged. Pick and Paint share
 * FieldOf, so they agree on where the field lies.
 */
#include "engine/ui/ColorPicker.h"

#include "engine/ui/Brush.h"

namespace Engine {
namespace {

constexpr float StripHeight = 64;
constexpr float Gap = 24;
constexpr float MarkerSize = 52;
constexpr int HueSectors = 6;

Rect FieldOf(Rect bounds) {
    return {bounds.x, bounds.y + StripHeight + Gap, bounds.width, bounds.height - StripHeight - Gap};
}

Rect StripOf(Rect bounds) {
    return {bounds.x, bounds.y, bounds.width, StripHeight};
}

/// From red at 0, through green and blue, to red at 1.
Color PureHue(float hue) {
    // 1 within a sixth of the wheel from its peak, 0 beyond a third, and a ramp between: hue 0.25
    // gives red 0.5, green 1 and blue 0.
    const auto channel = [hue](float peak) {
        return Clamp01(std::abs(Repeat(hue - peak, 1) - 0.5f) * HueSectors - 1);
    };
    return {channel(0), channel(1.0f / 3), channel(2.0f / 3)};
}

float HueOf(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    // Zero for a grey, and divided by below, so callers must rule greys out first.
    const float range = high - std::min({color.r, color.g, color.b});
    const float sector = high == color.r   ? (color.g - color.b) / range
                         : high == color.g ? (color.b - color.r) / range + 2
                                           : (color.r - color.g) / range + 4;
    // A red that leans to blue comes out negative and wraps: (1, 0, 0.5) gives -0.5 / 6, which
    // becomes 0.917.
    return Repeat(sector / HueSectors, 1);
}

void DrawMarker(Brush& brush, Vec2 center, Color color) {
    const Rect disc = Rect::Around(center, {MarkerSize, MarkerSize});
    brush.Draw({disc, UiImage::FullyRound, Color::Black.WithAlpha(0.6f)});
    brush.Draw({disc.Grown(-3), UiImage::FullyRound, Color::White});
    brush.Draw({disc.Grown(-10), UiImage::FullyRound, color.WithAlpha(1)});
}

}  // namespace

void ColorPicker::SetColor(Color newColor) {
    color = newColor;
    brightness = std::max({color.r, color.g, color.b});
    const float range = brightness - std::min({color.r, color.g, color.b});
    saturation = brightness > 0 ? range / brightness : 0;
    // A grey keeps the last hue, so the strip's marker stays put.
    if (range > 0)
        hue = HueOf(color);
}

void ColorPicker::OnFingerDown(Vec2 point) {
    // Decided once, as the finger comes down, so a drag that strays off the strip still picks
    // hues. The gap is split in its middle, 76 units above the bottom.
    isPickingHue = point.y < FieldOf(rect.Frame().bounds).y - Gap / 2;
    Pick(point);
}

void ColorPicker::Pick(Vec2 point) {
    const Rect field = FieldOf(rect.Frame().bounds);
    (isPickingHue ? hue : saturation) = InverseLerp(field.x, field.Max().x, point.x);
    if (!isPickingHue)
        brightness = InverseLerp(field.y, field.Max().y, point.y);
    color = Lerp(Color::White, PureHue(hue), saturation).Shaded(brightness);
    onColorChanged.Invoke(color);
}

void ColorPicker::Paint(Brush& brush) {
    const Rect field = FieldOf(brush.Bounds()), strip = StripOf(brush.Bounds());
    brush.Draw({.bounds = field, .right = PureHue(hue)});
    brush.Draw({.bounds = field, .gradient = {Color::Clear, Color::Black}});

    const float sectorWidth = strip.width / HueSectors;
    for (float sector = 0; sector < HueSectors; ++sector)
        brush.Draw({.bounds = {strip.x + sector * sectorWidth, strip.y, sectorWidth, strip.height},
                    .left = PureHue(sector / HueSectors),
                    .right = PureHue((sector + 1) / HueSectors)});

    DrawMarker(brush, field.Min() + field.Size() * Vec2{saturation, brightness}, color);
    DrawMarker(brush, strip.Min() + strip.Size() * Vec2{hue, 0.5f}, PureHue(hue));
}

}  // namespace Engine
