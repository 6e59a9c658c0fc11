#pragma once

#include "sdk/Journal.h"
#include "sdk/Timers.h"

#include <string>

namespace Sdk {

struct Notification {
    std::string title;
    std::string subtitle;
    std::string body;
};

/// A local stand-in for the push service. It asks for permission once and remembers the answer, but as no
/// server knows of it, no notification ever arrives.
class Push : public Engine::Object {
public:
    /// Stored as these numbers.
    enum class Permission { Unasked = 0, Denied = 1, Granted = 2 };

    struct Options {
        std::string appId;
        bool promptsByItself = true;
        bool opensLinksInApp = true;
        bool notifiesInFocus = false;  ///< Shows what arrives during play as an ordinary notification.
    };

    Push(Journal& journal, Timers& timers) : journal(journal), timers(timers) {}

    Engine::Subject<Permission> onPermissionChanged;
    Engine::Subject<const Notification&> onNotificationOpened;

    void Start(Options startOptions);
    const Options& GetOptions() const { return options; }
    Permission GetPermission() const;

    /// Does nothing, and does not call back, if the player has been asked before.
    void PromptForPermission(const Engine::Object& owner, std::function<void(bool accepted)> onAnswer);
    void RequestUserId(const Engine::Object& owner, std::function<void(const std::string&)> onUserId);

    /// For the prompt's view.
    bool IsPrompting() const { return isPrompting; }
    void Answer(bool accepted);

private:
    Journal& journal;
    Timers& timers;
    Options options;
    Engine::Subject<bool> answered;
    bool isPrompting = false;
};

}  // namespace Sdk
