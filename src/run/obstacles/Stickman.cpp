/*
 * Plays the running animation along a patrol until the first ball hits the standing collider. That
 * hit goes to KnockDown, which stops the patrol, has GoLimp hand the body parts to physics, throws
 * them with a blast and sets two timers that clear the figure away. The links that FindElements
 * gathers must be in place before Start.
 */
#include "run/obstacles/Stickman.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Animator.h"
#include "framework/feedback/HapticFeedback.h"
#include "framework/sound/SFXPlayer.h"
#include "run/balls/BallEvents.h"

#include <utility>

namespace GameAssets::Scripts::InGame {
namespace {

constexpr Color FallenColor{0.16f, 0.16f, 0.16f, 1};
constexpr float RagdollDuration = 3;
constexpr float TidyUpDelay = 10;

}  // namespace

void Stickman::FindElements() {
    bodies = object.FindAllBelow<RigidBody>();
    colliders = object.FindAllBelow<Collider>();
    baseCollider = colliders.at(0);
    animator = object.Get<Animator>();
    renderer = object.FindAllBelow<MeshRenderer>().at(0);
}

void Stickman::Start() {
    animator->Play("Running");
    StartPatrol();
    OnBallHit(*this, *baseCollider, [this](Ball&, const Collision& hit) {
        // The first hit sets the flag, so later ones neither repeat the blow nor add more timers.
        if (!std::exchange(isUsed, true))
            KnockDown(hit.point);
    });
}

void Stickman::KnockDown(Vec3 contactPoint) {
    StopPatrol();
    GoLimp();
    renderer->material->SetColor("_BaseColor", FallenColor);
    hapticFeedback->Haptic(HapticTypes::MediumImpact);
    SFXPlayer::Instance->PlayImpact();
    // The blast needs GoLimp to have run, since a kinematic body does not answer to forces. Its
    // centre is one unit above the contact.
    bodies.front()->AddExplosion(explosionForce, contactPoint + Vec3::Up, explosionRadius, upwardsModifier,
                                 forceMode);
    onKnockedDown.Invoke();
    // Both timers count from the hit: the ragdoll goes after 3 seconds, the whole object 7 seconds
    // later.
    After(RagdollDuration, [this] { bodies.front()->object.SetActive(false); });
    After(TidyUpDelay, [this] { object.SetActive(false); });
}

void Stickman::GoLimp() {
    bodies.front()->object.SetActive(true);
    baseCollider->SetEnabled(false);
    // A running animator would go on posing the limbs against the physics.
    animator->SetEnabled(false);
    for (const Ref<Collider>& collider : colliders)
        collider->SetEnabled(true);
    for (const Ref<RigidBody>& body : bodies)
        body->SetKinematic(false);
}

}  // namespace GameAssets::Scripts::InGame
