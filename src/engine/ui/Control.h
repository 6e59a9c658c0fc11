#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// A widget that a finger works. Scripts and tests know it by its object's name.
class Control : public Widget {
public:
    Control() { takesTouches = true; }

    /// A finger that came down on it now would do nothing, though it would reach it.
    virtual bool IsHeld() const { return false; }

protected:
    friend class UiSystem;

    // Points are in the units of its own rectangle. `isOver` says that a tap there would reach it.
    virtual void OnFingerDown(Vec2 /*point*/) {}
    virtual void OnFingerMove(Vec2 /*point*/, bool /*isOver*/) {}
    /// Also, with `isOver` false, when the finger is lost.
    virtual void OnFingerUp(bool /*isOver*/) {}
};

}  // namespace Engine
