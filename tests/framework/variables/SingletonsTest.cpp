/*
 * Covers the lifetime of shared objects across scene loads, the lookup of a singleton asset, and a
 * variable that hands out a transform. Scenes are registered as functions that build their
 * objects, so loading one again makes rivals to the objects that survived. The tests then check
 * which one remains and how often the log complained.
 */
#include "framework/variables/RemoteHandler.h"
#include "framework/variables/Screenshot.h"
#include "framework/variables/ScriptableVariables.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

using namespace Framework::ScriptableVariables;
using namespace Framework::Tools::ScreenShot;
using SingletonsTest = FrameworkTest;

TEST_F(SingletonsTest, TheFirstCountersAndAMarkedSingletonSurviveReloads) {
    // This runs on both loads, so the second makes a duplicate of each object, and the duplicate
    // must be the one to go.
    Scenes::Register("Game", [] {
        SceneObject::Create("Counters").Add<RemoteHandler>();
        SceneObject::Create("Manager").Add<ScreenshotsManager>().DontDestroyLoad = true;
    });
    Scenes::Load("Game");
    RunFrames(1);
    // The 2 marks this instance: a freshly made handler in its place would not carry it.
    RemoteHandler::instance->forceUpgradeShownCount = 2;
    const Ref<ScreenshotsManager> first = ScreenshotsManager::Instance();

    Scenes::Load("Game");
    RunFrames(1);
    EXPECT_EQ(RemoteHandler::instance->forceUpgradeShownCount, 2);
    EXPECT_EQ(FindAll<RemoteHandler>().size(), 1u);
    EXPECT_THAT(FindAll<ScreenshotsManager>(), ElementsAre(first));
}

TEST_F(SingletonsTest, AMissingSingletonIsMadeOnceAndGoesWithItsScene) {
    Scenes::Register("Game", [] {});
    EXPECT_EQ(ScreenshotsManager::Instance().object.name,
              "[Singleton] Framework::Tools::ScreenShot::ScreenshotsManager");
    // The second request must find the object made by the first, so the log still has a single
    // creation entry.
    ScreenshotsManager::Instance();
    EXPECT_EQ(log.Count("' was created: "), 1);

    // Made on demand and without DontDestroyLoad, the object is lost with the scene it was made
    // in.
    Scenes::Load("Game");
    RunFrames(1);
    EXPECT_TRUE(ScreenshotsManager::IsInstanceNull());
}

TEST_F(SingletonsTest, ASingletonAssetComplainsOfNoneAndOnceOfSeveral) {
    EXPECT_FALSE(Screenshot::Instance());
    EXPECT_EQ(log.Count("Can't find the object"), 1);

    const Ref<Screenshot> first = Make<Screenshot>();
    Make<Screenshot>();
    EXPECT_EQ(Screenshot::Instance(), first);
    // Asking twice with two assets present returns the first both times but logs the warning once.
    EXPECT_EQ(Screenshot::Instance(), first);
    EXPECT_EQ(log.Count("You have more than 1 object of type - "), 1);
}

TEST_F(SingletonsTest, AnAssignerSharesItsTransform) {
    auto& variable = Make<TransformVariable>();
    auto& assigner = Spawn<TransformAssigner>([&](auto& made) { made.variable = variable; });
    // The variable gives its value as std::any, and the cast must name the exact stored type,
    // Ref<Transform>, or it throws.
    EXPECT_EQ(std::any_cast<Ref<Transform>>(variable.ObjectValue()).Get(), &assigner.transform);
}

}  // namespace
}  // namespace GameAssets::Scripts
