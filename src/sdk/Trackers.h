// Local stand-ins for the three services that only take events.
#pragma once

#include "sdk/Journal.h"
#include "sdk/Record.h"
#include "sdk/Timers.h"

namespace Sdk {

/// Tells which advertisement brought the players who stay.
class Attribution {
public:
    explicit Attribution(Journal& journal) : journal(journal) {}

    void Track(const std::string& token);

private:
    Journal& journal;
};

class SocialNetwork {
public:
    explicit SocialNetwork(Journal& journal) : journal(journal) {}

    void LogAppEvent(const std::string& name, const Record& parameters = {});

private:
    Journal& journal;
};

class MobileAnalytics {
public:
    MobileAnalytics(Journal& journal, Timers& timers) : journal(journal), timers(timers) {}

    /// Calls back with what is missing, which is empty when the service has all that it needs.
    void CheckDependencies(const Engine::Object& owner,
                           std::function<void(std::string_view missing)> onChecked);
    /// Off at first; events are dropped while it is.
    void SetCollectionEnabled(bool enabled) { isCollecting = enabled; }
    void LogEvent(const std::string& name, const Record& parameters);

private:
    Journal& journal;
    Timers& timers;
    bool isCollecting = false;
};

}  // namespace Sdk
