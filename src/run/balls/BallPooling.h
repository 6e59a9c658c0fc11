#pragma once

#include "framework/pool/ObjectPool.h"
#include "run/Links.h"

#include <deque>

namespace GameAssets::Scripts::InGame {

/// One of a skin's templates, and how many copies of it are made ahead.
class BallItems {
public:
    BallItems(Template ball, int amount) : ball(std::move(ball)), amount(amount) {}

    const Template& Ball() const { return ball; }
    int Amount() const { return amount; }

private:
    Template ball;
    int amount;
};

/// Makes and recycles the balls of one skin.
class BallPooling : public Component {
public:
    static inline Ref<BallPooling> Instance;

    void Init(const SkinValue& skin);
    void ForceDestroyBalls();

    /// An active ball of the template called `name`; absent if the skin has none such.
    Ref<Ball> Instantiate(std::string_view name, Vec3 position, Quat rotation = {});
    /// Takes a ball back, and resets it to a plain idle one.
    void Destroy(Ball& ball);

private:
    void Awake() override { Instance = this; }

    Ball* GetPooledBall(std::string_view name);

    std::vector<BallItems> ballItems;
    std::deque<ObjectPool> pooledItems;  ///< One for each of those.
};

}  // namespace GameAssets::Scripts::InGame
