/*
 * Runs endless poses through an Animator that is added to the object on each call.
 */
#include "scenes/models/Loops.h"

namespace Cascade {

void Loop(SceneObject& object, float seconds, std::function<void(float progress)> pose) {
    auto& animator = object.Add<Animator>();
    animator.AddState("Looping", {.duration = seconds, .loops = true, .pose = std::move(pose)});
    animator.Play("Looping");
}

// The speed must be above 0, as it divides: 45 gives a turn of 8 seconds. Each pose is worked out
// from the rotation at the time of the call, so errors don't add up, but rotations set on `part`
// elsewhere are overwritten.
void Spin(Transform& part, Vec3 localAxis, float degreesPerSecond) {
    Loop(part.object, 360 / degreesPerSecond, [&part, localAxis, rest = part.LocalRotation()](float turn) {
        part.SetLocalRotation(rest * Quat::AngleAxis(360 * turn, localAxis));
    });
}

}  // namespace Cascade
