/*
 * Turns the start and the two endings of a level into events and analytics reports, with a camera
 * shake and a haptic at an ending. Each ending raises its own event before the shared onGameEnded,
 * and only a win goes on to ReportMilestones.
 */
#include "framework/game/GameManager.h"

#include "framework/feedback/CameraFeedback.h"
#include "framework/feedback/HapticFeedback.h"
#include "framework/levels/LevelSystem.h"
#include "services/analytics/AdjustAnalyticsReporter.h"
#include "services/analytics/FacebookAnalyticsReporter.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"

namespace GameAssets::Scripts {

void GameManager::StartGame() {
    onGameStarted->Raise();
    orvaneAnalyticsReporter->ReportLevelStart();
}

void GameManager::WinGame() {
    cameraFeedback->Shake(ShakeTypes::Medium);
    hapticFeedback->UseSuccessHaptic();
    onGameWon->Raise();
    onGameEnded->Raise();
    // Asked for only after the listeners have run, so the count must outlast their handling of the
    // end.
    orvaneAnalyticsReporter->ReportLevelSuccess(collectedBallCount());
    ReportMilestones();
}

void GameManager::LoseGame() {
    cameraFeedback->Shake(ShakeTypes::Medium);
    hapticFeedback->UseFailHaptic();
    onGameLost->Raise();
    onGameEnded->Raise();
    orvaneAnalyticsReporter->ReportLevelFailed(collectedBallCount());
}

void GameManager::ReportMilestones() {
    // The count of passed levels grows only when the next one loads, so this is still the level just won.
    const int level = levelSystem->GetLevelIndex();
    facebookAnalyticsReporter->ReportLevelCompleted(level);
    // Other levels stop at the general report above: 20 is reported to both services here, 21 to
    // Facebook alone.
    switch (level) {
    case 10: adjustAnalyticsReporter->Raise10LevelCompleted(); break;
    case 20: adjustAnalyticsReporter->Raise20LevelCompleted(); break;
    case 30: adjustAnalyticsReporter->Raise30LevelCompleted(); break;
    case 40: adjustAnalyticsReporter->Raise40LevelCompleted(); break;
    }
}

}  // namespace GameAssets::Scripts
