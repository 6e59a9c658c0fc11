#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawQueue;

/// A component that cameras see, while it is running and its object is on one of their layers.
class Drawable : public Component {
public:
    ~Drawable() override;

    /// Every running one, in an order that is the same in every run.
    static std::span<Drawable* const> All();

    /// Hands one camera what there is to draw.
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    /// An override of either calls this one.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    int place = -1;  ///< In the list of all.
};

}  // namespace Engine
