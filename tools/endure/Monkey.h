#pragma once

#include "endure/Trials.h"
#include "playtest/Playtest.h"

namespace Cascade {

/// Works the game with no sense and no patience: presses whatever there is, many times and with many fingers,
/// and meddles with the window. After every frame it checks what must hold whatever a player does.
class Monkey {
public:
    Monkey(Playtest& game, Round& round);

    /// For about that many frames, and leaves things as they fall. Answers how many it took.
    int Romp(int frames);
    /// From wherever the game is, reaches a level and throws a ball in it.
    void ProveWayOut();

    /// Has a run declared won or lost soon after its throw, to spend the time on the screens instead.
    bool skipsRuns = false;
    bool changesAdMode = false;

private:
    void Act();
    void PressControl();
    void PressTwoAtOnce();
    void Hammer();
    void DragControl();
    void TypeIntoField();
    void StirFingers();
    void Throw();
    void Watch();
    void MeddleWithWindow();

    std::optional<Vec2> AnyControl();
    Vec2 AnyPoint();
    /// Within one frame.
    void SendTap(Vec2 point, int finger = 0);
    void LiftFingers();
    void CheckFrame();

    Playtest& game;
    Round& round;
    Object listener;
    int level;
    bool isWon = false;
};

}  // namespace Cascade
