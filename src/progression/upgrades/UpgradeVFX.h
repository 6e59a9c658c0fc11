#pragma once

#include "progression/Links.h"

namespace GameAssets::Scripts::Upgrade {

/// Celebrates a purchase: a cloud of balls, coins or arrows flies out of the waiting ball and back into it,
/// the larger the higher the level. With the remote switch off, there is only a burst of colour.
class UpgradeVFX : public Component {
public:
    static inline Ref<UpgradeVFX> Instance;

    Ref<GameConfigs> configs;
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<BallContainer> ballContainer;

    /// Seconds out and back, and the range of distances flown.
    float countTweenDuration = 0.6f, minCountSpread = 3, maxCountSpread = 6.5f;
    float incomeTweenDuration = 0.6f, minIncomeSpread = 3, maxIncomeSpread = 6.5f;
    float directionTweenDuration = 0.6f, minDirectionSpread = 3, maxDirectionSpread = 6.5f;
    float punchPower = 2;
    float punchDuration = 0.5f;

    /// After the level has risen.
    void PlayCount();
    void PlayIncome();
    void PlayDirection();

    /// Shows the pooled burst of that name at the camera's rig.
    void PlayUpFX(std::string_view fxName);
    void PlayPlayerPunchTween();
    /// Both fly to `start`, then to `end`, and then go back to their pool.
    void MoveBall(Ball& ball, Vec3 start, Vec3 end, float duration);
    void MoveObject(Transform& item, Vec3 start, Vec3 end, float duration);

private:
    void Awake() override { Instance = this; }

    void Play(std::string_view plainFx, int itemCount,
              const std::function<void(const Ball& player)>& launchItem);
    void PlayItems(std::string_view itemName, int level, float minSpread, float maxSpread, float duration);
    void Fly(Transform& item, Vec3 start, Vec3 end, float duration, std::function<void()> onArrived);

    Tween tween;  ///< The player ball's punch.
};

}  // namespace GameAssets::Scripts::Upgrade
