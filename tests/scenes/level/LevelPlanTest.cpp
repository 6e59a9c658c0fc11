/*
 * Checks the rules that a level file must keep, both while a plan is read from JSON and when
 * CheckLevel judges a finished plan. The first tests parse short texts and look for the refusal or
 * the resulting clones. The later ones start from a valid plan with a jump and lava, change one
 * thing and run the check again, so the order of their steps matters.
 */
#include "scenes/level/LevelPlan.h"

#include "engine/core/UserError.h"
#include "scenes/level/LevelChecks.h"
#include "support/WorldTest.h"

namespace Cascade {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelFile : public WorldTest {
protected:
    // Adds the outer braces, so tests pass bare fields. The file name given here is the one
    // expected in the messages.
    static Json Parse(std::string_view fields) {
        return Json::Parse(Format("{{{}}}", fields), "Level7.json");
    }
};

TEST_F(LevelFile, ABrokenRuleIsRefusedWithFileFieldAndRule) {
    const std::string road = R"("road": [{"length": 40, "width": 8}], )";
    // The first stretch must be longer than 10 and straight, so faults in turns, rises and widths
    // are put into the stretches after it.
    const auto afterStart = [](std::string stretches) {
        return R"("road": [{"length": 12}, )" + stretches + "]";
    };
    // Several cases sit just past a limit. A road of 43 has its finish at 51, which is 41 from the
    // start at 10, where 40 is the most allowed. Clones at 20 and at 21 with offset 1 are 1.41
    // apart, under the 1.5 needed. A row of four at 2.5 apart reaches offset -3.75, too near the
    // rail at -4. An island 8 long at 26 begins at 22, where the clone stands.
    const std::pair<std::string, std::string> cases[] = {
        {R"("road": [])", "road: needs at least one stretch"},
        {R"("road": [{"length": 8}])", "road[0].length: must be above 10"},
        {R"("road": [{"length": 30, "turn": 5}])", "road[0].turn: must be 0"},
        {R"("road": [{"length": 30, "widht": 5}])", "road[0].widht"},
        {afterStart(R"({"length": 4, "turn": 30})"), "road[1].turn: is too tight: at most 25"},
        {afterStart(R"({"length": 9, "turn": -25}, {"length": 9, "turn": -25})"),
         "road[2].turn: heads the road -50"},
        {afterStart(R"({"length": 8, "rise": -3})"), "road[1].rise: is too steep"},
        {afterStart(R"({"length": 2, "width": 5})"), "road[1].width: must not change"},
        {R"("road": [{"length": 43}])", "clones: no clone, set piece or finish from distance 10 to 51"},
        {road + R"("clones": [{"distance": 41}])", "clones[0].distance: must be from 0 to 40"},
        {road + R"("clones": [{"distance": 5}])",
         "clones[0]: the clone at distance 5, offset 0 must be between"},
        {road + R"("clones": [{"distance": 11}])",
         "clones[0]: the clone at distance 11, offset 0 is within 1.5"},
        {road + R"("clones": [{"distance": 20}, {"distance": 21, "offset": 1}])", "clones[1]: the clone at"},
        {road + R"("clones": [{"distance": 20, "formation": "row", "count": 4}])",
         "offset -3.75 is too near a rail"},
        {road + R"("clones": [{"distance": 20, "formation": "heap", "count": 4}])", "clones[0].formation"},
        {road +
             R"("clones": [{"distance": 22}], "pieces": [{"type": "Island", "distance": 26, "length": 8}])",
         "is in the way of the Island at distance 26"},
        {road + R"("pieces": [{"type": "Block", "distance": 10}])",
         "pieces: the start, at distance 10, is in"},
        {road + R"("pieces": [{"type": "Block", "distance": 20, "width": 6}])",
         "pieces[0].width: must leave a way"},
        {road + R"("pieces": [{"type": "Dragon", "distance": 20}])",
         "pieces[0].type: must be one of Block, "},
        {road + R"("pieces": [{"type": "FanObstacle", "distance": 20, "windForce": 3e38}])",
         "pieces[0].windForce: must be above 0 and at most"},
        {road + R"("chains": [1, 2, 3])", "chains: must be five counts"},
    };
    // Both parts must be in the message: the file's name and the rule with its field.
    for (const auto& [fields, refusal] : cases)
        EXPECT_THAT([&] { LevelPlan{Parse(fields)}; },
                    ThrowsMessage<UserError>(testing::AllOf(HasSubstr("Level7.json: "), HasSubstr(refusal))))
            << fields;
}

TEST_F(LevelFile, FormationsKeepTheirSpacing) {
    for (const std::string formation : {"row", "column", "wedge", "ring"}) {
        const LevelPlan level(Parse(Format(R"("road": [{{"length": 50, "width": 16}}], "clones": [
            {{"distance": 30, "formation": "{}", "count": 6, "spacing": 2, "yaw": 20}}])",
                                           formation)));
        ASSERT_EQ(level.clones.size(), 6u);
        for (const LevelPlan::Clone& clone : level.clones) {
            // Starts above any distance possible between these clones, so the first neighbour
            // replaces it.
            float nearest = 100;
            // Clones are told apart by address, because comparing one with itself would give 0.
            // The nearest neighbour must be exactly one spacing away, whatever the shape and in
            // spite of the yaw.
            for (const LevelPlan::Clone& other : level.clones)
                if (&other != &clone)
                    nearest = std::min(
                        nearest, Distance(level.road.PointAt(clone.spot), level.road.PointAt(other.spot)));
            EXPECT_NEAR(nearest, 2, 1e-3) << formation;
        }
    }
}

/// A jump from 30 to 50 that works once, lava from 60 to 64, and clones at 20 and 95.
class JumpThenLava : public LevelFile {
protected:
    JumpThenLava() {
        // The pieces are written straight into the plan with just the claims that the checks read,
        // so no real piece type's measurements come into it.
        level.pieces.push_back(
            {file, "Jump", {30}, 0, {.carries = RoadSpan{30, 50}, .isOneWay = true, .countsAsClone = true}});
        level.pieces.push_back({file, "Lava", {60}, 0, {.burns = RoadSpan{60, 64}, .respawn = RoadSpot{57}}});
        // From the jump's end at 50 to the clone at 90 is 40, the longest stretch allowed.
        level.clones = {{file, {20}}, {file, {90}}};
    }

    void ExpectRefusal(std::string refusal) {
        EXPECT_THAT([&] { CheckLevel(level, file); }, ThrowsMessage<UserError>(HasSubstr(refusal)));
    }

    // Declared before the plan because members are initialised in that order and the plan is read
    // from it. Its own clones only have to pass the reading; the constructor replaces them.
    const Json file = Parse(R"("road": [{"length": 100}], "clones": [{"distance": 40}, {"distance": 80}])");
    LevelPlan level{file};
};

TEST_F(JumpThenLava, ARespawnPointMustLeaveTheLevelWinnable) {
    // The untouched plan must pass, or the refusals below would prove nothing.
    CheckLevel(level, file);
    RoadSpot& respawn = *level.pieces[1].claims.respawn;
    // The jump works once, so a ball put back at 25, before its start at 30, could not cross
    // again. The next two values lie inside the jump's span and inside the lava's.
    respawn = {25};
    ExpectRefusal("respawn: must be past the Jump at distance 30");
    respawn = {40};
    ExpectRefusal("respawn: is in the way of the Jump");
    respawn = {62};
    ExpectRefusal("respawn: is level with the Lava");
    respawn = {52};
    // The clone at 58 comes before the lava and does not help a ball that has burnt. The next one,
    // at 95, is 43 from the respawn point at 52, over the limit of 40.
    level.clones = {{file, {20}}, {file, {58}}, {file, {95}}};
    ExpectRefusal("respawn: must be within 40 of a clone");
    // The clones are still too far, so this also shows that a gap under the respawn point is
    // reported first.
    level.road.Cut({51, 53});
    ExpectRefusal("respawn: is over a gap");
}

TEST_F(JumpThenLava, SetPiecesDoNotOverlapAndAThrowIsReckonedFromTheirEnd) {
    // A throw ends at 50, so the clone at 91 is 41 away, one more than allowed. Measured from the
    // jump's start the message would name 30.
    level.clones[1].spot = {91};
    ExpectRefusal("from distance 50 to 91");
    level.pieces.push_back({file, "Slide", {45}, 0, {.carries = RoadSpan{45, 55}}});
    ExpectRefusal("overlaps the Jump");
}

}  // namespace
}  // namespace Cascade
