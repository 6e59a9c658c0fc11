/*
 * Covers the path from a stored level position to a playing level. The level system keeps two
 * numbers, a position that picks the scene and a count of levels passed that gives the number
 * shown. The loader turns the position into a scene, finds its root and announces it. The fixture
 * registers small scenes, so whole moves can run in a few frames.
 */
#include "framework/levels/LevelLoader.h"
#include "framework/levels/LevelRoot.h"
#include "framework/levels/LevelSystem.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

class LevelFlowTest : public FrameworkTest {
protected:
    LevelFlowTest() {
        levels.onLevelPassed = Signal<IntGameEvent>("passed");
        levels.onLevelsReset = Signal("reset");
        loader.levelSystem = levels;
        loader.onNextLevelLoaded = Signal("loaded");
    }

    /// The main scene and three levels, of which the third lacks its root.
    void RegisterScenes() {
        // Put off by a delay of 0, so the first level is loaded after this scene's own setup has
        // returned.
        Scenes::Register("Game", [this] { Tweens::Delay(owner, 0, [this] { loader.LoadFirstLevel(); }); });
        for (const int number : {1, 2})
            Scenes::Register(LevelLoader::SceneName(number), [this, number] {
                // Placed ahead of the root, so the loader cannot simply take the first object of
                // the scene.
                SceneObject::Create("Scenery");
                SceneObject::Create("Root").Add<LevelRoot>().onLoaded.Add(
                    owner, [this, number] { heard.push_back(Format("root {}", number)); });
            });
        Scenes::Register("Level3", [] {});
    }

    static void Store(int position, int passed) {
        Settings().SetInt("level", position);
        Settings().SetInt("virtualLevel", passed);
    }

    static std::pair<int, int> Stored() {
        return {Settings().GetInt("level"), Settings().GetInt("virtualLevel")};
    }

    LevelSystem& levels = Make<LevelSystem>();
    LevelLoader& loader = Make<LevelLoader>();
};

TEST_F(LevelFlowTest, ThePositionIsRepairedAndPicksFromTheUsableRemoteLevels) {
    const struct {
        const char* list;
        // Positions count from 0 within the usable entries. "3,40,5" leaves 3 and 5, so 9 becomes
        // 1 and picks scene 5. Doubles such as 7,7 stay. If no entry is usable, or the list ends
        // in a comma, the 25 built levels serve instead, and 30 becomes 24, which is scene 25.
        int stored, repaired, scene;
    } cases[] = {{"3,40,5", 1, 1, 5},   {"3,40,5", 9, 1, 5},  {"3,40,5", -3, 0, 3},
                 {"0,-2,7,7", 1, 1, 7}, {"0,26", 30, 24, 25}, {"1,2,", 30, 24, 25}};
    for (const auto& [list, stored, repaired, scene] : cases) {
        SCOPED_TRACE(list);
        SetRemote("android_level_list", list);
        Store(stored, 0);
        // This call must come first: it is what writes the repaired position that the next line
        // reads.
        EXPECT_EQ(levels.GetSceneIndex(), scene);
        EXPECT_EQ(levels.CurrentLevelIndex(), repaired);
    }
}

TEST_F(LevelFlowTest, AfterTheLastLevelThePositionLoopsWhileTheShownNumberGoesOn) {
    Store(23, 23);
    levels.ProceedToNextLevel();
    levels.ProceedToNextLevel();
    // The event carries the new position: 23 moves to 24, then past the end and back to 9. The
    // count goes on to 25 regardless, and the shown number is one more, 26.
    EXPECT_THAT(heard, ElementsAre("passed 24", "passed 9"));
    EXPECT_EQ(LevelSystem::GetLevelIndex(), 26);

    SetRemote("loop_start_level_index", "50");
    Store(24, 0);
    levels.ProceedToNextLevel();
    // The loop start is stored as given, even beyond the levels. GetSceneIndex then brings it back
    // to the last scene, so the position is read before that call.
    EXPECT_EQ(levels.CurrentLevelIndex(), 50);
    EXPECT_EQ(levels.GetSceneIndex(), 25);
}

TEST_F(LevelFlowTest, TheOperatorsMovesStayWithinTheLevels) {
    levels.ProceedToPreviousLevel();
    EXPECT_EQ(Stored(), std::pair(0, 0));
    Store(12, 40);
    levels.ProceedToPreviousLevel();
    // The position steps back by one, while a count beyond the levels is brought down to 24, the
    // highest position.
    EXPECT_EQ(Stored(), std::pair(11, 24));
    levels.SetLevel(100);
    EXPECT_EQ(Stored(), std::pair(24, 24));
    levels.LevelReset();
    EXPECT_EQ(Stored(), std::pair(0, 0));
    EXPECT_THAT(heard, ElementsAre("reset"));
}

TEST_F(LevelFlowTest, EachMoveReloadsAndAnnouncesALevelAndDropsTheOldDelayedCalls) {
    RegisterScenes();
    loader.onLoaded.Add(owner, [&] { heard.push_back("loader"); });
    const auto move = [&](void (LevelLoader::*operation)()) {
        // Queued before the move, so it would be heard if the move left old delayed calls alive.
        Tweens::Delay(owner, 0, [&] { heard.push_back("stale"); });
        std::invoke(operation, loader);
        RunFrames(5);
        return TakeHeard();
    };

    EXPECT_THAT(move(&LevelLoader::RestartLevel), ElementsAre("loader", "root 1", "loaded"));
    // The pass is announced before loading starts. After it come the loader's own callback, the
    // root's, and last the signal; going back below announces no pass.
    EXPECT_THAT(move(&LevelLoader::LoadNextLevel), ElementsAre("passed 1", "loader", "root 2", "loaded"));
    EXPECT_FALSE(Scenes::Loaded("Level1"));
    EXPECT_THAT(move(&LevelLoader::LoadPreviousLevel), ElementsAre("loader", "root 1", "loaded"));

    loader.LoadFirstLevel();
    EXPECT_THAT(TakeHeard(), ElementsAre("loader", "root 1", "loaded")) << "at once, as it is loaded already";
    loader.loadLevelScene = false;
    // Without a level scene there is no root to call, but both announcements still come.
    EXPECT_THAT(move(&LevelLoader::RestartLevel), ElementsAre("loader", "loaded"));
}

TEST_F(LevelFlowTest, ALevelBeyondTheBuildLoadsTheFirst) {
    RegisterScenes();
    // Position 3 asks for the fourth level, which is not registered, so the loader turns to
    // Level1.
    Store(3, 3);
    loader.RestartLevel();
    RunFrames(5);
    EXPECT_EQ(loader.CurrentLevelElements().LevelIndex, 1);
    EXPECT_EQ(loader.CurrentLevelElements().Scene->name, "Level1");
}

TEST_F(LevelFlowTest, ALevelWithoutARootIsAClearError) {
    RegisterScenes();
    // Position 2 picks Level3, the scene registered empty. The fault is logged and "loaded" is not
    // raised, so nothing starts on a level that has no root.
    Store(2, 2);
    loader.RestartLevel();
    RunFrames(5);
    expectedFaults = 1;
    EXPECT_EQ(log.Count("Level3 cannot be played"), 1);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace GameAssets::Scripts
