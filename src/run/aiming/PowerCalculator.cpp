/*
 * Turns the drag into a place for the pull point, and reads the strength of the pull back from it.
 * In `UpdateValues` the drag is first applied in full, then taken back and paid out in dampened
 * portions.
 */
#include "run/aiming/PowerCalculator.h"

#include "run/aiming/Dampening.h"

namespace GameAssets::Scripts::InGame {

void PowerCalculator::UpdateValues() {
    const Vec3 before = powerIndicator->LocalPosition();
    if (const Vec2 drag = Touch().ScreenDelta(); drag != Vec2{})
        Translate(drag);
    // Measured after `Translate` has clamped the point, so dragging on against the rim stores up
    // no movement.
    remainingTranslation += powerIndicator->LocalPosition() - before;
    const Vec3 after = before + TakeDampened(remainingTranslation, *configs);
    powerIndicator->SetLocalPosition(after.Limited(configs->InputClamp()).WithY(0));
}

void PowerCalculator::Translate(Vec2 screenDelta) {
    const Vec2 slide = screenDelta * configs->SlideSpeed() * Time::Delta();
    const Vec3 moved = powerIndicator->LocalPosition() + Vec3{slide.x, 0, slide.y};
    powerIndicator->SetLocalPosition(moved.WithY(0).Limited(configs->InputClamp()));
}

// With a `BallUpValue` of 0.5 the point lands at z = -0.4, just inside the ball's surface.
void PowerCalculator::ResetValues() {
    constexpr float InsideBall = 0.1f;
    powerIndicator->SetLocalPosition({0, 0, InsideBall - configs->BallUpValue()});
}

float PowerCalculator::GetPower() const {
    return InverseLerp(0, configs->InputClamp(), powerIndicator->LocalPosition().Length());
}

}  // namespace GameAssets::Scripts::InGame
