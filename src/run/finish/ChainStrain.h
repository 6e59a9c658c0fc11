// How a chain wall gives under the balls. Its lock is driven forward as the count grows, the links follow on
// their springs, and two thick unseen leaves, hinged at the lock, hold the balls along the V that results.
//
// While it holds, the chain heaves. That also keeps the leading ball moving: at rest it would end the run
// before the rest of the crowd had come up, and before any ball had been paid for.
#pragma once

#include "run/finish/ChainWall.h"

namespace GameAssets::Scripts::InGame {

class ChainStrain : public Component {
public:
    static constexpr float MaxStretch = 2.2f;  ///< How far the lock gives, at the moment of the snap.

    Ref<ChainWall> wall;
    Ref<Transform> lock;  ///< Rests at its parent's origin, and gives along z.
    Ref<Transform> leftLeaf, rightLeaf;
    float halfWidth = 4;  ///< From the lock to either post.
    /// No new ball has come for a long time. A jostling crowd can go on touching the wall for ever, and so
    /// put off the finish's own stop.
    CallbackList<> onOutlasted;

    /// Springs back straight, and shoves the balls off.
    void Recoil() { hasWon = true; }

private:
    void Start() override;

    void Step();
    float RestingStretch() const;

    Subscription stepping;
    float stretch = 0;
    float speed = 0;
    float secondsHeld = 0;
    float secondsSinceCount = 0;
    int count = 0;
    bool hasWon = false;
};

}  // namespace GameAssets::Scripts::InGame
