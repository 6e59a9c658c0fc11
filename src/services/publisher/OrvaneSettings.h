#pragma once

#include "engine/core/Asset.h"

namespace OrvaneSDK {

/// Who the game is to the publisher. The values come from the deployment.
class OrvaneSettings : public Engine::Asset {
public:
    std::string GameID;
    std::string GameSecret;
};

}  // namespace OrvaneSDK
