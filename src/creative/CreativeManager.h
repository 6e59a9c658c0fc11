// The operator's panel for staging recordings. No game code calls it: it writes straight into the tuning, the
// finish, the time scales and the materials, stores every choice, and lays them over each level that loads.
#pragma once

#include "creative/CreativeSettings.h"
#include "engine/ui/SafeAreaFitter.h"
#include "progression/Links.h"

#include <array>

namespace CreativeTools {

/// An operation that meets a field whose text is no number marks the field, logs why and goes no further.
class CreativeManager : public SafeAreaFitter, public CreativeSettings {
public:
    static constexpr std::array DefaultChainValues{3, 6, 10, 15, 20};

    Ref<LevelLoader> levelLoader;
    Ref<LevelSystem> levelSystem;
    Ref<SkinContainer> skinContainer;
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<Currency> currency;
    Ref<Zoning> zoning;
    std::vector<Ref<SceneObject>> panels;           ///< The pages; one is active at a time.
    std::vector<Ref<InputField>> chainInputFields;  ///< By wall.
    Ref<Label> hideUIElementButtonText, gameSpeedText, currencyText;
    Ref<Label> countUpgradeLevelText, incomeUpgradeLevelText;
    Ref<ScrollBar> cameraDistanceScrollbar, cameraHeightScrollbar, cameraCenterLerpScrollbar,
        ballSizeScrollbar;
    Ref<Label> cameraDistanceText, cameraHeightText, cameraCenterLerpText, ballSizeInfoText;
    Ref<InputField> positionXInput, positionYInput, positionZInput;
    Ref<InputField> rotationXInput, rotationYInput, rotationZInput;
    Ref<InputField> levelInputField;
    Ref<ColorPicker> skyColorPicker, roadColorPicker, roadSideColorPicker;
    Ref<Label> failStepButtonText, indicatorStepButtonText, manuelPowerStepButtonText;
    std::shared_ptr<Material> road01Material, road02Material, roadSideMaterial, solidSkyMaterial;
    Ref<VoidGameEvent> onNextLevelLoaded, onCurrentSkinChanged;
    CallbackList<> onPanelShow, onPanelHide;

    /// The HUD is hidden while the panel is open, and after it if the operator has asked for that.
    void Show();
    void Hide();
    void ShowPanel(int targetIndex);
    /// Has nothing to do: the canvas keeps no layout that could go stale.
    void Rebuild(Transform& /*obj*/) {}
    /// Clears every override but the balance, the skins and the level.
    void UseDefault();

    // These read the controls themselves, and do nothing until a level has loaded.
    void UpdateScrollbarValues();
    void UpdateInputFieldValues(const std::string& /*message*/) { ApplyOffsetFields(); }
    void UpdateChainInputFieldValues(const std::string& /*message*/) { ApplyChainFields(); }
    /// Flips between the game's own camera and the operator's, to compare them.
    void DefaultCameraButton();
    bool IsDefaultCamera() const { return isDefaultCamera; }

    void GameSpeed();
    void UpdateUIElements();
    void ChangeVisibleIndicator();
    /// These two are only stored and shown.
    void ChangeFailStatus();
    void ChangeManuelPower();

    void IncreaseCountUpdate();
    void IncreaseIncomeUpdate();
    void DecreaseCountUpdate();
    void DecreaseIncomeUpdate();
    void IncreaseCurrency();
    void DecreaseCurrency();
    void UnlockSkins();

    void RestartLevel();
    void PreviousLevel();
    void NextLevel();
    /// To the number in the level field.
    void ChangeLevel();

    void ChangeZone();
    /// Makes a `ColorTarget` take its stored colour, or else its picker's. Any other index clears the stored
    /// colours.
    void SelectZoneColor(int index);
    /// Reads the picker of the selected target.
    void OnColorChanged(Color color);

private:
    void Awake() override;
    void Start() override;

    void OnLevelLoaded();
    void StoreDefaults();
    void UseDefaultCamera();
    void UseOffsets(Vec3 position, Vec3 rotation);
    void FillControls();
    /// False when a field was refused.
    bool ApplyOffsetFields();
    bool ApplyChainFields();
    void UpdateValues();
    void UpdateCurrencyText();

    ColorPicker& PickerOf(int target) const;
    /// The road's two, or the roadside's one.
    std::vector<std::shared_ptr<Material>> RoadMaterialsOf(int target) const;
    /// Takes the zone's sky or textures off the target, so that one plain colour can show.
    void MakePlain(int target);
    void Tint(int target, Color color);
    void ReapplyColors();
    void ClearColors();

    bool isShow = false;  ///< A level has loaded, so there is something for the controls to act on.
    bool isDefaultCamera = false;
    int currentSkinIndex = 0;  ///< As the panel woke.
};

}  // namespace CreativeTools
