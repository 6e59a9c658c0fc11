#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A field of saturation and brightness above a strip of hues. A finger picks opaque colours.
class ColorPicker : public Control {
public:
    CallbackList<Color> onColorChanged;  ///< Only a finger's changes.

    Color GetColor() const { return color; }
    void SetColor(Color newColor);

    void Paint(Brush& brush) override;

private:
    void OnFingerDown(Vec2 point) override;
    void OnFingerMove(Vec2 point, bool) override { Pick(point); }
    void Pick(Vec2 point);

    Color color;
    float hue = 0, saturation = 0, brightness = 1;  ///< Kept, as a grey has no hue to read back.
    bool isPickingHue = false;
};

}  // namespace Engine
