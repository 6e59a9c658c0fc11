#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Texture;
}

namespace GameAssets::Scripts {

/// What a skin and a costume share: how the shop shows it, its bonuses, and its stored state. An item goes
/// from locked, to unlocked and on offer, to owned, and never back.
class CatalogueItem {
public:
    std::shared_ptr<Texture> previewSprite;
    Vec3 previewPosition;
    Vec3 previewRotation;  ///< Euler angles.
    Vec3 previewScale = Vec3::One;
    std::string bonusText;
    int bonusBallCount = 0;
    float bonusIncome = 0;
    float bonusSpeed = 0;

    const std::string& SaveKey() const { return saveKey; }
    const std::shared_ptr<Texture>& PreviewSprite() const { return previewSprite; }
    Vec3 PreviewPosition() const { return previewPosition; }
    Vec3 PreviewRotation() const { return previewRotation; }
    Vec3 PreviewScale() const { return previewScale; }
    const std::string& BonusText() const { return bonusText; }
    int BonusBallCount() const { return bonusBallCount; }
    float BonusIncome() const { return bonusIncome; }
    float BonusSpeed() const { return bonusSpeed; }

    bool IsLock() const;
    void UnLock() const;
    bool IsPurchased() const;
    /// Neither unlocks nor selects it; the catalogue's `Purchase` does all three.
    void Purchase() const;

protected:
    /// The stored keys are made of the two, as in "melon_skin_lock_state".
    CatalogueItem(std::string saveKey, std::string_view kind);

private:
    std::string saveKey, lockKey, purchaseKey;
};

}  // namespace GameAssets::Scripts
