// What the run's components link to, declared so that their headers need not include it.
#pragma once

#include "framework/Prelude.h"

namespace Engine {
class RoadPathHandler;
}

namespace Framework::EventSystem {
class VoidGameEvent;
}

namespace DizidoZevod::LevelSystem {
class LevelLoader;
class LevelSystem;
}  // namespace DizidoZevod::LevelSystem

namespace DizidoZevod::Utilities {
class Zoning;
}

namespace GameAssets::Scripts {
class CameraFeedback;
class CostumeContainer;
class Currency;
class GameConfigs;
class GameManager;
class HapticFeedback;
class SkinContainer;
class SkinValue;

namespace Analytics {
class OrvaneAnalyticsReporter;
}

namespace Upgrade {
class UpgradeConfigs;
}

namespace InGame {
class Ball;
class BallContainer;
}  // namespace InGame
}  // namespace GameAssets::Scripts
