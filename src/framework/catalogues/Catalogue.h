#pragma once

#include "framework/catalogues/CatalogueItem.h"

namespace Framework::EventSystem {
class VoidGameEvent;
}

namespace GameAssets::Scripts {

/// Items in the order they unlock, with the stored choice among them and the progress toward the next. It
/// must hold at least one.
class Catalogue : public Asset {
public:
    virtual int Size() const = 0;
    virtual const CatalogueItem& At(int index) const = 0;

    /// The selected item; the nearest one when the stored index lies outside the list.
    int CurrentIndex() const;
    void SetCurrentIndex(int index);
    /// The first locked item, or the last when none is.
    int NextIndex() const;
    /// -1 for an item of another catalogue.
    int IndexOf(const CatalogueItem& item) const;

    /// Unlocks, owns and selects.
    void Purchase(int index);
    void Purchase(const CatalogueItem& item) { Purchase(IndexOf(item)); }
    /// Leaves the last item selected.
    void PurchaseAll();

    /// Won levels counted toward the next item.
    int GetExp() const;
    void SetExp(int value);
    /// How many the next item takes.
    int GetMaxExp() const;
    /// Not clamped.
    float GetExpProgress() const;
    /// Counts one won level, and raises the signal that says whether it unlocked an item.
    void IncreaseExp();

protected:
    Catalogue(std::string_view currentKey, std::string_view expKey)
        : currentKey(currentKey), expKey(expKey) {}

    virtual VoidGameEvent& Outcome(bool hasUnlocked) const = 0;

private:
    /// Gives whether that unlocked an item.
    bool AdvanceExp();
    bool IsLastLocked() const { return At(Size() - 1).IsLock(); }

    std::string_view currentKey, expKey;
};

}  // namespace GameAssets::Scripts
