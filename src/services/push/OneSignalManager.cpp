/*
 * Connects the push service to the publisher's events. The first manager to wake subscribes to the
 * service and starts it; `Start` then prompts for permission and requests the user id. Answers,
 * taps and the id come back through callbacks, which send events with the level number current at
 * that time.
 */
#include "services/push/OneSignalManager.h"

#include "engine/storage/Settings.h"
#include "framework/levels/LevelSystem.h"
#include "framework/variables/Persistent.h"
#include "sdk/Services.h"
#include "services/publisher/Orvane.h"

namespace GameAssets::Scripts::Vantor {
namespace {

void ReportAnswer(bool accepted) {
    OneSignalManager::NotificationConsentEvent(accepted ? "push_notification_accepted"
                                                        : "push_notification_rejected");
}

}  // namespace

void OneSignalManager::Awake() {
    // A later copy stops here, so it neither subscribes nor starts the service a second time.
    if (!BecomePersistent(*this, first))
        return;
    Sdk::Push& push = Sdk::Get().push;
    // Subscribed before `Start`, so the handler is already in place for a tap that the service
    // delivers while starting.
    push.onNotificationOpened.Subscribe(*this, OneSignalHandleNotificationOpened);
    push.Start({.appId = settings->isChina ? settings->chinaId : settings->globalId,
                .promptsByItself = false,
                .opensLinksInApp = false,
                .notifiesInFocus = true});
    push.onPermissionChanged.Subscribe(*this, [](Sdk::Push::Permission permission) {
        // Any state other than `Granted` is reported as a rejection.
        OneSignal_permissionObserver(permission == Sdk::Push::Permission::Granted);
    });
}

void OneSignalManager::Start() {
    Sdk::Push& push = Sdk::Get().push;
    push.PromptForPermission(*this, OneSignalPromptForPushNotificationsReponse);
    push.RequestUserId(*this, [](const std::string& userId) {
        // The id is part of the event's name, not a parameter: an id of "ab12" is sent as
        // "onesig_ab12".
        Orvane::Event("onesig_" + userId, LevelSystem::GetLevelIndex());
    });
}

void OneSignalManager::OneSignal_permissionObserver(bool isGranted) {
    // The stored mark lets only the first permission change through this path. The answer to the
    // prompt neither reads nor sets it.
    if (Settings().GetInt(NOTIFICATION_EVENT_SENT) != 0)
        return;
    ReportAnswer(isGranted);
    Settings().SetInt(NOTIFICATION_EVENT_SENT, 1);
}

void OneSignalManager::OneSignalPromptForPushNotificationsReponse(bool accepted) {
    ReportAnswer(accepted);
}

void OneSignalManager::OneSignalHandleNotificationOpened(const Sdk::Notification& payload) {
    Log::Info("Notification opened event from callback osm");
    NotificationOpened(payload);
}

void OneSignalManager::NotificationOpened(const Sdk::Notification& payload) {
    NotificationOpened(payload.title, payload.subtitle, payload.body);
}

void OneSignalManager::NotificationOpened(const std::string& header, const std::string& subtitle,
                                          const std::string& text) {
    // Uses three of the four string slots, so one more text would fit.
    Orvane::Event("push_notification_tapped", LevelSystem::GetLevelIndex(),
                  Params::New().Set("header", header).Set("subtitle", subtitle).Set("text", text));
}

void OneSignalManager::NotificationConsentEvent(const std::string& eventStatus) {
    Orvane::Event(eventStatus, LevelSystem::GetLevelIndex());
}

}  // namespace GameAssets::Scripts::Vantor
