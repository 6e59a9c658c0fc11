#include "endure/Trials.h"
#include "engine/render/Renderer.h"
#include "playtest/Bot.h"
#include "playtest/WayOn.h"
#include "scenes/SharedAssets.h"

#include <cstdlib>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Cascade {
namespace {

constexpr int FewestLaps = 4;
constexpr int WarmingLaps = 2;              ///< In which the caches fill.
constexpr std::int64_t Noise = 400 * 1024;  ///< With no leak, laps end up to 200 KB apart.

/// Far steadier than the resident size. With software drawing it covers textures and buffers too.
std::int64_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

std::int64_t ResidentBytes() {
    std::int64_t size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void LoadAndThrow(Playtest& game, int position) {
    Shared().levelSystem->SetLevel(position);
    Shared().levelLoader->RestartLevel();
    GoOnToLevel(game);
    ThrowAt(game, 0);
    game.Wait(1);
    Renderer::Draw();
    Renderer::Finish();
    game.TakeRecords();
}

}  // namespace

void EndureLoads(Round& round) {
    // With threads, the software driver holds a megabyte more or less, as their timing falls.
    setenv("LP_NUM_THREADS", "0", true);
    Playtest game({.dataFolder = round.folder, .size = Vec2{180, 320}}, round.seed);
    GoOnToLevel(game);
    const int levels = Shared().levelSystem->GetTotalLevelCount();
    const int lapLength = std::clamp(round.size / FewestLaps, 1, levels);

    std::int64_t warm = 0;
    for (int lap = 1; round.figures["loads"] < round.size; ++lap) {
        for (int place = 0; place < lapLength; ++place, ++round.figures["loads"])
            LoadAndThrow(game, place * levels / lapLength);
        if (lap == WarmingLaps) {
            round.figures["allocatedWhenWarm"] = warm = AllocatedBytes();
            round.figures["residentWhenWarm"] = ResidentBytes();
        }
    }
    const std::int64_t last = round.figures["allocatedAtEnd"] = AllocatedBytes();
    round.figures["residentAtEnd"] = ResidentBytes();
    Expect(Faults::Count() == 0, "there was a fault");
    Expect(last - warm < Noise, Format("memory grew from {} to {} bytes", warm, last));
}

}  // namespace Cascade
