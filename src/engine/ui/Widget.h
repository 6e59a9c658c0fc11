#pragma once

#include "engine/ui/UiRect.h"

namespace Engine {

class Brush;

/// Something drawn or touched in its object's rectangle. Disabled, it is neither.
class Widget : public Component {
public:
    Widget();

    UiRect& rect;
    bool takesTouches = false;  ///< A finger on it reaches nothing beneath, the game included.

    virtual void Paint(Brush&) {}
    /// What it gives a player to read, tags and all.
    virtual std::string_view ShownText() const { return {}; }
};

}  // namespace Engine
