/*
 * Registers a scene for each level file. Each file is parsed into a plan at registration, and the
 * scene's callback shares that plan, so loading a level again does not read its file again.
 */
#include "scenes/level/Levels.h"

#include "engine/core/UserError.h"
#include "framework/levels/LevelSystem.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/LevelBuilder.h"

namespace Cascade {

void RegisterLevels() {
    namespace fs = std::filesystem;
    const fs::path folder = Shared().contentFolder / "levels";
    std::error_code noFolder;
    const auto isLevel = [](const fs::directory_entry& entry) { return entry.path().extension() == ".json"; };
    // With an error code, a missing folder gives an empty range. The count is then 0, and the loop
    // still asks for Level1.json and reports it. Level1 and Level3 alone count as 2, so Level2 is
    // reported.
    const auto count = std::ranges::count_if(fs::directory_iterator(folder, noFolder), isLevel);

    Shared().levelSystem->sceneCount = 0;
    for (int number = 1; number <= std::max<std::ptrdiff_t>(count, 1); ++number) {
        const fs::path file = folder / Format("Level{0}.json", number);
        if (!fs::exists(file))
            throw UserError(
                Format("{} is missing: the levels are Level1.json and on, with no gaps and no other "
                       "JSON files among them",
                       file.string()));
        RegisterLevel(Json::Load(file));
    }
}

int RegisterLevel(const Json& file) {
    // Read before the count goes up, so a refused file takes no number.
    const auto plan = std::make_shared<const LevelPlan>(file);
    const int number = ++Shared().levelSystem->sceneCount;
    Scenes::Register(Format("Level{0}", number), [plan] { BuildLevel(plan); });
    return number;
}

}  // namespace Cascade
