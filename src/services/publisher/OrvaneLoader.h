#pragma once

#include "engine/Engine.h"
#include "services/publisher/OrvaneSettings.h"

#include <chrono>

namespace OrvaneSDK {

/// Runs the loader scene: opens the publisher's session, waits briefly for its answer and as long as it takes
/// for the player's consent, then loads the main scene.
class OrvaneLoader : public Engine::Component {
public:
    static constexpr float LongestWait = 2;  ///< Real seconds that the host may hold up the start.

    Engine::Ref<OrvaneSettings> settings;

    /// Merges the remote values that have arrived into `RemoteConfig`, and asks for consent if the host wants
    /// that. The main scene does this as it loads, so that no level changes its rules half-way.
    static void ApplyHostAnswer();

private:
    void Awake() override;
    void Update() override;

    std::chrono::system_clock::time_point openedAt;
};

}  // namespace OrvaneSDK
