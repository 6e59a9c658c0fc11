#pragma once

#include "services/push/OneSignalSettings.h"

namespace Sdk {
struct Notification;
}

namespace GameAssets::Scripts::Vantor {

/// Starts the push service, asks for permission to notify, and reports to the publisher what comes of it. The
/// first one lives until the game ends; later copies destroy themselves.
class OneSignalManager : public Component {
public:
    /// Set by the first manager that wakes.
    static bool IsInitialized() { return static_cast<bool>(first); }
    static constexpr const char* NOTIFICATION_EVENT_SENT = "notification_event_sent";

    Ref<OneSignalSettings> settings;

    static void NotificationOpened(const Sdk::Notification& payload);
    static void NotificationOpened(const std::string& header, const std::string& subtitle,
                                   const std::string& text);
    static void NotificationConsentEvent(const std::string& eventStatus);

private:
    /// A link rather than a flag, so that it ends with the world that the manager lived in.
    static inline Ref<OneSignalManager> first;

    void Awake() override;
    void Start() override;

    /// The first answer reaches both of these, so it is reported twice; the dashboards allow for that.
    static void OneSignal_permissionObserver(bool isGranted);
    static void OneSignalPromptForPushNotificationsReponse(bool accepted);
    static void OneSignalHandleNotificationOpened(const Sdk::Notification& payload);
};

}  // namespace GameAssets::Scripts::Vantor
