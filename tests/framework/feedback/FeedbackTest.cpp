/*
 * Tests the camera shake and the vibration switch. A shake looks up a row by its type and moves
 * the camera given to Init through a single tween, until it ends or Dispose stops it.
 */
#include "engine/render/Camera.h"
#include "framework/feedback/CameraFeedback.h"
#include "framework/feedback/HapticFeedback.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

class FeedbackTest : public FrameworkTest {
protected:
    static constexpr Vec3 Rest{1, 2, 3};

    FeedbackTest() {
        camera.transform.SetLocalPosition(Rest);
        // Two rows share a type and the first one wins: its 0.2 bounds the movement, whereas the
        // second would allow 9.
        feedback.shakeDatas = {{ShakeTypes::Medium, 0.5f, 0.2f}, {ShakeTypes::Medium, 9, 9}};
    }

    Camera& camera = Spawn<Camera>();
    CameraFeedback& feedback = Make<CameraFeedback>();
};

TEST_F(FeedbackTest, AShakeStaysWithinItsAmountReplacesTheLastAndEndsAtRest) {
    feedback.Init(camera);
    feedback.Shake(ShakeTypes::Medium);
    RunFor(0.1f);
    // Starts while the camera is already displaced, yet the shake must still end exactly at Rest,
    // so the shaken position must not be taken as the new resting place.
    feedback.Shake(ShakeTypes::Medium);
    EXPECT_EQ(Tweens::Count(), 1);

    for (int frame = 0; frame < 28; ++frame) {
        RunFrames(1);
        EXPECT_NE(camera.transform.LocalPosition(), Rest);
        EXPECT_THAT(camera.transform.LocalPosition(), IsNear(Rest, 0.2f));
    }
    RunFor(0.1f);
    EXPECT_EQ(camera.transform.LocalPosition(), Rest);
}

TEST_F(FeedbackTest, NothingShakesWithoutACameraOrARow) {
    feedback.Shake(ShakeTypes::Medium);
    feedback.Init(camera);
    feedback.Shake(ShakeTypes::Large);
    EXPECT_EQ(Tweens::Count(), 0);

    feedback.Shake(ShakeTypes::Medium);
    // Dispose has to do two things for the count to be 0: stop the running shake and let go of the
    // camera, so that the next call starts none.
    feedback.Dispose();
    feedback.Shake(ShakeTypes::Medium);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(FeedbackTest, VibrationIsOnUntilOneIsStored) {
    auto& haptics = Make<HapticFeedback>();
    EXPECT_TRUE(haptics.IsActive());
    haptics.SetActive(false);
    // Under this key 1 means off, so a player with nothing stored has vibration on.
    EXPECT_EQ(Settings().GetInt("Vibrate_Enabled"), 1);
    EXPECT_FALSE(haptics.IsActive());
}

}  // namespace
}  // namespace GameAssets::Scripts
