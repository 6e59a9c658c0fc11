// How the run shows what it pays. The screens implement these, and the main scene links them to the run
// state.
#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::InGame {

class FloatingTexts : public Component {
public:
    /// Lets `message` rise from where `target` is now, plus `offset` in world units.
    virtual void SpawnText(const Transform& target, Vec3 offset, const std::string& message, Color color) = 0;
};

class CoinFly : public Component {
public:
    /// Flies `amount` coins from a world position to the currency counter.
    virtual void AddCurrency(Vec3 collectedCoinPosition, int amount) = 0;
};

}  // namespace GameAssets::Scripts::InGame
