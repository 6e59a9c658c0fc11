/*
 * Keeps selection and unlocking progress in the stored settings, so calls read them afresh instead
 * of caching them. IncreaseExp lets AdvanceExp count and perhaps unlock, then raises the signal
 * that Outcome picks for the result. NextIndex decides both how much progress is required and
 * which item gets unlocked.
 */
#include "framework/catalogues/Catalogue.h"

#include "engine/storage/Settings.h"
#include "framework/events/GameEvents.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts {

int Catalogue::CurrentIndex() const {
    // Among 4 items, a stored 9 gives 3 and a stored -2 gives 0.
    return std::max(std::min(Settings().GetInt(currentKey), Size() - 1), 0);
}

void Catalogue::SetCurrentIndex(int index) {
    Settings().SetInt(currentKey, index);
}

int Catalogue::NextIndex() const {
    int index = 0;
    while (index < Size() - 1 && !At(index).IsLock())
        ++index;
    return index;
}

int Catalogue::IndexOf(const CatalogueItem& item) const {
    for (int index = 0; index < Size(); ++index)
        if (&At(index) == &item)
            return index;
    return -1;
}

void Catalogue::Purchase(int index) {
    At(index).UnLock();
    At(index).Purchase();
    SetCurrentIndex(index);
}

void Catalogue::PurchaseAll() {
    for (int index = 0; index < Size(); ++index)
        Purchase(index);
    SetExp(GetMaxExp());
}

int Catalogue::GetExp() const {
    return Settings().GetInt(expKey);
}

void Catalogue::SetExp(int value) {
    Settings().SetInt(expKey, value);
}

int Catalogue::GetMaxExp() const {
    const std::vector<int> requirements = RemoteValues::GetSkinRewardLevels();
    // Items beyond the list reuse its last requirement: with 3 entries, index 5 takes the third.
    return requirements[std::min<std::size_t>(NextIndex(), requirements.size() - 1)];
}

float Catalogue::GetExpProgress() const {
    return 1 / static_cast<float>(GetMaxExp()) * static_cast<float>(GetExp());
}

void Catalogue::IncreaseExp() {
    Outcome(AdvanceExp()).Raise();
}

bool Catalogue::AdvanceExp() {
    const int required = GetMaxExp();
    if (!IsLastLocked()) {
        SetExp(required);
        return false;
    }
    if (GetExp() < required)
        SetExp(GetExp() + 1);
    // With 3 required and 2 stored, the count has just become 3, so this same call goes on to
    // unlock.
    if (GetExp() < required)
        return false;

    At(NextIndex()).UnLock();
    // After the last item the progress stays full.
    if (IsLastLocked())
        SetExp(0);
    return true;
}

}  // namespace GameAssets::Scripts
