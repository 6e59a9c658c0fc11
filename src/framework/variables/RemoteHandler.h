#pragma once

#include "framework/variables/Persistent.h"

namespace GameAssets::Scripts::Vantor {

/// Counts the prompts shown since the game was started. The first one survives every scene load, and the copy
/// that each reload brings destroys itself.
class RemoteHandler : public Component {
public:
    static inline Ref<RemoteHandler> instance;

    int upgradeRewardPopUpShownCount = 0;
    int forceUpgradeShownCount = 0;

private:
    void Awake() override { BecomePersistent(*this, instance); }
};

}  // namespace GameAssets::Scripts::Vantor
