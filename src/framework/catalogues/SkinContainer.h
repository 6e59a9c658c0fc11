/*
 * Defines ball skins and the list that holds them. SkinContainer supplies the items, keys and
 * signals; Catalogue works out the selection, the next item and the progress from them. Item
 * references point into skinValues, so adding or removing skins can leave earlier references
 * dangling.
 */
#pragma once

#include "framework/catalogues/Catalogue.h"

namespace GameAssets::Scripts {

// The kind passed to the base becomes part of the stored keys, which keeps a skin apart from a
// costume with the same save key.
class SkinValue : public CatalogueItem {
public:
    explicit SkinValue(std::string saveKey) : CatalogueItem(std::move(saveKey), "skin") {}

    bool isCustom = false;  ///< Its model follows the ball and faces its motion, instead of rolling with it.
    std::string skinName;
    std::vector<Template> ballPrefabs;
    std::vector<int> previewBallIndexes;  ///< Which of them the shop shows.

    bool IsCustom() const { return isCustom; }
    const std::string& SkinName() const { return skinName; }
    const std::vector<Template>& BallPrefabs() const { return ballPrefabs; }
    const std::vector<int>& PreviewBallIndexes() const { return previewBallIndexes; }
};

/// The ball skins. Won levels unlock them in order, and a video then buys one.
class SkinContainer : public Catalogue {
public:
    static constexpr std::string_view CurrentSkinSaveKey = "current_skin_index";
    static constexpr std::string_view ExpSaveKey = "current_skin_exp";

    SkinContainer() : Catalogue(CurrentSkinSaveKey, ExpSaveKey) {}

    std::vector<SkinValue> skinValues;
    Ref<VoidGameEvent> onNewSkinAvailable, onNewSkinNotAvailable;

    int Size() const override { return static_cast<int>(skinValues.size()); }
    const SkinValue& At(int index) const override { return skinValues.at(index); }

    const std::vector<SkinValue>& SkinValues() const { return skinValues; }
    const SkinValue& GetCurrentSkinValue() const { return At(CurrentIndex()); }
    int GetCurrentSkinIndex() const { return CurrentIndex(); }
    void SetCurrentSkinIndex(int index) { SetCurrentIndex(index); }
    const SkinValue& GetNextSkinValue() const { return At(NextIndex()); }
    int GetNextSkinIndex() const { return NextIndex(); }
    int GetSkinIndexBySkinValue(const SkinValue& value) const { return IndexOf(value); }
    // Does more than unlock: every skin also becomes owned, the last one is selected and the
    // progress is filled.
    void UnLockSkins() { PurchaseAll(); }

private:
    // Called once the new progress is stored; it dereferences the chosen event, so both must be
    // linked.
    VoidGameEvent& Outcome(bool hasUnlocked) const override {
        return hasUnlocked ? *onNewSkinAvailable : *onNewSkinNotAvailable;
    }
};

}  // namespace GameAssets::Scripts
