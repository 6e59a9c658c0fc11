#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace Engine {

class Widget;

/// A rectangle as it now lies on the screen.
struct UiFrame {
    Rect bounds;      ///< In its own units, about its pivot.
    Affine toScreen;  ///< From those to pixels.

    Vec2 ToScreen(Vec2 point) const;
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const;
    /// The upright rectangle around it, in pixels.
    Rect ScreenBounds() const;
    /// Pixels to one of its units.
    float Scale() const;
};

/// The rectangle of an object below a `Canvas`, which every widget on that object shares. Nothing is laid out
/// ahead of time, so a change to `layout` holds at once. Of the object's transform, the local scale and the
/// rotation about z apply and the position does not.
class UiRect : public Component {
public:
    explicit UiRect(Layout layout = {}) : layout(layout) {}

    /// The object's rectangle; one that fills its parent is added if it has none.
    static UiRect& Of(SceneObject& object);

    Layout layout;
    bool clipsChildren = false;  ///< What lies below it is neither drawn nor touched outside it.

    UiFrame Frame() const;
    UiFrame FrameWithin(const UiFrame& parent) const;

    /// Of its pivot, in pixels.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixels);

    /// In the order they were added, which is the order they are drawn in.
    const std::vector<Ref<Widget>>& Widgets() const { return widgets; }

private:
    friend class Widget;

    UiFrame ParentFrame() const;

    std::vector<Ref<Widget>> widgets;
};

}  // namespace Engine
