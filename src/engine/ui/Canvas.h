#pragma once

#include "engine/ui/UiRect.h"

namespace Engine {

/// A sheet over the whole screen, on which the widgets below it are drawn: parents first, then children in
/// order. Its units are scaled so that the screen's safe area is always at least `DesignSize`. A canvas below
/// another is still a sheet of its own, and takes only their groups' alpha from its parents.
class Canvas : public Component {
public:
    static constexpr Vec2 DesignSize{1080, 1920};

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    int sortOrder;  ///< Higher lies on top; among equals, the later made.

    /// Pixels to a canvas unit.
    static float Scale();
    static UiFrame Frame();

private:
    void Awake() override;
};

}  // namespace Engine
