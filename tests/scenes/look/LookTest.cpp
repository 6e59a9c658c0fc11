/*
 * Checks what the player sees, by capturing rendered pictures, by reading the draw queue and by
 * loading zone descriptions. Pictures are compared by their mean colour difference, which needs a
 * settled level and a fixed screen size before the first capture. The remaining tests cover pooled
 * effects and the refusal of faulty zones.
 */
#include "engine/core/UserError.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Renderer.h"
#include "framework/pool/PoolingSystem.h"
#include "scenes/SharedAssets.h"
#include "scenes/look/Scenery.h"
#include "scenes/look/Zones.h"
#include "support/GameTest.h"

namespace Cascade {
namespace {

using LookTest = GameTest;

/// The mean difference of a colour channel, from 0 to 255.
float Difference(const Image& a, const Image& b) {
    float sum = 0;
    // Both pictures must have the same size, since the first one's pixel count bounds the walk
    // through both. Alpha is left out, so the sum is shared among three channels per pixel.
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
        sum += static_cast<float>(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b));
    }
    return sum / static_cast<float>(3 * a.Pixels().size());
}

TEST_F(LookTest, TenZonesDifferAtAGlance) {
    LaunchToLevel();
    game->host.Resize({135, 240});
    game->Down({67, 120});
    game->Wait(1);
    std::vector<Image> pictures;
    for (int zone = 0; zone < 10; ++zone) {
        // The picture is taken before the change, so the first one shows the zone that the level
        // began with.
        pictures.push_back(Renderer::Capture());
        Shared().zoning->ManuelChangeZone();
    }

    // Compares each pair once, 45 in all, so two zones that are not neighbours may not look alike
    // either.
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            EXPECT_GT(Difference(pictures[a], pictures[b]), 10) << "zones " << a << " and " << b;
}

TEST_F(LookTest, TheFrameBetweenTwoLevelsIsCurtainedOff) {
    // Set before launching, because the options are read then.
    options.deployment.ads = Sdk::AdMode::Empty;
    LaunchToLevel();
    game->host.Resize({135, 240});
    game->Wait(1);
    const Image level = Renderer::Capture();

    Press("hud.restart");
    WaitUntil([&] { return game->SceneName() == "Game"; }, "the main scene without a level");
    const Image between = Renderer::Capture();
    // Within a row the green must stay the same, so a curtain shaded from top to bottom passes and
    // anything of the scene showing through does not.
    for (int y = 0; y < between.Height(); ++y)
        for (int x = 1; x < between.Width(); ++x)
            ASSERT_NEAR(between.At(x, y).g, between.At(0, y).g, 2) << "at " << x << ", " << y;

    // The curtain must be gone again after 0.4 seconds. The new picture has to be four times
    // nearer to the old level than the curtain was, as the restarted level need not match it
    // exactly.
    game->Wait(0.4f);
    EXPECT_LT(Difference(Renderer::Capture(), level), Difference(between, level) / 4);
}

TEST_F(LookTest, SceneryStaysBelowARoadThatBendsAndDropsInEveryZone) {
    LaunchToLevel();
    std::vector<Vec3> road;
    // Straight up to z 50, then bending right, and climbing to 9.9 before it falls to -20 at z
    // 100.
    for (float z = 0; z < 200; ++z)
        road.push_back({std::max(0.0f, z - 50) * 0.8f, z < 100 ? z * 0.1f : -20, z});
    const auto& scenery = SceneObject::Create("Scenery").Add<Scenery>(road, 7);

    for (std::size_t zone = 0; zone < Shared().zoning->zones.size(); ++zone) {
        Shared().zoning->ManuelChangeZone();
        int seen = 0;
        for (const Vec3 ball : {road[0], road[70], road[110], road[199]}) {
            DrawQueue queue;
            // The eye is 12 above and 12 behind the ball, looking down at 45 degrees, so the four
            // balls cover the start, the bend, the foot of the drop and the end.
            queue.Begin({.eye = Affine::From(ball + Vec3{0, 12, -12}, Quat::Euler({45, 0, 0})),
                         .halfExtent = {1, 1},
                         .farClip = 200});
            scenery.Submit(queue);
            for (const DrawQueue::Batch& batch : queue.Batches())
                for (const DrawQueue::MeshCopy& copy : batch.copies) {
                    ++seen;
                    // The highest point of the mesh's bounds above its own origin, moved to where
                    // this copy is placed.
                    const Vec3 top = copy.placement.Point({0, batch.mesh->bounds.max.y, 0});
                    // A road point more than 20 away on the ground does not matter; a nearer one
                    // must be at least the clearance above the top. Beside z 95 the road is at
                    // 9.5, but the dropped part is within reach, so scenery there must stay below
                    // -20 less the clearance.
                    ASSERT_TRUE(std::ranges::all_of(road,
                                                    [&](Vec3 point) {
                                                        return Distance(point.WithY(0), top.WithY(0)) > 20 ||
                                                               top.y <= point.y - Scenery::Clearance;
                                                    }))
                        << "zone " << zone << " at z " << top.z;
                }
        }
        // An empty queue would pass the check above, so enough copies must have been drawn in each
        // zone.
        EXPECT_GT(seen, 100);
    }
}

TEST_F(LookTest, BurstsGoBackToThePoolByThemselves) {
    LaunchToLevel();
    for (const char* name : {"MoneyClaimFX", "BlueUpFX", "GreenUpFX", "WhiteUpFX"}) {
        // Nothing here returns the burst: it must be active after 0.2 seconds and inactive after
        // 1.2.
        const Ref<SceneObject> burst = PoolingSystem::Instance->InstantiateItem(name, Vec3::Zero);
        game->Wait(0.2f);
        EXPECT_TRUE(burst->IsActive()) << name;
        game->Wait(1);
        EXPECT_FALSE(burst->IsActive()) << name;
    }
}

TEST_F(LookTest, ABadZoneIsRefusedByItsField) {
    Launch();
    const std::string good = R"({"plain": {
        "sky": {"top": "#FFFFFF", "bottom": "#FFFFFF"},
        "road": {"color": "#EEEEEE", "otherColor": "#DDDDDD", "pattern": "dots", "patternColor": "#CCCCCC"},
        "rails": {"color": "#FFFFFF", "pattern": "bands", "patternColor": "#FF0000"},
        "scenery": {"land": "#00FF00", "cliff": "#884400", "props": ["tree"], "colors": ["#008800"]}}})";
    const auto load = [](const std::string& text) {
        LoadZones(*Shared().zoning, Json::Parse(text, "zones.json"));
    };
    // `complaint` is the path of the field at fault, starting with the zone's name, "plain". The
    // last fault swaps the whole text for an empty object.
    const struct {
        std::string from, to, complaint;
    } faults[]{{"dots", "paisley", "plain.road.pattern"},
               {"#CCCCCC", "#CCCCFF", "plain.road.patternColor"},
               {"tree", "dragon", "plain.scenery.props[0]"},
               {"\"tree\"", "", "plain.scenery.props"},
               {"\"#008800\"", "", "plain.scenery.colors"},
               {"\"land\"", "\"clod\": 1, \"land\"", "plain.scenery.clod"},
               {good, "{}", "at least one zone"}};

    EXPECT_NO_THROW(load(good));
    for (const auto& [from, to, complaint] : faults) {
        // Works on a copy, so faults do not add up. The first occurrence is replaced, and `from`
        // must be in the text.
        const std::string text = std::string(good).replace(good.find(from), from.size(), to);
        EXPECT_THAT([&] { load(text); }, testing::ThrowsMessage<UserError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Cascade
