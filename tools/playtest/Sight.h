// What a player can tell by looking at the road before a throw: what is on the screen, and, from having
// thrown before, roughly where a ball would go, as far as the aim line or the screen shows its way. Nothing
// here moves or changes anything.
#pragma once

#include "framework/Prelude.h"

#include <vector>

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace Cascade {

/// The first thing of note that a throw would meet.
struct Prospect {
    enum class Kind {
        Nothing,
        Clone,
        SpecialBall,
        Goal,  ///< The way into a set piece or the finish.
        Bumper,
        Lava
    };

    Kind kind = Kind::Nothing;
    float travel = 0;    ///< How far the ball would have rolled,
    float progress = 0;  ///< and how much of that is along the road.
    int bounces = 0;
    float forwardness = 0;  ///< Of the burst out of a clone: 1 straight down the road, -1 back up it.
};

class Sight {
public:
    /// Takes in the screen as it is now.
    Sight();

    /// Scales every step of looking and aiming: below 1 where the operator has made the balls small.
    static float Fineness();

    /// `angle` is in degrees to the right of world +z.
    Prospect Foresee(float angle) const;

private:
    struct Disc {
        Vec3 center;
        float radius;  ///< The ball's own included.
        Prospect::Kind kind;
    };

    struct Area {
        std::vector<Vec3> corners;
        Prospect::Kind kind;
        Vec3 wind;  ///< An acceleration.

        bool IsTouchedBy(Vec3 point, float radius) const;
    };

    struct Flight {
        Vec3 position, velocity;
        Prospect prospect;
    };

    bool IsInView(Vec3 point) const;
    void NoteDisc(Vec3 center, float radius, Prospect::Kind kind);
    void NoteArea(const Collider& trigger, Prospect::Kind kind, Vec3 wind = {});
    template <class Piece>
    void NoteAreas(Ref<Collider> Piece::*trigger, Prospect::Kind kind);
    void Roll(Flight& flight, float seconds) const;
    void LookForEncounter(Flight& flight, float seconds) const;

    Vec3 start;
    float ballRadius;
    float stepLength;
    float drag;
    float lineLength;
    LayerMask walls;
    Ref<Camera> camera;
    std::vector<Disc> discs;
    std::vector<Area> areas;
};

}  // namespace Cascade
