/*
 * Keeps the operator's choices in `Preferences`, one key to each, with no copy held here. The
 * setters write only to the store; `LoadCameraAndBall` is what moves the camera and ball values
 * into `configs`. Where nothing is stored, the camera's distance, height and lerp and the ball's
 * size fall back on `configs`, and the offsets on zero. Offsets, wall values and colours are read
 * through `ReadOr`, so that a damaged entry counts as absent.
 */
#include "creative/CreativeSettings.h"

#include "framework/save/Preferences.h"

#include <array>

namespace CreativeTools {
namespace {

constexpr std::string_view CameraDistanceKey = "creative_camera_distance";
constexpr std::string_view CameraHeightKey = "creative_camera_height";
constexpr std::string_view CameraCenterLerpKey = "creative_camera_centerLerp";
constexpr std::string_view BallSizeKey = "creative_ballSize";
constexpr std::string_view CameraPositionOffsetKey = "creative_camera_pos";
constexpr std::string_view CameraRotationOffsetKey = "creative_camera_rot";
constexpr std::string_view ChainValuesKey = "creative_chain_values";
constexpr Keyword<int> Speed{"creative_game_speed", 0};
constexpr Keyword<int> CurrentZone{"creative_current_zone", CreativeSettings::NoTarget};
// Indexed by target, in the same order as the panel's pickers: sky, road, roadside.
constexpr std::array ColorKeys{"creative_sky_color", "creative_road_color", "creative_roadside_color"};

// Each switch holds 0 for the game as it ships, whatever its key says.
constexpr Keyword<int> UiHidden{"creative_ui_active", 0};
// Stored the wrong way round from its key: enabled is 0 and disabled is 1, so a missing entry
// means enabled.
constexpr Keyword<int> FailDisabled{"creative_fail_enabled", 0};
constexpr Keyword<int> IndicatorDisabled{"creative_indicator_enabled", 0};
// The one switch that is stored as its key says, since it is off unless the operator turns it on.
constexpr Keyword<int> ManuelPowerEnabled{"creative_mPower_enabled", 0};

/// A value that cannot be read must not keep shut the panel that would mend it.
template <class T, class Read>
T ReadOr(T fallback, Read read) {
    try {
        // Only `invalid_argument` is caught. Anything else that a read throws goes on to the
        // caller.
        return read();
    } catch (const std::invalid_argument& error) {
        Log::Error(Format("A stored override is ignored: {}", error.what()));
        return fallback;
    }
}

Vec3 GetOffset(std::string_view key) {
    // Zero serves twice, for an offset that was never stored and for one that cannot be read.
    return ReadOr(Vec3::Zero, [=] { return Preferences::GetVector3(key, Vec3::Zero); });
}

}  // namespace

void CreativeSettings::LoadCameraAndBall() const {
    // A getter with nothing stored returns what `configs` already holds, so writing it back
    // changes nothing. The offsets differ: without a stored value they are set to zero.
    configs->SetCameraDistance(GetCameraDistance());
    configs->SetCameraHeight(GetCameraHeight());
    configs->SetCameraCenterLerp(GetCameraCenterLerp());
    configs->SetCameraPositionOffset(GetCameraPositionOffset());
    configs->SetCameraRotationOffset(GetCameraRotationOffset());
    configs->SetBallSize(GetBallSize());
}

float CreativeSettings::GetCameraDistance() const {
    return Preferences::GetFloat({CameraDistanceKey, configs->CameraDistance()});
}

float CreativeSettings::GetCameraHeight() const {
    return Preferences::GetFloat({CameraHeightKey, configs->CameraHeight()});
}

float CreativeSettings::GetCameraCenterLerp() const {
    return Preferences::GetFloat({CameraCenterLerpKey, configs->CameraCenterLerp()});
}

float CreativeSettings::GetBallSize() const {
    // The store may hold any number, so the limits are applied on reading. A tuning value used as
    // the fallback is clamped as well.
    return std::clamp(Preferences::GetFloat({BallSizeKey, configs->BallSize()}), SmallestBall, LargestBall);
}

void CreativeSettings::SetCameraDistance(float value) {
    Preferences::SetFloat(CameraDistanceKey, value);
}

void CreativeSettings::SetCameraHeight(float value) {
    Preferences::SetFloat(CameraHeightKey, value);
}

void CreativeSettings::SetCameraCenterLerp(float value) {
    Preferences::SetFloat(CameraCenterLerpKey, value);
}

void CreativeSettings::SetBallSize(float value) {
    Preferences::SetFloat(BallSizeKey, value);
}

Vec3 CreativeSettings::GetCameraPositionOffset() {
    return GetOffset(CameraPositionOffsetKey);
}

Vec3 CreativeSettings::GetCameraRotationOffset() {
    return GetOffset(CameraRotationOffsetKey);
}

void CreativeSettings::SetCameraPositionOffset(Vec3 value) {
    Preferences::SetVector3(CameraPositionOffsetKey, value);
}

void CreativeSettings::SetCameraRotationOffset(Vec3 value) {
    Preferences::SetVector3(CameraRotationOffsetKey, value);
}

std::vector<int> CreativeSettings::GetChainValues() {
    // An unreadable list comes back empty, which the panel takes as its cue to store the default
    // values when it wakes.
    return ReadOr(std::vector<int>(), [] { return Preferences::GetIntArray(ChainValuesKey, 0, 0); });
}

void CreativeSettings::SetChainValues(std::span<const int> values) {
    Preferences::SetIntArray(ChainValuesKey, values);
}

int CreativeSettings::GetSpeed() {
    return Preferences::GetInt(Speed);
}

void CreativeSettings::SetSpeed(int step) {
    // Stored unchecked; the panel copes with an unknown step when it reads it.
    Preferences::SetInt(Speed.key, step);
}

bool CreativeSettings::IsShowUIElements() {
    // Shown only at 0; any other number counts as hidden. The fail and indicator switches read the
    // same way.
    return Preferences::GetInt(UiHidden) == 0;
}

bool CreativeSettings::GetFailEnabled() {
    return Preferences::GetInt(FailDisabled) == 0;
}

bool CreativeSettings::GetIndicatorEnabled() {
    return Preferences::GetInt(IndicatorDisabled) == 0;
}

bool CreativeSettings::GetManuelPowerEnabled() {
    // Here only 1 counts as on, so an odd stored number leaves it off.
    return Preferences::GetInt(ManuelPowerEnabled) == 1;
}

void CreativeSettings::SetActiveUIElements(bool value) {
    // Turned round to match the key's meaning: `SetActiveUIElements(false)` stores true, which
    // `IsShowUIElements` then reads as hidden.
    Preferences::SetBool(UiHidden.key, !value);
}

void CreativeSettings::SetFailEnabled(bool value) {
    Preferences::SetBool(FailDisabled.key, !value);
}

void CreativeSettings::SetIndicatorEnabled(bool value) {
    Preferences::SetBool(IndicatorDisabled.key, !value);
}

void CreativeSettings::SetManuelPowerEnabled(bool value) {
    Preferences::SetBool(ManuelPowerEnabled.key, value);
}

int CreativeSettings::GetCurrentZoneIndex() {
    return Preferences::GetInt(CurrentZone);
}

void CreativeSettings::SetCurrentZoneIndex(int index) {
    // `NoTarget` is stored like any other index, and `ReapplyColors` looks for it after a level
    // loads.
    Preferences::SetInt(CurrentZone.key, index);
}

Color CreativeSettings::GetColor(int target) {
    // `NoColor` means that there is no override, so an unreadable colour leaves the zone's own in
    // place. A target outside the three keys is not covered by the fallback: `at` throws
    // `out_of_range`, which `ReadOr` lets through.
    return ReadOr(NoColor, [=] { return Preferences::GetColor(ColorKeys.at(target), NoColor); });
}

void CreativeSettings::SetColor(int target, Color color) {
    // Storing `NoColor` is how an override is removed.
    Preferences::SetColor(ColorKeys.at(target), color);
}

}  // namespace CreativeTools
