/*
 * Exercises the skin and costume lists together with their stored settings: unlocking by wins,
 * buying, selecting and reading a bad index. The fixture gives both lists the same keys, a, b and
 * c, so state leaking from one list into the other would show.
 */
#include "framework/catalogues/CostumeContainer.h"
#include "framework/catalogues/SkinContainer.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

class CatalogueTest : public FrameworkTest {
protected:
    CatalogueTest() {
        skins.skinValues = {SkinValue("a"), SkinValue("b"), SkinValue("c")};
        skins.onNewSkinAvailable = Signal("new");
        skins.onNewSkinNotAvailable = Signal("none");
        costumes.costumeValues = {CostumeValue("a"), CostumeValue("b"), CostumeValue("c")};
        costumes.onNewCostumeAvailable = Signal("new costume");
    }

    SkinContainer& skins = Make<SkinContainer>();
    CostumeContainer& costumes = Make<CostumeContainer>();
};

TEST_F(CatalogueTest, WinsUnlockTheSkinsInOrderWithoutOwningOrSelectingThem) {
    // The number after each dash is the count of wins that skin needs: 9 for a, 3 for b, 2 for c.
    // Buying a first makes the wins count towards b, which opens at the third win, and c follows
    // at the fifth.
    SetRemote("android_skin_reward_levels", "1-9*1-3*1-2");
    skins.Purchase(0);
    std::vector<int> progress;
    for (int win = 0; win < 6; ++win) {
        skins.IncreaseExp();
        progress.push_back(Settings().GetInt("current_skin_exp"));
    }
    EXPECT_THAT(heard, ElementsAre("none", "none", "new", "none", "new", "none"));
    // Progress returns to 0 when b opens, since c comes next, but stays at 2 once c is open and
    // nothing is left to earn. GetExpProgress then reads as full.
    EXPECT_THAT(progress, ElementsAre(1, 2, 0, 1, 2, 2));
    EXPECT_EQ(skins.GetExpProgress(), 1);
    EXPECT_EQ(Settings().GetInt("c_skin_lock_state"), 1);
    EXPECT_FALSE(skins.At(2).IsPurchased());
    EXPECT_EQ(skins.GetCurrentSkinIndex(), 0);
}

TEST_F(CatalogueTest, CostumesKeepTheirOwnState) {
    costumes.Purchase(costumes.CostumeValues()[2]);
    for (const char* key : {"c_costume_lock_state", "c_costume_purchase_state"})
        EXPECT_EQ(Settings().GetInt(key), 1) << key;
    EXPECT_EQ(Settings().GetInt("current_costume_index"), 2);
    // After the last index the next one wraps round to 0.
    EXPECT_EQ(costumes.GetNextCostumeIndex(), 0);
    EXPECT_TRUE(skins.At(2).IsLock());
    // A value built anew with the same key is not found, so this lookup does not go by key.
    EXPECT_EQ(costumes.GetCostumeIndexByCostumeValue(CostumeValue("c")), -1);
}

TEST_F(CatalogueTest, OwningEverythingSelectsTheLastAndFillsTheProgress) {
    SetRemote("android_skin_reward_levels", "1-3*1-7");
    skins.UnLockSkins();
    for (const SkinValue& skin : skins.SkinValues())
        EXPECT_TRUE(!skin.IsLock() && skin.IsPurchased());
    EXPECT_EQ(Settings().GetInt("current_skin_index"), 2);
    // Progress takes the number from the last entry, 7, even though the list has two entries for
    // three skins.
    EXPECT_EQ(skins.GetExp(), 7);
}

TEST_F(CatalogueTest, AStoredIndexOutsideTheListReadsAsTheNearest) {
    // With three entries, 40 reads as index 2 and -1 as index 0.
    Settings().SetInt("current_skin_index", 40);
    Settings().SetInt("current_costume_index", -1);
    EXPECT_EQ(skins.GetCurrentSkinValue().SaveKey(), "c");
    EXPECT_EQ(costumes.GetCurrentCostumeValue().SaveKey(), "a");
}

}  // namespace
}  // namespace GameAssets::Scripts
