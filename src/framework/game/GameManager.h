#pragma once

#include "framework/events/GameEvents.h"

namespace DizidoZevod::LevelSystem {
class LevelSystem;
}

namespace GameAssets::Scripts {

class CameraFeedback;
class HapticFeedback;

namespace Analytics {
class AdjustAnalyticsReporter;
class FacebookAnalyticsReporter;
class OrvaneAnalyticsReporter;
}  // namespace Analytics

/// Starts, wins and loses a level: gives the feedback, raises the signals, and then reports.
class GameManager : public Asset {
public:
    Ref<LevelSystem> levelSystem;
    Ref<VoidGameEvent> onGameStarted, onGameWon, onGameLost, onGameEnded;
    Ref<HapticFeedback> hapticFeedback;
    Ref<CameraFeedback> cameraFeedback;
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter;
    Ref<AdjustAnalyticsReporter> adjustAnalyticsReporter;
    Ref<FacebookAnalyticsReporter> facebookAnalyticsReporter;
    std::function<int()> collectedBallCount;  ///< Asks the run that has just ended.

    void StartGame();
    void WinGame();
    void LoseGame();

private:
    void ReportMilestones();
};

}  // namespace GameAssets::Scripts
