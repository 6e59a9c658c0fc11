/*
 * Keeps one object pool per template of the skin and finds it by template name. A ball counts as
 * handed out while its object is active, so Instantiate ends by switching it on and Destroy by
 * switching it off.
 */
#include "run/balls/BallPooling.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/catalogues/SkinContainer.h"
#include "run/balls/Ball.h"

namespace GameAssets::Scripts::InGame {

void BallPooling::Init(const SkinValue& skin) {
    constexpr int BallsPerTemplate = 200;
    ballItems.clear();
    for (const Template& prefab : skin.BallPrefabs())
        ballItems.emplace_back(prefab, BallsPerTemplate);
    pooledItems.clear();
    // Three templates, for example, give three pools of 200 copies each.
    for (const BallItems& item : ballItems)
        pooledItems.emplace_back(item.Ball(), transform, item.Amount());
}

void BallPooling::ForceDestroyBalls() {
    for (const ObjectPool& pool : pooledItems)
        for (const Ref<SceneObject>& copy : pool.Copies())
            if (copy)
                copy->Destroy();
    pooledItems.clear();
}

Ball* BallPooling::GetPooledBall(std::string_view name) {
    const auto pool = std::ranges::find(pooledItems, name, &ObjectPool::Name);
    return pool == pooledItems.end() ? nullptr : &pool->FirstFreeOrGrow().Get<Ball>();
}

Ref<Ball> BallPooling::Instantiate(std::string_view name, Vec3 position, Quat rotation) {
    Ball* ball = GetPooledBall(name);
    if (ball) {
        // Posed while still inactive, so that it does not go live at the place of its last use.
        ball->transform.SetPose(position, rotation);
        ball->object.SetActive(true);
    }
    return ball;
}

void BallPooling::Destroy(Ball& ball) {
    ball.SetType(BallType::Ball);
    ball.Recapture();
    ball.UnLockClampSpeed();
    ball.Body().SetKinematic(false);
    ball.BaseCollider().SetEnabled(true);
    ball.Sleep();
    // Lets a CustomBall take its detached model back as a child, so that the model is switched off
    // with it.
    ball.OnRemoved(false);
    ball.object.SetActive(false);
}

}  // namespace GameAssets::Scripts::InGame
