/*
 * Patrols in the look that suits the level's skin until the first ball hits it, then stops and
 * sends out new balls one after another from where it stands. They leave in the direction of the
 * ball that hit it, and the big ball disappears with the last of them.
 */
#include "run/obstacles/SpecialBall.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "run/balls/BallContainer.h"
#include "run/balls/BallEvents.h"
#include "run/balls/BallPooling.h"
#include "run/balls/Burst.h"

#include <utility>

namespace GameAssets::Scripts::InGame {

void SpecialBall::Start() {
    ChangeSkin();
    StartPatrol();
    OnBallHit(*this, object.Get<Collider>(), [this](Ball& ball, const Collision&) {
        // The flag is set before the burst starts, so several balls hitting together still cause
        // only one.
        if (!std::exchange(isUsed, true))
            SpawnBalls(ball);
    });
}

void SpecialBall::ChangeSkin() {
    const auto& [plain, wheel, car] = skins;
    const SkinValue& skin = ballContainer->LevelSkin();
    // A custom skin with any other name switches on none of the three looks.
    if (!skin.IsCustom())
        plain->SetActive(true);
    else if (skin.SkinName() == "WHEEL")
        wheel->SetActive(true);
    else if (skin.SkinName() == "CAR")
        car->SetActive(true);
}

void SpecialBall::SpawnBalls(Ball& targetBall) {
    // `Launch` reads this position for every new ball, so the patrol has to stop for them all to
    // come from one spot.
    StopPatrol();
    object.Get<Collider>().SetEnabled(false);  // The new balls start inside it.
    onCloneRaised->Raise();
    // A clone count of 3 gives 6 balls.
    const int count = 2 * upgradeConfigs->Count().GetValue();
    Burst(*this, count, configs->BallSpawnInterval(),
          [this, count, target = Ref<Ball>(targetBall)](int i) -> Ball& {
              // Of 6 balls, the one at index 5 is the last. The object is switched off just before
              // that launch, which still uses its position.
              if (i + 1 == count)
                  object.SetActive(false);
              return Launch(*target);
          });
}

Ball& SpecialBall::Launch(const Ball& targetBall) const {
    const std::vector<Template>& prefabs = ballContainer->LevelSkin().BallPrefabs();
    // Drawn anew for each ball, so one burst can mix prefabs. The skin needs at least one.
    const Template& prefab = prefabs[Random().Below(static_cast<int>(prefabs.size()))];
    // Sideways and along the road the ball starts at the big ball's centre, but its height comes
    // from the ball that made the hit.
    const Vec3 position = transform.Position().WithY(targetBall.GetDownPosition());
    Ball& ball = *BallPooling::Instance->Instantiate(prefab.Name(), position, Random().Rotation());
    // The direction is asked for at each launch, so later balls go by what it is then, not by what
    // it was at the hit.
    ball.Body().AddForce(ballContainer->GetDirection(targetBall) * upgradeConfigs->GetClonePowerValue(),
                         ForceMode::Impulse);
    return ball;
}

}  // namespace GameAssets::Scripts::InGame
