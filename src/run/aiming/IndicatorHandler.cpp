/*
 * Rebuilds the aim line on every frame while it is shown. FindCorners sweeps a sphere from the
 * start, away from the pull point, and reflects it at each hit until the length or the corners run
 * out. CheckLineTargets then lowers those corners to drawing height and fills the stretches
 * between them with samples. Nothing is computed until Init has found a road.
 */
#include "run/aiming/IndicatorHandler.h"

#include "engine/path/RoadPathHandler.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::InGame {
namespace {

// The end point is added on top of these: 3 allows two bounces and four points, 6 allows five
// bounces and seven points.
constexpr int PlainVertCount = 3, UpgradedVertCount = 6;
constexpr int SamplesPerStretch = 30;
/// The casts run this far above a quarter of a ball's height, and the line is drawn as far below it.
constexpr float Clearance = 0.1f;

}  // namespace

void IndicatorHandler::Awake() {
    Hide();
    maxVertCount = RemoteValues::DirectionUpgradeIsEnabled() ? UpgradedVertCount : PlainVertCount;
    onTriggerFinish->Subscribe(*this, [this] { Dispose(); });
    onGameNotRevived->Subscribe(*this, [this] { Dispose(); });
}

void IndicatorHandler::Init() {
    road = Find<RoadPathHandler>();
}

void IndicatorHandler::Show() {
    SetActiveLines(true);
    OnUpdate();  // Or the last throw's line would show for a frame.
    disposable.Replace(EveryFrame([this] { OnUpdate(); }));
}

void IndicatorHandler::Hide() {
    disposable.Dispose();
    SetActiveLines(false);
}

void IndicatorHandler::SetActiveLines(bool value) {
    isVisible = value;
    throwPowerLine->SetEnabled(value);
}

float IndicatorHandler::GetThrowDistance() const {
    return RemoteValues::DirectionUpgradeIsEnabled() ? upgradeConfigs->Direction().GetValue()
                                                     : configs->IndicatorDistance();
}

float IndicatorHandler::GetDownPosition(Vec3 point) const {
    return road->path.PointAt(road->path.ClosestDistance(point)).y;
}

// For a ball of size 1, the casts run 0.35 above the road and the line lies at 0.15.
Vec3 IndicatorHandler::Draped(Vec3 point, float lift) const {
    return point.WithY(GetDownPosition(point) + configs->BallSize() / 4 + lift);
}

void IndicatorHandler::OnUpdate() {
    if (isVisible && road)
        CheckLineTargets();
}

void IndicatorHandler::CheckLineTargets() {
    FindCorners();
    for (Vec3& corner : targets)
        corner = Draped(corner, -Clearance);

    std::vector<Vec3>& points = throwPowerLine->points;
    points.clear();
    // Each sample is draped by itself, so the line follows a road that rises or dips between
    // corners. A stretch omits its last corner, which begins the next one. Without a bounce this
    // makes 31 points in all, with two bounces 91.
    for (std::size_t corner = 1; corner < targets.size(); ++corner)
        for (int i = 0; i < SamplesPerStretch; ++i)
            points.push_back(Draped(
                Lerp(targets[corner - 1], targets[corner], i * (1.0f / SamplesPerStretch)), -Clearance));
    points.push_back(targets.back());
}

void IndicatorHandler::FindCorners() {
    Vec3 corner = Draped(transform.Position(), Clearance);
    Vec3 direction = (corner - indicator->Position()).WithY(0).Normalized();
    float lengthLeft = GetThrowDistance();

    targets.assign(1, corner);
    while (std::ssize(targets) < maxVertCount) {
        const auto hit =
            Physics().SphereCast(corner, CastRadius, direction, lengthLeft, configs->IndicatorLayerMask());
        if (!hit)
            break;
        // A bounce uses up length but adds none: of 10 units, a wall 4 away leaves 6 for the rest.
        lengthLeft = std::max(0.0f, lengthLeft - Distance(corner, hit->point));
        direction = Reflect(direction, hit->normal);
        corner = hit->point;
        targets.push_back(corner);
    }
    // After a miss this is the open end. At the corner limit, the remaining length is drawn
    // straight on without another cast.
    targets.push_back(corner + direction * lengthLeft);
}

}  // namespace GameAssets::Scripts::InGame
