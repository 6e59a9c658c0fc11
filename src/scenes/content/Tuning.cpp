/*
 * Overwrites the tuning in GameConfigs and CameraFeedback with the values of one JSON file,
 * checking ranges as it goes. LoadTuning passes the file through a reader for each group of
 * settings, then replaces the combo grades and the shakes as whole lists. Settings are written as
 * they are read, so a refusal part-way leaves the earlier ones changed. Unread fields can be told,
 * and refused, only after all the readers are done.
 */
#include "scenes/content/Tuning.h"

#include "creative/CreativeSettings.h"
#include "framework/math/GameMaths.h"
#include "scenes/level/Fields.h"

#include <array>

namespace Cascade {
namespace {

/// In the order of `ShakeTypes`.
constexpr std::array<std::string_view, 5> ShakeNames{"Soft", "Medium", "Large", "Success", "Fail"};

// Checks the value that target ends up with, so the present one is covered too when the file
// leaves the field out.
template <class T>
void ReadPositive(const Json& from, std::string_view field, T& target) {
    from.Read(field, target);
    from.Require(target > 0, field, "must be above 0");
}

// Unlike ReadPositive, it lets 0 through.
void ReadNotNegative(const Json& from, std::string_view field, float& target) {
    from.Read(field, target);
    from.Require(target >= 0, field, "must not be negative");
}

void ReadAiming(const Json& file, GameConfigs& configs) {
    ReadPositive(file, "inputSpeed", configs.inputSpeed);
    file.Read("inputDampening", configs.inputDampening);
    ReadNotNegative(file, "slideSpeed", configs.slideSpeed);
    ReadPositive(file, "inputClamp", configs.inputClamp);
    ReadPositive(file, "manuelThrowDuration", configs.manuelThrowDuration);
    ReadPositive(file, "indicatorDistance", configs.indicatorDistance);
    ReadPositive(file, "indicatorResolution", configs.indicatorResolution);
    // Layers named here are added to those already in the mask, not put in their place; without
    // the field the mask stays as it is.
    if (const std::optional<Json> layers = file.Find("indicatorLayerMask"))
        for (const std::string& name : layers->AsList<std::string>())
            configs.indicatorLayerMask = configs.indicatorLayerMask.With(Layer::Named(name));
}

void ReadBalls(const Json& file, GameConfigs& configs) {
    // The operator's range, which plays. Much smaller, and a throw stops short of the first clone; much
    // larger, and the ball no longer fits the ways past walls that the levels leave, or is past the finish as
    // soon as it rolls.
    configs.ballSize = ReadBetween(file, "ballSize", CreativeTools::CreativeSettings::SmallestBall,
                                   CreativeTools::CreativeSettings::LargestBall, configs.ballSize);
    ReadNotNegative(file, "ballSpawnInterval", configs.ballSpawnInterval);
    ReadPositive(file, "ballDestroyDistance", configs.ballDestroyDistance);
    ReadPositive(file, "obstacleDestroyDistance", configs.obstacleDestroyDistance);
    ReadPositive(file, "updateInterval", configs.updateInterval);
    ReadPositive(file, "fixedUpdateInterval", configs.fixedUpdateInterval);
}

// Distance, height and the offsets may have either sign, whereas both dampings must be above 0.
void ReadCamera(const Json& file, GameConfigs& configs) {
    file.Read("cameraDistance", configs.cameraDistance);
    file.Read("cameraHeight", configs.cameraHeight);
    ReadPositive(file, "cameraDamping", configs.cameraDamping);
    ReadPositive(file, "cameraRotationDamping", configs.cameraRotationDamping);
    file.Read("cameraCenterLerp", configs.cameraCenterLerp);
    file.Require(GameMaths::IsBetweenRange(configs.cameraCenterLerp, 0, 1), "cameraCenterLerp",
                 "must be from 0 to 1");
    file.Read("cameraPositionOffset", configs.cameraPositionOffset);
    file.Read("cameraRotationOffset", configs.cameraRotationOffset);
}

// A skip duration of 0 is allowed; the two other durations must be above it.
void ReadScreens(const Json& file, GameConfigs& configs) {
    ReadPositive(file, "reviveProgressDuration", configs.reviveProgressDuration);
    ReadNotNegative(file, "initializeSkipDuration", configs.initializeSkipDuration);
    ReadPositive(file, "comboBreakDuration", configs.comboBreakDuration);
    file.Read("costumeShopEnabled", configs.costumeShopEnabled);
}

// Grades must rise strictly: 5, 10, 20 passes, while 5, 10, 10 is refused at the third. An empty
// list is refused, so whoever uses the grades can count on there being one.
std::vector<ComboInfo> ReadComboGrades(const Json& list) {
    std::vector<ComboInfo> grades;
    for (const Json& entry : list.Items()) {
        ComboInfo grade{entry["value"].As<int>(), entry["message"].As<std::string>()};
        entry.Require(grades.empty() || grade.value > grades.back().value, "value",
                      "must be above that of the grade before");
        // Colours left out keep those that ComboInfo starts with.
        entry.Read("topColor", grade.topColor);
        entry.Read("bottomColor", grade.bottomColor);
        grades.push_back(std::move(grade));
    }
    if (grades.empty())
        list.Refuse("must have at least one grade");
    return grades;
}

// No type has to be present, and one named twice gives two entries, in the order of the file.
std::vector<ShakeData> ReadShakes(const Json& list) {
    std::vector<ShakeData> shakes;
    for (const Json& entry : list.Items()) {
        // The place in ShakeNames becomes the enum's value, so "Large" gives 2 and the names must
        // keep the enum's order. An unknown name gives a negative place, which is caught before
        // the cast.
        const int type = GameMaths::FindIndex(ShakeNames, entry["type"].As<std::string>());
        entry.Require(type >= 0, "type", "must be Soft, Medium, Large, Success or Fail");
        ShakeData& shake = shakes.emplace_back(ShakeData{static_cast<ShakeTypes>(type)});
        ReadPositive(entry, "duration", shake.duration);
        ReadNotNegative(entry, "amount", shake.amount);
    }
    return shakes;
}

}  // namespace

void LoadTuning(const Json& file, GameConfigs& configs, CameraFeedback& cameraFeedback) {
    ReadAiming(file, configs);
    ReadBalls(file, configs);
    ReadCamera(file, configs);
    ReadScreens(file, configs);
    configs.comboInfos = ReadComboGrades(file["comboInfos"]);
    cameraFeedback.shakeDatas = ReadShakes(file["shakeDatas"]);
    file.RefuseUnreadFields();
}

}  // namespace Cascade
