/*
 * Defines costumes and the list that holds them. The container supplies Catalogue with size,
 * lookup, storage keys and the two outcome signals, and the costume-named methods forward to the
 * shared logic there. Its keys are its own, so selection and progress stay apart from those of the
 * skins.
 */
#pragma once

#include "framework/catalogues/Catalogue.h"

namespace GameAssets::Scripts {

/// Its bonuses are only shown: nothing adds them.
class CostumeValue : public CatalogueItem {
public:
    explicit CostumeValue(std::string saveKey) : CatalogueItem(std::move(saveKey), "costume") {}

    std::string costumeName;
    Template costume;
    Vec3 offset{0, 0.5f, 0};     ///< From the centre of a ball.
    Vec3 customOffset{0, 1, 0};  ///< From the model of a custom skin.

    const std::string& CostumeName() const { return costumeName; }
    const Template& Costume() const { return costume; }
    Vec3 Offset() const { return offset; }
    Vec3 CustomOffset() const { return customOffset; }
};

/// What the balls can wear. All start locked, and winning levels unlocks none.
class CostumeContainer : public Catalogue {
public:
    // Catalogue keeps only a view of each key, which works because string literals live as long as
    // the program.
    static constexpr std::string_view CurrentCostumeSaveKey = "current_costume_index";
    static constexpr std::string_view ExpSaveKey = "current_costume_exp";

    CostumeContainer() : Catalogue(CurrentCostumeSaveKey, ExpSaveKey) {}

    std::vector<CostumeValue> costumeValues;
    Ref<VoidGameEvent> onNewCostumeAvailable, onNewCostumeNotAvailable;

    int Size() const override { return static_cast<int>(costumeValues.size()); }
    // An index outside the list throws std::out_of_range; -1 does too, as it converts to a huge
    // unsigned number.
    const CostumeValue& At(int index) const override { return costumeValues.at(index); }

    const std::vector<CostumeValue>& CostumeValues() const { return costumeValues; }
    const CostumeValue& GetCurrentCostumeValue() const { return At(CurrentIndex()); }
    int GetCurrentCostumeIndex() const { return CurrentIndex(); }
    void SetCurrentCostumeIndex(int index) { SetCurrentIndex(index); }
    const CostumeValue& GetNextCostumeValue() const { return At(NextIndex()); }
    int GetNextCostumeIndex() const { return NextIndex(); }
    // The search compares addresses, so pass a reference obtained from this container; a copy
    // gives -1.
    int GetCostumeIndexByCostumeValue(const CostumeValue& value) const { return IndexOf(value); }
    void UnLockCostumes() { PurchaseAll(); }

private:
    VoidGameEvent& Outcome(bool hasUnlocked) const override {
        return hasUnlocked ? *onNewCostumeAvailable : *onNewCostumeNotAvailable;
    }
};

}  // namespace GameAssets::Scripts
