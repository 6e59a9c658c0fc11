/*
 * Picks the car or ball shadow once, on waking, and fills a single pool with it; a later skin
 * change does not alter it.
 */
#include "run/balls/ShadowPooling.h"

#include "framework/catalogues/SkinContainer.h"

namespace GameAssets::Scripts::InGame {

void ShadowPooling::Awake() {
    Instance = this;
    isCar = skinContainer->GetCurrentSkinValue().SkinName() == "CAR";
    items.emplace(isCar ? carShadowPrefab : ballShadowPrefab, transform, poolingAmount);
}

Transform& ShadowPooling::Instantiate() {
    SceneObject& shadow = GetPooled();
    shadow.SetActive(true);
    return shadow.transform;
}

}  // namespace GameAssets::Scripts::InGame
