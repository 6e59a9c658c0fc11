#include "playtest/EscapeWatch.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "run/Layers.h"
#include "scenes/SharedAssets.h"

namespace Cascade {

EscapeWatch::EscapeWatch() : walls(FindAll<BoxCollider>()) {
    std::erase_if(walls, [layer = Layer::Named(Layers::Wall)](const Ref<BoxCollider>& box) {
        return box->isTrigger || box->object.GetLayer() != layer;
    });
}

void EscapeWatch::Look() {
    for (const Ref<Ball>& ball : Shared().ballContainer->Balls()) {
        const Vec3 place = ball->transform.Position();
        if ((!place.IsFinite() || !ball->Body().Velocity().IsFinite() || IsInWall(*ball)) &&
            escaped.Add(*ball))
            Log::Warning(Format("A ball escaped {:.1f} along the road, at ({:.1f}, {:.1f}, {:.1f}).",
                                ball->GetDistanceTravel(), place.x, place.y, place.z));
    }
}

bool EscapeWatch::IsInWall(const Ball& ball) const {
    const Vec3 position = ball.transform.Position();
    const float radius = Shared().gameConfigs->BallUpValue();
    return std::ranges::any_of(walls, [&](const Ref<BoxCollider>& wall) {
        if (!wall || !wall->IsRunning() || (wall->isFence && ball.IsFree()))
            return false;
        // A crowd may press a ball a little way in; it has gone through once the whole of it is behind the
        // face. The ends of a one-sided box are no faces, as the wall goes on there.
        const Transform& place = wall->transform;
        const Vec3 local = place.Rotation().Inverse() * (position - place.ToWorld(wall->center));
        const Vec3 inner =
            wall->size * place.Scale() / 2 - Vec3{radius, radius, wall->isOneSided ? 0 : radius};
        return std::abs(local.x) < inner.x && std::abs(local.y) < inner.y && std::abs(local.z) < inner.z;
    });
}

}  // namespace Cascade
