#include "services/publisher/OrvaneLoader.h"

#include "sdk/Services.h"
#include "services/remote/RemoteConfig.h"

namespace OrvaneSDK {

using namespace Engine;

void OrvaneLoader::ApplyHostAnswer() {
    for (const auto& [key, text] : Sdk::Get().publisher.TakeUpdate())
        RemoteConfig::GetInstance().Set(key, text);
}

void OrvaneLoader::Awake() {
    Sdk::Get().publisher.Open(settings->GameID, settings->GameSecret);
    openedAt = Time::Now();
}

void OrvaneLoader::Update() {
    constexpr int MainSceneIndex = 1;
    Sdk::Publisher& publisher = Sdk::Get().publisher;
    // By the wall clock: frame times are capped, so that slow frames would stretch a sum of them.
    const float waited = std::chrono::duration<float>(Time::Now() - openedAt).count();
    if (!publisher.AwaitOpen(std::min(waited, LongestWait)) && waited < LongestWait)
        return;
    ApplyHostAnswer();
    if (!publisher.IsAskingConsent())
        Scenes::Load(MainSceneIndex);
}

}  // namespace OrvaneSDK
