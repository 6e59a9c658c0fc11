#pragma once

#include "run/balls/Ball.h"

#include <vector>

namespace GameAssets::Scripts::InGame {

/// A value for each ball, found in constant time, such as its progress through a set piece. Balls are pooled,
/// so set the value whenever you take a ball on.
template <class T>
class PerBall {
public:
    T& operator[](const Ball& ball) {
        if (ball.Slot() >= values.size())
            values.resize(ball.Slot() + 1);
        return values[ball.Slot()];
    }

    T operator[](const Ball& ball) const { return ball.Slot() < values.size() ? values[ball.Slot()] : T{}; }

private:
    std::vector<T> values;
};

/// Distinct balls in the order they were added, with membership in constant time. Do not add or remove while
/// iterating: use `RemoveIf`, or an index.
class BallList {
public:
    /// Whether it was not yet listed.
    bool Add(Ball& ball);
    /// Whether it was listed.
    bool Remove(const Ball& ball);
    void Clear();

    /// Also drops the balls that no longer exist. `shouldGo` may act on its ball, but not on this list.
    template <class Predicate>
    void RemoveIf(Predicate shouldGo) {
        std::erase_if(balls, [&](const Ref<Ball>& ball) {
            if (ball && !shouldGo(*ball))
                return false;
            if (ball)
                members[*ball] = nullptr;
            return true;
        });
    }

    bool Contains(const Ball& ball) const { return members[ball].Get() == &ball; }
    int Count() const { return static_cast<int>(balls.size()); }
    bool IsEmpty() const { return balls.empty(); }

    /// An entry is absent once its ball is destroyed, which happens only as the scene ends.
    const Ref<Ball>& operator[](int index) const { return balls[index]; }
    auto begin() const { return balls.begin(); }
    auto end() const { return balls.end(); }

private:
    std::vector<Ref<Ball>> balls;
    PerBall<Ref<Ball>> members;
};

}  // namespace GameAssets::Scripts::InGame
