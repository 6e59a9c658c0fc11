#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::Analytics {

/// Tells the attribution service of four level milestones, each by the token that the deployment gives it.
class AdjustAnalyticsReporter : public Asset {
public:
    void Raise10LevelCompleted();
    void Raise20LevelCompleted();
    void Raise30LevelCompleted();
    void Raise40LevelCompleted();
};

}  // namespace GameAssets::Scripts::Analytics
