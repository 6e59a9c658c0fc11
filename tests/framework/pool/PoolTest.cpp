/*
 * Tests the pool at two levels: an ObjectPool driven directly through random use, and a
 * PoolingSystem that finds its pools by item name. Copies are lent by being made active and count
 * as free again once inactive. The fixture's pool holds two items, and its borrower serves as a
 * foreign parent, which shows where copies go when lent and returned.
 */
#include "framework/pool/PoolingSystem.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

class PoolTest : public FrameworkTest {
protected:
    static Template Empty(std::string name) {
        return {std::move(name), [](SceneObject&) {}};
    }

    PoolingSystem& pool = Spawn<PoolingSystem>([](PoolingSystem& made) {
        made.poolingItems = {{Empty("Spark"), 3}, {Empty("Marker"), 0}};
    });
    SceneObject& borrower = SceneObject::Create("Borrower");
};

TEST_F(PoolTest, AlwaysGivesTheOldestCopyThatIsNotActive) {
    ObjectPool copies(Empty("Ball"), borrower.transform, 20);
    // The fixed seed repeats the same sequence of steps, so a failing step number can be reached
    // again.
    RandomGenerator chance(5);
    for (int step = 0; step < 2000; ++step) {
        const auto& all = copies.Copies();
        // This is the expected answer worked out independently: the first entry in list order that
        // still exists and is not active.
        const auto oldest = std::ranges::find_if(all, [](auto copy) { return copy && !copy->IsActive(); });
        ASSERT_EQ(copies.FirstFree(), oldest == all.end() ? nullptr : oldest->Get()) << step;

        // The copy is picked before a step that may lengthen the list, and the reference may be
        // null because earlier steps destroy copies.
        const Ref<SceneObject> any = all[chance.Below(static_cast<int>(all.size()))];
        if (chance.Below(5) < 2)
            copies.FirstFreeOrGrow().SetActive(true);
        else if (any && step % 50 != 0)
            any->SetActive(chance.Below(8) == 0);
        else if (any)
            any->Destroy();
        RunFrames(1);
    }
    EXPECT_GT(copies.Copies().size(), 20u);
}

TEST_F(PoolTest, GrowsOnlyWhenExhaustedAndAllowedTo) {
    // Spark has its 3 copies, and Marker, whose size is given as 0, gets 10.
    EXPECT_EQ(pool.transform.Children().size(), 3u + 10);
    EXPECT_FALSE(pool.InstantiateItem("spark"));
    // Three requests use up the ready copies and the fourth makes a new one, which leaves 4 when
    // growth is then switched off.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pool.InstantiateItem("Spark")->IsActive());
    pool.poolExpand = false;
    EXPECT_FALSE(pool.InstantiateItem("Spark"));
    EXPECT_EQ(pool.transform.Children().size(), 4u + 10);
}

TEST_F(PoolTest, PlacesCopiesInTheWorldOrUnderAParent) {
    borrower.transform.SetPose({10, 0, 0}, Quat::Yaw(90));
    Transform& parent = borrower.transform;
    // The first three positions are in world space, with or without a parent. The last is local:
    // the parent's yaw of 90 turns 2 along z into 2 along x, so 10 becomes 12.
    const std::pair<SceneObject*, Vec3> placed[] = {
        {pool.InstantiateItem("Marker", Vec3{1, 2, 3}), {1, 2, 3}},
        {pool.InstantiateItem("Marker", {1, 2, 3}, {}, parent), {1, 2, 3}},
        {pool.InstantiateItem("Marker", parent), {10, 0, 0}},
        {pool.InstantiateLocalItem("Marker", {0, 0, 2}, {}, parent), {12, 0, 0}}};
    for (const auto& [item, position] : placed)
        EXPECT_THAT(item->transform.Position(), IsNear(position, 1e-4f));
    EXPECT_EQ(parent.Children().size(), 3u);
}

TEST_F(PoolTest, TakesCopiesBackOnRealTime) {
    // With scaled time stopped, the copies can come back only if the delays run on real time.
    Time::SetScale(0);
    SceneObject& spark = *pool.InstantiateLocalItem("Spark", borrower.transform);
    SceneObject& marker = *pool.InstantiateItem("Marker");
    pool.DestroyItem(spark, 0.5f);
    pool.DestroyItem("Marker");
    EXPECT_TRUE(marker.IsActive());

    RunFor(0.4f);
    EXPECT_FALSE(marker.IsActive());
    EXPECT_TRUE(spark.IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(spark.IsActive());
    EXPECT_EQ(spark.transform.Parent(), &pool.transform);
}

TEST_F(PoolTest, ACopyWhoseParentWasSwitchedOffIsHandedOutAgainAndShows) {
    // The copy is still switched on itself but hidden by its parent. It therefore counts as free,
    // and must leave that parent to show again.
    SceneObject* lent = pool.InstantiateLocalItem("Spark", borrower.transform);
    borrower.SetActive(false);
    EXPECT_EQ(pool.InstantiateItem("Spark"), lent);
    EXPECT_TRUE(lent->IsActive());
}

}  // namespace
}  // namespace GameAssets::Scripts
