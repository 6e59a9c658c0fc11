// The real game, on two roads of the benchmark's own, with as many balls in the run as are asked for. One
// rule is bent: the clean-up looks at every ball but spares them all, as a thousand do not fit within its
// reach.
#pragma once

#include "playtest/Playtest.h"
#include "run/balls/Ball.h"

namespace Cascade {

/// What the balls wear, by save key. Empty for what a new player has.
struct Outfit {
    std::string skin, costume;
};

class Arena {
public:
    /// Throws `UserError` for an outfit that is not in the catalogues.
    Arena(const GameOptions& options, const Outfit& outfit);

    /// Each restarts the level and throws. The crowd rolls, jostling, for three seconds; the pile is pushed
    /// at a chain wall, which gives up on it after two.
    void StartCrowd(int count);
    void StartPile(int count);
    /// From now on a ball leaves the run in every frame and a burst puts one in its place, which sets off all
    /// that a new ball does: sound, combo, floating text, pay, and a write to the store.
    void KeepBursting();
    /// Throws unless the run still holds every ball, rolling or being pushed.
    void Verify() const;

    /// What the finish pushes each ball with; nothing outside it.
    Vec3 Push() const { return push; }
    /// Where the crowd's last row is by now, however many rows there are.
    Vec3 Rear() const;

    int ShippedLevelCount() const { return crowdLevel - 1; }
    /// Asks for it as the restart button does. It takes some frames.
    void Restart(int level);

    Playtest game;

private:
    void BeginRun(int level, int count);
    void LayOut(float from, float step, float width, Vec3 velocity);
    Ball& Renew(Ball& ball);

    int crowdLevel = 0, pileLevel = 0;
    int ballCount = 0;
    int renewals = 0;
    Vec3 push;
    double startTime = 0;
    bool hasPushEnded = false;
};

}  // namespace Cascade
