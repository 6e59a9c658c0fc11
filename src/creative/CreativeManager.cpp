/*
 * Carries values between the panel's controls, the live tuning in `configs` and the stored
 * settings. On waking, stored values go into `configs` and from there into the controls; after
 * that the controls lead, and what they hold is written to `configs` and stored again. `isShow`
 * holds the controls back until a level has loaded, and each load then applies them anew. The
 * switches work the other way round: a button stores the new state, and `UpdateValues` reads it
 * back to set the labels, the speed and the aim line.
 */
#include "creative/CreativeManager.h"

#include "creative/NumberFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/game/Currency.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/LevelSystem.h"
#include "framework/math/GameMaths.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "framework/zones/Zoning.h"
#include "progression/hud/UIHandler.h"
#include "progression/upgrades/UpgradePanel.h"
#include "run/aiming/IndicatorHandler.h"
#include "run/camera/Follower.h"
#include "run/finish/Finish.h"

#include <limits>

namespace CreativeTools {
namespace {

// Shared by `StoreDefaults`, which makes them the operator's own values, and `UseDefaultCamera`,
// which only tries them on.
constexpr float DefaultCameraDistance = 12, DefaultCameraHeight = 12, DefaultCenterLerp = 0.5f;
constexpr float DefaultBallSize = 1;
constexpr float CurrencyStep = 1000;
constexpr float ColorDelaySeconds = 0.25f;  ///< From a level's load, by when its zone has been applied.

/// What a scroll bar stands for, from end to end.
struct BarRange {
    float min, max;

    // The bar itself runs from 0 to 1: a camera distance of 12 in a range of 0 to 50 is shown at
    // 0.24, and `Read` turns 0.24 back into 12.
    void Show(ScrollBar& bar, float value) const { bar.SetValue(GameMaths::Remap(min, max, 0, 1, value)); }

    /// Rounded, so that a value put into the bar comes back the same.
    float Read(const ScrollBar& bar) const {
        constexpr float Precision = 10'000;
        return std::round(GameMaths::Remap(0, 1, min, max, bar.Value()) * Precision) / Precision;
    }
};

constexpr BarRange CameraRange{0, 50}, LerpRange{0, 1};
// The same limits to which `GetBallSize` clamps, so a stored size always has a place on the bar.
constexpr BarRange BallSizeRange{CreativeSettings::SmallestBall, CreativeSettings::LargestBall};

struct SpeedStep {
    float timeScale;
    std::string_view name;
};

// The names count the steps and are not the factors: "X2" runs at 1.5 and "X3" at 2.
constexpr SpeedStep SpeedSteps[] = {{1, "X1"}, {1.5f, "X2"}, {2, "X3"}};

const SpeedStep& CurrentSpeed() {
    const int step = CreativeSettings::GetSpeed();
    // Any stored step other than 0 or 1 counts as the last, so the index stays inside the table
    // whatever the store holds.
    return SpeedSteps[step == 0 || step == 1 ? step : 2];
}

void ApplySpeed() {
    // Tweens keep a time scale of their own, so both are set to the same factor.
    Time::SetScale(CurrentSpeed().timeScale);
    Tweens::SetTimeScale(CurrentSpeed().timeScale);
}

void SetHudVisible(bool visible) {
    // Hides through alpha alone, so the HUD's objects stay active. The group is added the first
    // time that it is needed.
    SceneObject& hud = Find<UIHandler>()->object;
    CanvasGroup* group = hud.Find<CanvasGroup>();
    (group ? *group : hud.Add<CanvasGroup>()).alpha = visible ? 1 : 0;
}

std::string BarText(std::string_view name, float value) {
    return Format("{0} <color=orange>({1})</color>", name, value);
}

std::string SwitchText(std::string_view name, bool isOn) {
    return Format("{0}\n<color={1}>{2}</color>", name, isOn ? "green" : "red", isOn ? "ENABLE" : "DISABLE");
}

}  // namespace

void CreativeManager::Awake() {
    // Has to come before `FillControls`, which shows what `configs` holds and not what is stored.
    LoadCameraAndBall();
    // An empty list means that there are no usable stored values, so the defaults are stored for
    // `FillControls` to read.
    if (GetChainValues().empty())
        SetChainValues(DefaultChainValues);
    currentSkinIndex = skinContainer->GetCurrentSkinIndex();
    FillControls();
    onNextLevelLoaded->Subscribe(*this, [this] { OnLevelLoaded(); });
}

void CreativeManager::Start() {
    Hide();
    UpdateCurrencyText();
    Watch([this] { return currency->CurrentCurrency(); }, [this](float) { UpdateCurrencyText(); });
}

void CreativeManager::OnLevelLoaded() {
    // The zone colours its materials during the load, and an override laid on earlier would be
    // painted over.
    After(ColorDelaySeconds, [this] { ReapplyColors(); });
    // Must be set before the calls below, which otherwise return without doing anything.
    isShow = true;
    // A refused field ends the chain: after a bad offset neither the wall values nor the bars are
    // applied. The labels, the speed and the aim line are still brought up to date.
    if (ApplyOffsetFields() && ApplyChainFields())
        UpdateScrollbarValues();
    UpdateValues();
}

void CreativeManager::FillControls() {
    CameraRange.Show(*cameraDistanceScrollbar, configs->CameraDistance());
    CameraRange.Show(*cameraHeightScrollbar, configs->CameraHeight());
    LerpRange.Show(*cameraCenterLerpScrollbar, configs->CameraCenterLerp());
    BallSizeRange.Show(*ballSizeScrollbar, configs->BallSize());
    NumberFields::Write({positionXInput, positionYInput, positionZInput}, configs->CameraPositionOffset());
    NumberFields::Write({rotationXInput, rotationYInput, rotationZInput}, configs->CameraRotationOffset());
    // Levels are counted from 0 inside and from 1 on the panel; `ChangeLevel` takes the 1 off
    // again.
    NumberFields::Write(*levelInputField, levelSystem->CurrentLevelIndex() + 1);
    const std::vector<int> chainValues = GetChainValues();
    // Either list may be the longer. Surplus stored values are passed over, and surplus fields
    // keep their text.
    for (std::size_t i = 0; i < std::min(chainValues.size(), chainInputFields.size()); ++i)
        NumberFields::Write(*chainInputFields[i], chainValues[i]);
}

void CreativeManager::Show() {
    ShowPanel(0);
    UpdateValues();
    // Hidden whatever the stored switch says; `Hide` goes back to what the switch asks for.
    SetHudVisible(false);
    onPanelShow.Invoke();
}

void CreativeManager::Hide() {
    SetHudVisible(IsShowUIElements());
    onPanelHide.Invoke();
}

void CreativeManager::ShowPanel(int targetIndex) {
    for (int i = 0; i < std::ssize(panels); ++i)
        panels[i]->SetActive(i == targetIndex);
}

void CreativeManager::UseDefault() {
    // The defaults travel by way of the store: they are written there, loaded into `configs`, and
    // shown by `FillControls` further down. Filling the controls any earlier would show the old
    // values.
    StoreDefaults();
    LoadCameraAndBall();
    if (const Ref<UpgradePanel> upgrades = Find<UpgradePanel>()) {
        // Lowering by the whole current level takes back every upgrade. A scene without the
        // upgrade panel skips this.
        upgrades->DecreaseCount(upgradeConfigs->GetLevel(UpgradeType::Count));
        upgrades->DecreaseIncome(upgradeConfigs->GetLevel(UpgradeType::Income));
    }
    ApplySpeed();
    // Clears the stored colours before the zone is changed, so that no later load lays them on
    // again.
    SelectZoneColor(NoTarget);
    zoning->ChangeZone();

    FillControls();
    // The defaults apply even if no level has loaded yet; without this the three calls below might
    // do nothing.
    isShow = true;
    UpdateScrollbarValues();
    ApplyOffsetFields();
    ApplyChainFields();
}

void CreativeManager::StoreDefaults() {
    // These calls touch only the store. `UseDefault` has to carry the values on to `configs`, the
    // time scales and the controls.
    SetCameraDistance(DefaultCameraDistance);
    SetCameraHeight(DefaultCameraHeight);
    SetCameraCenterLerp(DefaultCenterLerp);
    SetCameraPositionOffset(Vec3::Zero);
    SetCameraRotationOffset(Vec3::Zero);
    SetChainValues(DefaultChainValues);
    SetBallSize(DefaultBallSize);
    SetFailEnabled(true);
    SetIndicatorEnabled(true);
    SetManuelPowerEnabled(false);
    SetActiveUIElements(true);
    SetSpeed(0);
}

void CreativeManager::UpdateScrollbarValues() {
    if (!isShow)
        return;
    configs->SetCameraDistance(CameraRange.Read(*cameraDistanceScrollbar));
    configs->SetCameraHeight(CameraRange.Read(*cameraHeightScrollbar));
    configs->SetCameraCenterLerp(LerpRange.Read(*cameraCenterLerpScrollbar));
    configs->SetBallSize(BallSizeRange.Read(*ballSizeScrollbar));

    // Labels and store both take their value from `configs`, so all three agree on what the bar
    // gave.
    cameraDistanceText->text = BarText("CAMERA DISTANCE", configs->CameraDistance());
    cameraHeightText->text = BarText("CAMERA HEIGHT", configs->CameraHeight());
    cameraCenterLerpText->text = BarText("TARGET LERP", configs->CameraCenterLerp());
    ballSizeInfoText->text = BarText("BALL SIZE", configs->BallSize());

    SetCameraDistance(configs->CameraDistance());
    SetCameraHeight(configs->CameraHeight());
    SetCameraCenterLerp(configs->CameraCenterLerp());
    SetBallSize(configs->BallSize());
}

bool CreativeManager::ApplyOffsetFields() {
    if (!isShow)
        return true;
    // `configs` changes only once all six fields have been read, so the camera never mixes a new
    // position with an old rotation. The stored position is written as soon as its own three
    // fields are good.
    const auto position = NumberFields::ReadVector({positionXInput, positionYInput, positionZInput});
    if (!position)
        return false;
    SetCameraPositionOffset(*position);
    const auto rotation = NumberFields::ReadVector({rotationXInput, rotationYInput, rotationZInput});
    if (!rotation)
        return false;
    SetCameraRotationOffset(*rotation);

    UseOffsets(*position, *rotation);
    return true;
}

void CreativeManager::UseOffsets(Vec3 position, Vec3 rotation) {
    // Stores nothing, so `UseDefaultCamera` can pass zeros without losing the operator's offsets.
    configs->SetCameraPositionOffset(position);
    configs->SetCameraRotationOffset(rotation);
    // The rig reads them only while it follows a ball, and the operator works before the first throw.
    Find<Follower>()->UpdateCameraOffsets();
}

bool CreativeManager::ApplyChainFields() {
    const Ref<Finish> finish = Find<Finish>();
    // Having nothing to act on is not a refusal, so the caller carries on.
    if (!isShow || !finish)
        return true;
    // All fields are read before any is used: one bad field leaves both the finish and the stored
    // list as they were.
    std::vector<int> values;
    for (const Ref<InputField>& field : chainInputFields) {
        const std::optional<int> value = NumberFields::ReadInt(*field);
        if (!value)
            return false;
        values.push_back(*value);
    }
    for (int i = 0; i < std::ssize(values); ++i)
        finish->SetChainValue(i, values[i]);
    SetChainValues(values);
    return true;
}

void CreativeManager::DefaultCameraButton() {
    // The operator's camera needs no copy of its own. `UseDefaultCamera` leaves the controls
    // alone, so they still hold it and are simply read again on the way back.
    isDefaultCamera = !isDefaultCamera;
    if (isDefaultCamera)
        UseDefaultCamera();
    else if (ApplyOffsetFields())
        UpdateScrollbarValues();
}

void CreativeManager::UseDefaultCamera() {
    configs->SetCameraDistance(DefaultCameraDistance);
    configs->SetCameraHeight(DefaultCameraHeight);
    configs->SetCameraCenterLerp(DefaultCenterLerp);
    UseOffsets(Vec3::Zero, Vec3::Zero);
}

void CreativeManager::UpdateValues() {
    if (!isShow)
        return;
    hideUIElementButtonText->text =
        IsShowUIElements() ? "<color=red>隐藏</color>\n元素" : "<color=green>显示</color>元素";
    gameSpeedText->text = Format("SPEED\n<color=green>{0}</color>", CurrentSpeed().name);
    countUpgradeLevelText->text = Format("{0} LEVEL", upgradeConfigs->GetLevel(UpgradeType::Count));
    incomeUpgradeLevelText->text = Format("{0} LEVEL", upgradeConfigs->GetLevel(UpgradeType::Income));
    failStepButtonText->text = SwitchText("FAIL", GetFailEnabled());
    indicatorStepButtonText->text = SwitchText("INDICATOR", GetIndicatorEnabled());
    manuelPowerStepButtonText->text = SwitchText("M.POWER", GetManuelPowerEnabled());

    // The switches only store their state, and it takes effect here. A new button that changes the
    // speed or the aim line must therefore end with `UpdateValues`.
    ApplySpeed();
    if (const Ref<IndicatorHandler> aimLine = Find<IndicatorHandler>())
        aimLine->SetActiveIndicatorRoot(GetIndicatorEnabled());
}

void CreativeManager::UpdateCurrencyText() {
    currencyText->text = Format("{0:.1f}", currency->CurrentCurrency());
}

void CreativeManager::GameSpeed() {
    const int step = GetSpeed();
    // Goes 0, 1, 2 and back to 0. An unknown step also goes to 0, in keeping with `CurrentSpeed`,
    // which treats it as the last.
    SetSpeed(step == 0 || step == 1 ? step + 1 : 0);
    UpdateValues();
}

void CreativeManager::UpdateUIElements() {
    SetActiveUIElements(!IsShowUIElements());
    UpdateValues();
}

void CreativeManager::ChangeVisibleIndicator() {
    SetIndicatorEnabled(!GetIndicatorEnabled());
    UpdateValues();
}

void CreativeManager::ChangeFailStatus() {
    SetFailEnabled(!GetFailEnabled());
    UpdateValues();
}

void CreativeManager::ChangeManuelPower() {
    SetManuelPowerEnabled(!GetManuelPowerEnabled());
    UpdateValues();
}

void CreativeManager::IncreaseCountUpdate() {
    // The level shown comes from `upgradeConfigs`, so the labels are refreshed after the upgrade
    // panel has done its work.
    Find<UpgradePanel>()->UpgradeCount(false, 1);
    UpdateValues();
}

void CreativeManager::IncreaseIncomeUpdate() {
    Find<UpgradePanel>()->UpgradeIncome(false, 1);
    UpdateValues();
}

void CreativeManager::DecreaseCountUpdate() {
    Find<UpgradePanel>()->DecreaseCount(1);
    UpdateValues();
}

void CreativeManager::DecreaseIncomeUpdate() {
    Find<UpgradePanel>()->DecreaseIncome(1);
    UpdateValues();
}

void CreativeManager::IncreaseCurrency() {
    // The text needs no call here, since the watch set up in `Start` notices the new balance.
    currency->AddCurrency(CurrencyStep);
}

void CreativeManager::DecreaseCurrency() {
    // Stops at zero: 400 less a step of 1000 leaves 0, not -600. The upper bound is only there
    // because `clamp` wants one.
    currency->SetCurrency(
        std::clamp(currency->CurrentCurrency() - CurrencyStep, 0.0f, std::numeric_limits<float>::max()));
}

void CreativeManager::UnlockSkins() {
    skinContainer->UnLockSkins();
    // Compared with the skin in use when the panel woke, so listeners hear of it only if the
    // current skin is a different one.
    if (skinContainer->GetCurrentSkinIndex() != currentSkinIndex)
        onCurrentSkinChanged->Raise();
}

void CreativeManager::RestartLevel() {
    levelLoader->RestartLevel();
}

void CreativeManager::PreviousLevel() {
    // The first level has none before it, so it starts again.
    if (levelSystem->VirtualLevelIndex() <= 0)
        RestartLevel();
    else
        levelLoader->LoadPreviousLevel();
}

void CreativeManager::NextLevel() {
    // With 30 levels the last index is 29, and 29 + 1 equals the count: the last level starts
    // again instead of moving on.
    if (levelSystem->CurrentLevelIndex() + 1 == levelSystem->GetTotalLevelCount())
        RestartLevel();
    else
        levelLoader->LoadNextLevel();
}

void CreativeManager::ChangeLevel() {
    const std::optional<int> typed = NumberFields::ReadInt(*levelInputField);
    if (!typed)
        return;
    const int number = std::clamp(*typed, 1, levelSystem->GetTotalLevelCount());
    // Written back so that the field shows the level really chosen: with 30 levels, 99 becomes 30
    // and loads index 29, and 0 becomes 1 and loads index 0.
    NumberFields::Write(*levelInputField, number);
    levelSystem->SetLevel(number - 1);
    RestartLevel();
}

void CreativeManager::ChangeZone() {
    zoning->ManuelChangeZone();
}

}  // namespace CreativeTools
