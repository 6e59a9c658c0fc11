#pragma once

#include "engine/core/Object.h"
#include "sdk/Deployment.h"
#include "sdk/Journal.h"
#include "sdk/Record.h"
#include "sdk/publisher/Consent.h"

#include <chrono>
#include <memory>

namespace Sdk {

class Uplink;

/// The core of the publisher's service: the session, the player's consent, the remote configuration and the
/// way out for records. Without a host the records go to the journal instead.
class Publisher : public Engine::Object {
public:
    Publisher(const Deployment& deployment, const std::filesystem::path& dataFolder, Journal& journal);
    ~Publisher() override;

    /// Starts the session with the host, if there is one, and keeps trying until the host has answered.
    void Open(const std::string& gameId, const std::string& gameSecret);
    /// Whether the first try has ended, well or badly. A game clock that runs ahead of the real one is held
    /// back here to `seconds` after `Open`, so that the host gets the time that the game means to give it.
    bool AwaitOpen(float seconds);
    /// Acts on what the host has answered since the last call, and gives the remote values that are new. Call
    /// it only where the game can bear a change of its numbers, or a question about consent.
    RemoteTexts TakeUpdate();
    const AdConfig& GetAdConfig() const { return adConfig; }

    void SendEvent(Record event);
    void SendTransaction(Record transaction);
    /// The level last started, which every record carries from then on.
    void SetCurrentLevel(int level) { currentLevel = level; }

    /// Empty when there is none.
    const std::string& Host() const { return host; }
    Consent GetConsent() const;
    void SetConsent(Consent consent);
    /// The consent dialog is up.
    bool IsAskingConsent() const { return isAskingConsent; }
    /// Whether records may leave the machine now.
    bool MayUpload() const;

    bool isSettingsViewOpen = false;

private:
    Record SessionFields() const;
    void Send(std::string_view path, Record record);

    std::string host;
    Journal& journal;
    std::string userId;
    std::string sessionId;
    std::int64_t recordCount = 0;
    int currentLevel = 0;

    RemoteTexts newRemoteValues;
    AdConfig adConfig;
    bool isAskingConsent = false;
    std::chrono::steady_clock::time_point openedAt;
    std::unique_ptr<Uplink> uplink;  ///< Null without a host.
};

}  // namespace Sdk
