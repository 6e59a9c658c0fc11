/*
 * Checks when particle emitters create their particles, how many live at a time and when an effect
 * switches itself off. Emitters are built from a ParticleStyle and run by the world's frames, and
 * are then judged by their count or by the quads they submit.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/DrawQueue.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using ParticleEmitterTest = WorldTest;

TEST_F(ParticleEmitterTest, AnEffectSwitchesOffAfterItsLastParticleAndPlaysAgain) {
    SceneObject& effect = SceneObject::Create("Effect");
    auto& flash = effect.Add<ParticleEmitter>(ParticleStyle{.burst = 5, .lifetime = {0.2f, 0.2f}});
    flash.switchesOffWhenDone = true;
    effect.AddChild("Smoke").Add<ParticleEmitter>(ParticleStyle{.burst = 1, .lifetime = {1, 1}});

    for (int play = 0; play < 2; ++play) {
        effect.SetActive(true);
        RunFrames(2);
        EXPECT_EQ(flash.Count(), 5);
        RunFor(0.8f);
        // The flash died after 0.2 s, but the smoke in the child lives for 1 s and keeps the
        // effect on.
        EXPECT_TRUE(effect.IsActive());
        RunFor(0.4f);
        EXPECT_FALSE(effect.IsActive());
    }
}

TEST_F(ParticleEmitterTest, ABurstComesFromWhereTheEffectWasPutAfterSwitchingItOn) {
    auto& emitter =
        SceneObject::Create("Effect").Add<ParticleEmitter>(ParticleStyle{.burst = 1, .speed = {}});
    // Moved after the emitter was added, so the burst must wait for a frame instead of leaving
    // from the origin.
    emitter.transform.SetPosition({0, 0, 20});
    RunFrames(2);

    DrawQueue queue;
    queue.Begin({.size = {100, 100}, .halfExtent = {1, 1}, .nearClip = 1, .farClip = 100});
    emitter.Submit(queue);

    ASSERT_EQ(queue.Batches().size(), 1);
    EXPECT_THAT(queue.Batches()[0].quads[0].position, IsNear(Vec3{0, 0, 20}, 0.5f));
}

TEST_F(ParticleEmitterTest, AFlowKeepsItsRateAndLeavesTheGamesChanceAlone) {
    // A copy of the shared generator. If the emitter drew from the shared one, the two would
    // differ at the end.
    RandomGenerator untouched = Random();
    auto& emitter =
        SceneObject::Create("Flow").Add<ParticleEmitter>(ParticleStyle{.rate = 25, .lifetime = {3, 3}});

    RunFor(2);
    emitter.Stop();
    RunFor(0.5f);

    // 25 a second for 2 s makes 50. None has reached its age of 3 s, and the half second after
    // Stop adds none.
    EXPECT_NEAR(emitter.Count(), 50, 1);
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace Engine
