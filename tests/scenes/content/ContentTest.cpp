/*
 * Loads small tuning, skin and costume files and checks that a mistake is refused with the file
 * and the field at fault. The tests hold one valid text each and pass it to a shared helper, which
 * damages it in one place at a time and expects a UserError.
 */
#include "engine/core/UserError.h"
#include "scenes/content/Catalogues.h"
#include "scenes/content/Tuning.h"
#include "support/WorldTest.h"

namespace Cascade {
namespace {

using testing::HasSubstr;

class ContentTest : public WorldTest {
protected:
    // One mistake: the last occurrence of `right` becomes `wrong`, and the message must then hold
    // `refusal` straight after the file's name.
    struct Slip {
        std::string_view right, wrong, refusal;
    };

    /// `text` must load, and be refused with each of the slips in it.
    static void ExpectRefusals(const std::string& text, const std::function<void(const Json&)>& load,
                               std::initializer_list<Slip> slips) {
        // The undamaged text has to load, or a refusal below could come from something other than
        // the slip.
        EXPECT_NO_THROW(load(Json::Parse(text, "file.json")));
        for (const Slip& slip : slips) {
            std::string changed = text;
            // Searching from the end puts a slip into the last entry of a list, which is why the
            // refusals name index 1. `right` must occur in the text, since replacing at npos
            // throws std::out_of_range.
            changed.replace(text.rfind(slip.right), slip.right.size(), slip.wrong);
            EXPECT_THAT([&] { load(Json::Parse(changed, "file.json")); },
                        testing::ThrowsMessage<UserError>(HasSubstr(Format("file.json: {}", slip.refusal))));
        }
    }
};

TEST_F(ContentTest, TuningOverridesWhatItNamesAndIsRefusedByField) {
    const std::string text = R"({"ballSize": 2, "updateInterval": 1, "indicatorLayerMask": ["Wall"],
        "comboInfos": [{"value": 5, "message": "a"}, {"value": 9, "message": "b"}],
        "shakeDatas": [{"type": "Fail", "duration": 0.5, "amount": 0.25}]})";
    GameConfigs configs;
    CameraFeedback feedback;
    LoadTuning(Json::Parse(text, "tuning.json"), configs, feedback);
    EXPECT_EQ(configs.BallUpValue(), 1);
    // The text does not mention this value, so it must keep its default.
    EXPECT_EQ(configs.SlideSpeed(), 2.5f);
    EXPECT_EQ(configs.IndicatorLayerMask(), LayerMask::Of({"Wall"}));
    EXPECT_EQ(feedback.shakeDatas.at(0).Type(), ShakeTypes::Fail);

    ExpectRefusals(text,
                   [&](const Json& file) {
                       // Fresh configs keep one load's values from reaching the next. The 9 that
                       // becomes 5 equals the first combo's value, which shows that the values
                       // must strictly rise.
                       GameConfigs fresh;
                       LoadTuning(file, fresh, feedback);
                   },
                   {{"\"updateInterval\": 1", "\"updateInterval\": 0", "updateInterval: must be above 0"},
                    {"ballSize", "ballsize", "ballsize: "},
                    {"\"ballSize\": 2", "\"ballSize\": 100", "ballSize: must be from 0.25 to 3"},
                    {"\"ballSize\": 2", "\"ballSize\": 1e30", "ballSize: must be from"},
                    {"9", "5", "comboInfos[1].value: must be above"},
                    {"Fail", "Huge", "shakeDatas[0].type: must be"}});
}

TEST_F(ContentTest, CataloguesAreRefusedByField) {
    const std::string skins = R"([
        {"skinName": "a", "saveKey": "one", "ballPrefabs": ["Ball01"], "previewSprite": "coin", "previewBallIndexes": [0, 0, 0]},
        {"skinName": "b", "saveKey": "two", "ballPrefabs": ["Ball02"], "previewSprite": "coin", "previewBallIndexes": [0, 0, 0],
         "bonusSpeed": 2}])";
    // Taking out "Ball02" with its quotes leaves an empty list, while "Cube" leaves a name without
    // a model. The skin has one ball prefab, so a preview index of 1 is refused.
    ExpectRefusals(
        skins, LoadSkins,
        {{"two", "one", "[1].saveKey: is already"},
         {"Ball02", "Cube", "[1].ballPrefabs[0]: there is no model"},
         {"\"Ball02\"", "", "[1].ballPrefabs: must name"},
         {"[0, 0, 0]", "[0, 1, 0]", "[1].previewBallIndexes: must be"},
         {"coin", "cion", "[1].previewSprite: "},
         {"\"bonusSpeed\": 2", "\"bonusSpeed\": 1000", "[1].bonusSpeed: must be from -10 to 100"}});

    const std::string costume =
        R"({"costumeName": "a", "saveKey": "one", "costume": "PartyHat", "previewSprite": "coin"})";
    // Replacing the whole costume with nothing leaves "[]", the empty catalogue.
    ExpectRefusals(
        '[' + costume + ']', LoadCostumes,
        {{"PartyHat", "Cape", "[0].costume: there is no model"}, {costume, "", "must have at least one"}});
}

}  // namespace
}  // namespace Cascade
