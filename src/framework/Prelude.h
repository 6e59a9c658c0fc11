// The game's namespaces, and what each sees of the others. Every game header starts from here, so that code
// can say `Ref<VoidGameEvent>` wherever it stands.
#pragma once

#include "engine/Engine.h"

namespace OrvaneSDK {}
namespace VantorGames::Advertisements {}

namespace Framework {
using namespace Engine;
namespace EventSystem::Proxies {}
namespace ScriptableVariables {}
namespace Utilities {}
}  // namespace Framework

namespace DizidoZevod {
using namespace Engine;
using namespace Framework::EventSystem;
namespace LevelSystem {}
namespace Utilities {}
}  // namespace DizidoZevod

namespace GameAssets::Scripts {
namespace Analytics {}
namespace InGame {}
namespace Level {}
namespace Trap {}
namespace UI {}
namespace Upgrade {}
namespace Vantor {}

using namespace Engine;
using namespace Framework::EventSystem;
using namespace Framework::Utilities;
using namespace DizidoZevod::LevelSystem;
using namespace DizidoZevod::Utilities;
using namespace OrvaneSDK;
using namespace VantorGames::Advertisements;
using namespace Analytics;
using namespace InGame;
using namespace Level;
using namespace Trap;
using namespace UI;
using namespace Upgrade;
using namespace Vantor;
}  // namespace GameAssets::Scripts

namespace CreativeTools {
using namespace GameAssets::Scripts;
}

/// The scenes, the application and the tools.
namespace Cascade {
using namespace CreativeTools;
}
