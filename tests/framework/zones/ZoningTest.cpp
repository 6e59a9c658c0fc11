/*
 * Drives a Zoning asset with four zones through wins, stored indexes and a manual change. Progress
 * lives in Settings as ZONE_INDEX and ZONE_EXP, and the remote zone_list limits which zones are
 * used. Selecting a zone only moves the stored index; applying it raises the event that the tests
 * record in heard.
 */
#include "framework/zones/Zoning.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

class ZoningTest : public FrameworkTest {
protected:
    ZoningTest() {
        zoning.zones.resize(4);
        for (auto* material : {&zoning.outSideMaterial, &zoning.ground01Material, &zoning.ground02Material})
            *material = Material::Make({});
        zoning.onZoneSelected = Signal<IntGameEvent>("zone");
    }

    Zoning& zoning = Make<Zoning>();
};

TEST_F(ZoningTest, EveryThirdWinMovesOnAndTheLastUsableZoneWraps) {
    SetRemote("zone_list", "2,4,20");
    std::vector<int> indexes;
    // Wins 1 and 2 stay on zone 0, the third moves to 1, and the sixth wraps back to 0.
    for (int win = 0; win < 6; ++win) {
        zoning.SelectNextZone();
        indexes.push_back(Settings().GetInt("ZONE_INDEX"));
    }
    EXPECT_THAT(indexes, ElementsAre(0, 0, 1, 1, 1, 0));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ZoningTest, TheIndexAlwaysAddressesAZone) {
    const struct {
        const char* list;
        // A stored index too high is brought down to the last zone in use and a negative one up to
        // 0. Six list entries still end at 3, as there are four zones.
        int stored, applied;
    } cases[] = {{"1,2", 12, 1}, {"1,2", -1, 0}, {"1,1,1,1,1,1", 5, 3}, {"50", 12, 3}};
    for (const auto& [list, stored, applied] : cases) {
        SetRemote("zone_list", list);
        zoning.SetZoningIndex(stored);
        zoning.ChangeZone();
        EXPECT_THAT(TakeHeard(), ElementsAre(Format("zone {}", applied))) << list;
    }
}

TEST_F(ZoningTest, AManualChangeDressesTheWorldAtOnce) {
    const Zone& zone =
        zoning.zones[1] = {Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x0000FF), nullptr,
                           SoftDisc(),           Material::Make({})};
    // A count left from earlier wins must be cleared by the change, not carried into the new zone.
    zoning.SetExp(2);
    zoning.ManuelChangeZone();

    EXPECT_EQ(Settings().GetInt("ZONE_EXP"), 0);
    EXPECT_EQ(Sky().material, zone.skyMaterial);
    EXPECT_EQ(zoning.outSideMaterial->color, zone.outSideColor);
    EXPECT_EQ(zoning.ground01Material->color, zone.groundColor);
    EXPECT_EQ(zoning.ground02Material->color, zone.otherGroundColor);
    EXPECT_EQ(zoning.ground02Material->texture, zone.groundTexture);
    // The ground texture goes to the second ground material, while the outside material takes a
    // colour alone.
    EXPECT_EQ(zoning.outSideMaterial->texture, nullptr);
}

}  // namespace
}  // namespace GameAssets::Scripts
