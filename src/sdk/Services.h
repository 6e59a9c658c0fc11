// The services that the game talks to but does not contain. The publisher's is a real client of the back end
// that the deployment names. The others are local stand-ins with the small interfaces that the game needs:
// they write what they are given to the journal, and nothing of it leaves the machine.
#pragma once

#include "sdk/Deployment.h"
#include "sdk/Journal.h"
#include "sdk/Push.h"
#include "sdk/Timers.h"
#include "sdk/Trackers.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/publisher/Publisher.h"

namespace Sdk {

struct Services {
    Services(Deployment deployment, const std::filesystem::path& dataFolder);

    const Deployment deployment;
    Timers timers;
    Journal journal;
    Publisher publisher;
    AdMediation ads;
    Attribution attribution;
    SocialNetwork socialNetwork;
    MobileAnalytics mobileAnalytics;
    Push push;
};

/// Starts the services for the rest of the world's life. The stored settings must be open.
Services& Start(Deployment deployment, const std::filesystem::path& dataFolder);
bool IsStarted();
/// Throws before `Start`.
Services& Get();

}  // namespace Sdk
