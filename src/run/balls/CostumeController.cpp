/*
 * Hands out pooled costume models and has them follow their balls from the first level load on.
 * Whether a costume is worn is settled once, in Awake: if not, the pool stays absent and no follow
 * loop is subscribed.
 */
#include "run/balls/CostumeController.h"

#include "framework/catalogues/CostumeContainer.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"

namespace GameAssets::Scripts::InGame {

void CostumeController::Awake() {
    Instance = this;
    const CostumeValue& costume = costumeContainer->GetCurrentCostumeValue();
    if (!configs->CostumeShopEnabled() || costume.IsLock())
        return;
    items.offset =
        skinContainer->GetCurrentSkinValue().IsCustom() ? costume.CustomOffset() : costume.Offset();
    poolItems.emplace(costume.Costume(), transform, poolingAmount);
    onNextLevelLoaded->Subscribe(*this, [this] { OnUpdate(); });
}

void CostumeController::Add(Transform& target) {
    // This check guards GetPooled, which dereferences the pool untested. Callers may therefore add
    // targets whether or not a costume is worn.
    if (poolItems)
        items.Add(target, Instantiate());
}

Transform& CostumeController::Instantiate() {
    SceneObject& model = GetPooled();
    model.SetActive(true);
    return model.transform;
}

void CostumeController::OnUpdate() {
    disposable.Replace(EveryFrame([this] { items.Follow(); }));
}

}  // namespace GameAssets::Scripts::InGame
