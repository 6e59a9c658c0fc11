/*
 * Joins the game to the `Uplink` that talks to the host. The constructor counts the session,
 * settles the ids and creates the uplink if there is a host. Events and transactions both pass
 * through `Send`, which adds the session's fields and hands the record to the uplink or the
 * journal. The host's answer waits in the uplink until `TakeUpdate` fetches it, so remote values,
 * ads and the consent question change only at that call.
 */
#include "sdk/publisher/Publisher.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "sdk/Ids.h"
#include "sdk/publisher/Uplink.h"

#include <utility>

namespace Sdk {
namespace {

using namespace Engine;

constexpr std::string_view ServiceName = "publisher";
constexpr const char* ConsentKey = "sdk_consent";
constexpr const char* UserIdKey = "sdk_user_id";
constexpr const char* SessionCountKey = "sdk_session_count";

void Append(Record& record, const Record& more) {
    record.insert(record.end(), more.begin(), more.end());
}

}  // namespace

Publisher::Publisher(const Deployment& deployment, const std::filesystem::path& dataFolder, Journal& journal)
    : host(deployment.host),
      journal(journal),
      newRemoteValues(deployment.remote),
      adConfig(deployment.adConfig) {
    const auto newId = [this](std::string_view purpose) {
        return host.empty() ? ReplayableId(purpose) : UniqueId();
    };
    // The 1.0 makes this a floating-point sum, so a stored count at the top of the int range is
    // capped and does not overflow.
    const int session = SaturateToInt(Settings().GetInt(SessionCountKey) + 1.0);
    Settings().SetInt(SessionCountKey, session);
    sessionId = newId(Format("session {}", session));
    // Made once and then kept, so that later sessions report the same user.
    if (!Settings().Has(UserIdKey))
        Settings().SetString(UserIdKey, newId("user"));
    userId = Settings().GetString(UserIdKey);

    // No thread runs until `Open`, but records can be queued from here on.
    if (!host.empty())
        uplink = std::make_unique<Uplink>(dataFolder / "uploads.db", GetConsent());
}

Publisher::~Publisher() = default;

void Publisher::Open(const std::string& gameId, const std::string& gameSecret) {
    if (!uplink)
        return;
    // This goes out before the player has been asked, so it says nothing about them.
    const Record request{{"game_id", gameId}};
    openedAt = std::chrono::steady_clock::now();
    uplink->Open(host, gameId, gameSecret, ToJson(request));
}

bool Publisher::AwaitOpen(float seconds) {
    using namespace std::chrono;
    // The deadline counts from `Open`, not from this call: with 2 seconds given, a call 0.5
    // seconds after `Open` waits 1.5 at most.
    return !uplink || uplink->AwaitFirstTry(openedAt + duration_cast<microseconds>(duration<float>(seconds)));
}

RemoteTexts Publisher::TakeUpdate() {
    // Without an answer, the first call still gives the deployment's own values, which the
    // constructor put here. Where an answer has the same key, the host's text wins.
    if (const std::optional<OpenAnswer> answer = uplink ? uplink->TakeAnswer() : std::nullopt) {
        for (const auto& [key, text] : answer->remote)
            newRemoteValues[key] = text;
        adConfig = answer->ads.value_or(adConfig);
        // A choice stored in an earlier session keeps the question from coming up again.
        isAskingConsent = answer->consentRequired && GetConsent() == Consent::Unanswered;
    }
    return std::exchange(newRemoteValues, {});
}

void Publisher::SendEvent(Record event) {
    Send(EventPath, std::move(event));
}

void Publisher::SendTransaction(Record transaction) {
    Send(TransactionPath, std::move(transaction));
}

Record Publisher::SessionFields() const {
    using namespace std::chrono;
    const Vec2 screen = CurrentHost().GetScreen().size;
    return {{"id", Format("{}-{}", sessionId, recordCount)},
            {"user_id", userId},
            {"session_id", sessionId},
            {"created_at", duration_cast<milliseconds>(Time::Now().time_since_epoch()).count()},
            {"current_level", currentLevel},
            {"screen", Format("{}x{}", screen.x, screen.y)}};
}

void Publisher::Send(std::string_view path, Record record) {
    // Counted before `SessionFields` builds the id from it: the first record of session "s"
    // becomes "s-1".
    ++recordCount;
    Append(record, SessionFields());
    const std::string json = ToJson(record);
    if (uplink) {
        uplink->Enqueue(path, json);
        // Listeners hear of the record after it has been handed to the queue.
        journal.onRecord.EmitGuarded(ServiceName, json);
    } else {
        journal.Write(ServiceName, json);
    }
}

Consent Publisher::GetConsent() const {
    return static_cast<Consent>(Settings().GetInt(ConsentKey));
}

void Publisher::SetConsent(Consent consent) {
    Settings().SetInt(ConsentKey, static_cast<int>(consent));
    isAskingConsent = false;
    // The uplink has its own copy of the consent, which its thread reads under a lock.
    if (uplink)
        uplink->SetConsent(consent);
}

bool Publisher::MayUpload() const {
    return uplink && uplink->MayUpload();
}

}  // namespace Sdk
