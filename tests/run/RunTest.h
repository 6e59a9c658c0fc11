#pragma once

#include "engine/physics/RigidBody.h"
#include "playtest/Bot.h"
#include "run/GameStatusHandler.h"
#include "run/balls/BallPooling.h"
#include "scenes/SharedAssets.h"
#include "support/GameLevelTest.h"

namespace Cascade {

/// The whole game on a straight road 12 wide, where a distance is z and an offset x. The player starts at 10.
class RunTest : public GameLevelTest {
protected:
    /// `clones` and `pieces` are what goes between the brackets of those lists.
    void LaunchRoad(std::string_view clones = "", std::string_view pieces = "",
                    const std::function<void()>& prepare = {}) {
        // The far clones satisfy the rule that there is always something within reach.
        LaunchLevel(Format(R"({{"road": [{{"length": 110, "width": 12}}], "pieces": [{}], "clones": [{}{}
                               {{"distance": 49, "offset": 5}}, {{"distance": 88, "offset": 5}}]}})",
                           pieces, clones, clones.empty() ? "" : ","),
                    prepare);
    }

    void StartRun() { game->Tap(Middle()); }
    /// Leaves the finger down, with the aim settled.
    void AimAt(float degrees) {
        constexpr float PixelsPerDegree = 60 / 17.5f;
        game->Down(Middle());
        game->Move(Middle() + Vec2{degrees * PixelsPerDegree, 0});
        game->Wait(1.5f);
    }
    void WaitForRun(RunState state) {
        WaitUntil([&] { return game->Run() == state; }, NameOf(state));
    }
    void RunFrames(int count) { game->Wait(count * Time::FixedDelta); }

    /// Gives how often the signal has been raised since.
    std::shared_ptr<int> CountRaises(VoidGameEvent& signal) {
        auto count = std::make_shared<int>(0);
        signal.Subscribe(owner, [count] { ++*count; });
        return count;
    }

    Vec2 Middle() const { return game->host.screen.size / 2; }
    static GameStatusHandler& Status() { return *GameStatusHandler::Instance; }

    static void SelectSkin(std::string_view name) {
        for (const SkinValue& skin : Shared().skinContainer->SkinValues())
            if (skin.SkinName() == name)
                Shared().skinContainer->Purchase(skin);
        ASSERT_EQ(Shared().skinContainer->GetCurrentSkinValue().SkinName(), name);
    }

    /// The active objects that bear this name.
    static std::vector<Ref<Transform>> ActiveNamed(std::string_view name) {
        std::vector<Ref<Transform>> found;
        for (const Ref<Scene>& scene : Scenes::All())
            for (SceneObject* root : scene->Roots())
                root->ForEachBelow(SceneObject::Include::ActiveOnly, [&](SceneObject& object) {
                    if (object.name == name)
                        found.emplace_back(object.transform);
                });
        return found;
    }
};

}  // namespace Cascade
