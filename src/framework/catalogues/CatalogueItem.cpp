/*
 * Keeps an item's two states as separate integers in the settings, so unlocking and buying are
 * independent writes.
 */
#include "framework/catalogues/CatalogueItem.h"

#include "engine/storage/Settings.h"

namespace GameAssets::Scripts {

// Members are initialised in declaration order, so saveKey is filled before SaveKey() is read for
// the other two.
CatalogueItem::CatalogueItem(std::string saveKey, std::string_view kind)
    : saveKey(std::move(saveKey)),
      lockKey(Format("{}_{}_lock_state", SaveKey(), kind)),
      purchaseKey(Format("{}_{}_purchase_state", SaveKey(), kind)) {}

bool CatalogueItem::IsLock() const {
    return Settings().GetInt(lockKey) == 0;
}

void CatalogueItem::UnLock() const {
    Settings().SetInt(lockKey, 1);
}

bool CatalogueItem::IsPurchased() const {
    return Settings().GetInt(purchaseKey) == 1;
}

void CatalogueItem::Purchase() const {
    Settings().SetInt(purchaseKey, 1);
}

}  // namespace GameAssets::Scripts
