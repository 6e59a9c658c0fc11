#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::Vantor {

/// The game's app ids at the push service, one for each region. The values come from the deployment.
class OneSignalSettings : public Asset {
public:
    bool isChina = false;
    std::string globalId;
    std::string chinaId;
};

}  // namespace GameAssets::Scripts::Vantor
