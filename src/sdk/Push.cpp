/*
 * Keeps the permission and a user identifier in the settings, and turns the player's answer into a
 * stored number, a journal record and two events. `PromptForPermission` opens the prompt, and
 * `Answer` closes it.
 */
#include "sdk/Push.h"

#include "engine/storage/Settings.h"
#include "sdk/Ids.h"
#include "sdk/Record.h"

namespace Sdk {
namespace {

using namespace Engine;

constexpr const char* PermissionKey = "sdk_push_permission";
constexpr const char* UserIdKey = "sdk_push_user_id";

}  // namespace

void Push::Start(Options startOptions) {
    options = std::move(startOptions);
    if (!Settings().Has(UserIdKey))
        Settings().SetString(UserIdKey, ReplayableId("push"));
    if (options.promptsByItself)
        PromptForPermission(*this, [](bool) {});
}

Push::Permission Push::GetPermission() const {
    return static_cast<Permission>(Settings().GetInt(PermissionKey));
}

void Push::PromptForPermission(const Object& owner, std::function<void(bool)> onAnswer) {
    // The permission stays `Unasked` until `Answer` runs, so several callers may prompt before
    // then, and the one answer goes to them all.
    if (GetPermission() != Permission::Unasked)
        return;
    isPrompting = true;
    answered.Subscribe(owner, std::move(onAnswer));
}

void Push::RequestUserId(const Object& owner, std::function<void(const std::string&)> onUserId) {
    timers.Soon(owner, [onUserId] { onUserId(Settings().GetString(UserIdKey)); });
}

void Push::Answer(bool accepted) {
    if (!isPrompting)
        return;
    // Cleared before the events go out, so that a listener that calls `Answer` again changes
    // nothing.
    isPrompting = false;
    const Permission permission = accepted ? Permission::Granted : Permission::Denied;
    Settings().SetInt(PermissionKey, static_cast<int>(permission));
    journal.Write("push", ToJson({{"permission", accepted ? "granted" : "denied"}}));
    answered.EmitGuarded(accepted);
    onPermissionChanged.EmitGuarded(permission);
}

}  // namespace Sdk
