/*
 * Changes the ordered vector and the per-ball table together, since Contains answers from the
 * table alone.
 */
#include "run/balls/BallList.h"

namespace GameAssets::Scripts::InGame {

bool BallList::Add(Ball& ball) {
    if (Contains(ball))
        return false;
    members[ball] = ball;
    balls.emplace_back(ball);
    return true;
}

bool BallList::Remove(const Ball& ball) {
    if (!Contains(ball))
        return false;
    members[ball] = nullptr;
    // Erasing in place keeps the others' order, at a linear cost.
    balls.erase(std::ranges::find(balls, &ball, &Ref<Ball>::Get));
    return true;
}

void BallList::Clear() {
    balls.clear();
    members = {};
}

}  // namespace GameAssets::Scripts::InGame
