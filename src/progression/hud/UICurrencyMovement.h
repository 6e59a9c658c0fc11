#pragma once

#include "progression/Links.h"
#include "run/RewardDisplays.h"

#include <queue>

namespace GameAssets::Scripts::UI {

/// Flies coins from a point of the world to the balance. While all of them are in the air, further ones are
/// dropped.
class UICurrencyMovement : public CoinFly {
public:
    static inline Ref<UICurrencyMovement> Instance;

    Template animatedCoinPrefab;
    Ref<UiRect> target;
    int maxCoins = 50;
    float minAnimDuration = 0.65f, maxAnimDuration = 1;  ///< Seconds of flight.
    Ease easeType = Ease::InBack;
    float spread = 100;  ///< Canvas units by which a coin may start to either side, above or below.

    void AddCurrency(Vec3 collectedCoinPosition, int amount) override {
        Animate(collectedCoinPosition, amount);
    }
    void Animate(Vec3 position, int amount);

private:
    void Awake() override;
    void Fly(Ref<UiRect> coin, Vec2 from, float seconds);

    std::queue<Ref<UiRect>> coinsQueue;  ///< The free ones.
    Ref<Camera> camera;
};

}  // namespace GameAssets::Scripts::UI
