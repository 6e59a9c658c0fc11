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
}

void OrvaneLoader::Update() {
    constexpr int MainSceneIndex = 1;
    Sdk::Publisher& publisher = Sdk::Get().publisher;
    if (!publisher.AwaitOpen(secondsWaited) && secondsWaited < LongestWait) {
        secondsWaited += Time::UnscaledDelta();
        return;
    }
    ApplyHostAnswer();
    if (!publisher.IsAskingConsent())
        Scenes::Load(MainSceneIndex);
}

}  // namespace OrvaneSDK
