/*
 * Sends coins from a stock made at startup across the screen to a target. A coin leaves the queue
 * as it takes off and comes back when it lands, so the queue holds only free coins and its length
 * limits how many can fly at once.
 */
#include "progression/hud/UICurrencyMovement.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace GameAssets::Scripts::UI {

void UICurrencyMovement::Awake() {
    Instance = this;
    camera = Camera::Main();
    for (int i = 0; i < maxCoins; ++i)
        coinsQueue.emplace(UiRect::Of(animatedCoinPrefab.InstantiateInactive(&transform)));
}

void UICurrencyMovement::Animate(Vec3 position, int amount) {
    // With an amount of 8 and 5 free coins, five fly and the empty queue ends the loop.
    for (; amount > 0 && !coinsQueue.empty(); --amount, coinsQueue.pop()) {
        const Vec3 source = camera->WorldToScreen(position) + Vec3::Up;
        const Vec2 scatter{Random().Range(-spread, spread), Random().Range(-spread, spread)};
        Fly(coinsQueue.front(), Vec2{source.x, source.y} + scatter * Canvas::Scale(),
            Random().Range(minAnimDuration, maxAnimDuration));
    }
}

void UICurrencyMovement::Fly(Ref<UiRect> coin, Vec2 from, float seconds) {
    // The way is measured once at takeoff, so a coin does not follow a target that moves.
    const auto place = [coin, from, way = target->ScreenPosition() - from](float progress) {
        coin->SetScreenPosition(from + way * progress);
    };
    coin->object.SetActive(true);
    // Otherwise the coin could show for a moment where its last flight ended.
    place(0);
    Tweens::Value(*this, 0, 1, seconds, place).SetEase(easeType).OnComplete([this, coin] {
        coin->object.SetActive(false);
        coinsQueue.push(coin);
    });
}

}  // namespace GameAssets::Scripts::UI
