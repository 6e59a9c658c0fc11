/*
 * Draws text in the world in two steps: Submit lays it out and drops it if a sphere around it is
 * out of view, then a queued painter fades it with distance, puts the outline quads under the
 * letter quads and draws both at once.
 */
#include "engine/text/Text3D.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/QuadList.h"
#include "engine/render/Sky.h"
#include "engine/text/Lettering.h"

namespace Engine {

void Text3D::Submit(DrawQueue& queue) const {
    layout.Set(text, {.size = size}, {});
    const float radius = (layout.Size().Length() / 2 + size) * transform.Scale().Length();
    if (!queue.view.Sees(transform.Position(), radius))
        return;

    // The painter reads this object when it runs, so the object must still exist then.
    queue.AddPainter([this](const View& view) {
        const float distance = view.isOrthographic ? 0 : Distance(view.eye.origin, transform.Position());
        const float opacity = color.a * (1 - SmoothStep(Sky().hazeStart, Sky().hazeEnd, distance));
        QuadList quads;
        if (outlineWidth > 0) {
            const Lettering outline{.color = outlineColor.WithAlpha(outlineColor.a * opacity),
                                    .usesColorTags = false,
                                    .swell = outlineWidth * size};
            outline.AddTo(quads, layout, transform.Placement());
        }
        Lettering{.color = color.WithAlpha(opacity)}.AddTo(quads, layout, transform.Placement());
        quads.Draw(view.ClipMatrix());
    });
}

}  // namespace Engine
