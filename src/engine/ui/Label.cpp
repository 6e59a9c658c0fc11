/*
 * Draws one layout of the text up to three times: shadow, then outline, then the letters on top.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Brush.h"
#include "engine/ui/Effects.h"

namespace Engine {

void Label::Paint(Brush& brush) {
    layout.Set(text, format, brush.Bounds().Size());
    const Outline* outline = EffectOn<Outline>(object);
    // In one colour throughout, and faded with the label: a shadow of alpha 0.5 under a label of
    // 0.5 is drawn at 0.25.
    const auto drawUndercoat = [&](Color undercoat, Vec2 offset) {
        brush.Draw(layout, {.color = undercoat.WithAlpha(undercoat.a * color.a),
                            .usesColorTags = false,
                            .swell = outline ? outline->width : 0,
                            .offset = offset});
    };
    if (const Shadow* shadow = EffectOn<Shadow>(object))
        drawUndercoat(shadow->color, shadow->offset);
    if (outline)
        drawUndercoat(outline->color, {});
    brush.Draw(layout, {.color = color, .gradient = gradient});
}

}  // namespace Engine
