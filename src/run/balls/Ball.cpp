/*
 * Switches a ball between held and free by freezing its body's height, and takes it out of the run
 * through its container. Its slot is held from construction to destruction, so a stay in the pool
 * does not change it, while `outing` tells one use of the ball from the next.
 */
#include "run/balls/Ball.h"

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "run/GameStatusHandler.h"
#include "run/balls/BallContainer.h"

namespace GameAssets::Scripts::InGame {
namespace {

class BallSlots {
public:
    // Reuse keeps the numbers small: with 0, 1 and 2 taken and 1 given back, the next two calls
    // return 1 and 3.
    std::size_t Take() {
        if (free.empty())
            return count++;
        const std::size_t slot = free.back();
        free.pop_back();
        return slot;
    }

    void GiveBack(std::size_t slot) { free.push_back(slot); }

private:
    std::vector<std::size_t> free;
    std::size_t count = 0;
};

}  // namespace

Ball::Ball() : slot(World::Local<BallSlots>().Take()) {}

Ball::~Ball() {
    World::Local<BallSlots>().GiveBack(slot);
}

float Ball::GetSpeed() const {
    return body->Velocity().Length();
}

void Ball::Release() {
    body->SetFrozen(Freeze::Nothing);
    isFree = true;
}

void Ball::Recapture() {
    body->SetFrozen(Freeze::Height);
    isFree = false;
}

void Ball::Sleep() {
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->Sleep();
}

void Ball::Remove(bool isFail) {
    Recapture();
    clampSpeed = true;
    OnRemoved(isFail);
    container->RemoveBall(*this, isFail);
}

void Ball::OnTriggerMoneyClaim(float removeDuration, float priceDuration) {
    WhileInPlayAfter(removeDuration, [this] { Remove(false); });
    After(priceDuration, [this] { GameStatusHandler::Instance->BallClaimed(transform.Position()); });
}

void Ball::WhileInPlayAfter(float seconds, std::function<void()> callback) {
    // `began` holds the outing at the time of the call. Disabling the ball raises `outing`, so a
    // late callback cannot act on the ball's next use.
    After(seconds, [this, began = outing, callback = std::move(callback)] {
        if (outing == began)
            callback();
    });
}

}  // namespace GameAssets::Scripts::InGame
