/*
 * Turns a distance along the road into a position or rotation, with the shared end rule deciding
 * what happens past the end. Both lookups need the path and the configs to be present.
 */
#include "run/road/RoadHandler.h"

namespace GameAssets::Scripts::Level {

Vec3 RoadHandler::GetPositionByDistance(float distance) const {
    return PathHandler()->path.PointAt(distance, roadConfigs->endOfPathInstruction);
}

Quat RoadHandler::GetRotationByDistance(float distance) const {
    return PathHandler()->path.RotationAt(distance, roadConfigs->endOfPathInstruction);
}

float RoadHandler::Max() const {
    // Without a path the range shrinks to 0 to 0.
    return PathHandler() ? PathHandler()->path.Length() : 0;
}

void RoadHandler::DrawMarks(MarkPen& pen) {
    // The preview may be drawn before either link is set, so both are checked first.
    if (roadConfigs && PathHandler())
        pen.WireSphere(GetPositionByDistance(distanceTravelled), 1, Color::Hex(0x00FFFF));
}

}  // namespace GameAssets::Scripts::Level
