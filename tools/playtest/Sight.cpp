/*
 * Foretells a throw by stepping a simplified ball along the road, without touching the physics of
 * the real one. The constructor notes what is in view, as discs for balls and as flat outlines for
 * triggers, and the positions stay as they were then, so a changed scene needs a new Sight.
 * Foresee then takes turns between Roll, which moves the ball, bounces it and slows it, and
 * LookForEncounter, which tests it against the notes, until something is met or the ball is too
 * slow or out of sight.
 */
#include "playtest/Sight.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "run/Layers.h"
#include "run/aiming/IndicatorHandler.h"
#include "run/finish/Finish.h"
#include "run/obstacles/BumperTrap.h"
#include "run/obstacles/FanObstacle.h"
#include "run/obstacles/Lava.h"
#include "run/obstacles/SpecialBall.h"
#include "run/pieces/FanZone.h"
#include "run/pieces/Hole.h"
#include "run/pieces/Ramp.h"
#include "run/pieces/SpiralMovement.h"
#include "scenes/SharedAssets.h"

#include <numeric>

namespace Cascade {
namespace {

using Kind = Prospect::Kind;

constexpr float ViewDistance = 45;  ///< Farther off, things are too small to aim at.
constexpr float ThrowSpeed = 28;
constexpr float DyingSpeed = 5.5f;  ///< A ball this slow stops within a ball or two.
constexpr float StepLength = 0.5f;

const BallContainer& Balls() {
    return *Shared().ballContainer;
}

}  // namespace

Sight::Sight()
    : start(Balls().GetPlayerBall()->transform.Position()),
      ballRadius(Shared().gameConfigs->BallUpValue()),
      stepLength(StepLength * Fineness()),
      drag(Balls().GetPlayerBall()->Body().drag),
      lineLength(Find<IndicatorHandler>()->GetThrowDistance()),
      walls(LayerMask::Of({Layers::Wall})),
      camera(Camera::Main()) {
    for (const Ref<Ball>& clone : Balls().Clones())
        NoteDisc(clone->transform.Position(), ballRadius, Kind::Clone);
    for (const Ref<SpecialBall>& ball : FindAll<SpecialBall>())
        NoteDisc(ball->transform.Position(), ball->object.Get<CapsuleCollider>().radius, Kind::SpecialBall);
    for (const Ref<BumperTrap>& bumper : FindAll<BumperTrap>())
        NoteArea(bumper->object.Get<Collider>(), Kind::Bumper);
    // A fan is noted as Nothing, so its wind bends the flight without ending it.
    for (const Ref<FanObstacle>& fan : FindAll<FanObstacle>())
        NoteArea(*fan->windCollider, Kind::Nothing, fan->Wind());
    NoteAreas(&Finish::enterCollider, Kind::Goal);
    NoteAreas(&SpiralMovement::enterCollider, Kind::Goal);
    NoteAreas(&FanZone::upCollider, Kind::Goal);
    NoteAreas(&Ramp::enterCollider, Kind::Goal);
    NoteAreas(&Hole::enterCollider, Kind::Goal);
    NoteAreas(&Lava::enterCollider, Kind::Lava);
}

float Sight::Fineness() {
    // Capped at 1, so large balls do not lengthen the steps: a size of 0.5 gives steps of 0.25,
    // and a size of 2 still gives 0.5.
    return std::min(Shared().gameConfigs->BallSize(), 1.0f);
}

bool Sight::IsInView(Vec3 point) const {
    const Vec3 pixel = camera->WorldToScreen(point);
    const Vec2 size = CurrentHost().GetScreen().size;
    // A point behind the camera can project to a pixel within the screen, so its depth must be
    // positive too.
    return pixel.z > 0 && pixel.x >= 0 && pixel.x <= size.x && pixel.y >= 0 && pixel.y <= size.y &&
           (point - start).WithY(0).Length() <= ViewDistance;
}

void Sight::NoteDisc(Vec3 center, float radius, Kind kind) {
    // With the ball's radius added to the disc's, the flight can be tested as a bare point.
    if (IsInView(center))
        discs.push_back({center, radius + ballRadius, kind});
}

void Sight::NoteArea(const Collider& trigger, Kind kind, Vec3 wind) {
    Area area{trigger.Footprint(), kind, wind};
    const auto isInView = [this](Vec3 point) { return IsInView(point.WithY(Balls().GetPosition(point).y)); };
    // The middle is tested as well as the corners, since a large area can fill the view with every
    // corner outside it.
    const Vec3 middle = std::reduce(area.corners.begin(), area.corners.end()) / area.corners.size();
    const bool isSeen = isInView(middle) || std::ranges::any_of(area.corners, isInView);
    const bool isPassed =
        Balls().GetClosestDistance(trigger.transform.Position()) < Balls().GetClosestDistance(start);
    // Only goals are dropped once passed; lava, bumpers and fans behind the ball stay, as a throw
    // may come back to them.
    if (isSeen && !(kind == Kind::Goal && isPassed))
        areas.push_back(std::move(area));
}

template <class Piece>
void Sight::NoteAreas(Ref<Collider> Piece::*trigger, Kind kind) {
    for (const Ref<Piece>& piece : FindAll<Piece>())
        NoteArea(*((*piece).*trigger), kind);
}

bool Sight::Area::IsTouchedBy(Vec3 point, float radius) const {
    // The corners may go either way round.
    float farthestLeft = 0, farthestRight = 0;
    // Each side is the signed distance from the line of one edge. Inside a convex outline all have
    // the same sign, so one of the two maxima stays 0. For a square of side 2, a point 0.5 beyond
    // an edge gives 0.5 and 2.5, and the smaller is how far outside it lies.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 edge = (corners[(i + 1) % corners.size()] - corners[i]).WithY(0).Normalized();
        const float side = Cross(edge, point - corners[i]).y;
        farthestLeft = std::max(farthestLeft, -side);
        farthestRight = std::max(farthestRight, side);
    }
    return std::min(farthestLeft, farthestRight) <= radius;
}

Prospect Sight::Foresee(float angle) const {
    Flight flight{start, Quat::Yaw(angle) * Vec3::Forward * ThrowSpeed};
    Prospect& prospect = flight.prospect;
    // The ball is followed past the end of the aim line while it is in view, and out of view while
    // it is within the line's length.
    while (prospect.kind == Kind::Nothing && flight.velocity.Length() > DyingSpeed &&
           (prospect.travel < lineLength || IsInView(flight.position))) {
        // The step is fixed in length, not in time: 0.5 at a speed of 28 takes about 0.018
        // seconds, and a slower ball takes longer. The loop's speed limit keeps the divisor well
        // above zero.
        const float seconds = stepLength / flight.velocity.Length();
        Roll(flight, seconds);
        LookForEncounter(flight, seconds);
    }
    // Negative if the throw ends farther back along the road than it began.
    prospect.progress = Balls().GetClosestDistance(flight.position) - Balls().GetClosestDistance(start);
    return prospect;
}

void Sight::Roll(Flight& flight, float seconds) const {
    // A little under the ball's own radius, as a sweep ignores a rail that it starts in touch with.
    const float radius = 0.95f * ballRadius;
    const Vec3 direction = flight.velocity.Normalized();
    const auto wall = Physics().SphereCast(flight.position, radius, direction, stepLength, walls);
    // Stops short of the wall, at 0.36 for one 0.4 away, because the next sweep would ignore a
    // wall that it starts in touch with.
    const float travel = wall ? 0.9f * wall->distance : stepLength;
    if (wall) {
        // The normal is flattened so that a leaning wall does not send the ball upward. This step
        // still follows the old direction, up to the wall; the new one counts from the next.
        flight.velocity = Reflect(flight.velocity, wall->normal.WithY(0).Normalized());
        ++flight.prospect.bounces;
    }
    flight.position += direction * travel;
    flight.position.y = Balls().GetDownPosition(flight.position);
    // Exponential decay depends only on the total time, so the fineness of the steps does not
    // change how fast the ball slows.
    flight.velocity *= std::exp(-drag * seconds);
    flight.prospect.travel += travel;
}

void Sight::LookForEncounter(Flight& flight, float seconds) const {
    Prospect& prospect = flight.prospect;
    // Discs come before areas and end the search, so a clone lying inside a goal is what the throw
    // meets.
    for (const Disc& disc : discs) {
        const Vec3 toward = (disc.center - flight.position).WithY(0);
        if (toward.Length() < disc.radius) {
            const Quat road = Balls().GetRotationAtDistance(Balls().GetClosestDistance(disc.center));
            prospect.kind = disc.kind;
            // A clone met straight ahead along the road gives 1, and one met 60 degrees off it
            // gives 0.5.
            prospect.forwardness = Dot(toward.Normalized(), road * Vec3::Forward);
            return;
        }
    }
    for (const Area& area : areas) {
        if (!area.IsTouchedBy(flight.position, ballRadius))
            continue;
        // Every touched area adds its wind, which is zero for all but fans, and the result never
        // exceeds the speed of a throw.
        flight.velocity = (flight.velocity + area.wind * seconds).Limited(ThrowSpeed);
        // Where areas overlap, the first one noted wins, so the order in the constructor decides:
        // bumpers, then goals, then lava.
        if (prospect.kind == Kind::Nothing)
            prospect.kind = area.kind;
    }
}

}  // namespace Cascade
