#pragma once

#include "sdk/publisher/Consent.h"
#include "sdk/publisher/HttpClient.h"
#include "sdk/publisher/OpenAnswer.h"
#include "sdk/publisher/UploadQueue.h"

#include <condition_variable>
#include <thread>

namespace Sdk {

inline constexpr std::string_view OpenPath = "/v3/open";
inline constexpr std::string_view EventPath = "/v3/event";
inline constexpr std::string_view TransactionPath = "/v3/transaction";

/// The thread that talks to the host. It opens the session, and only then, knowing whether consent is needed,
/// empties the queue. Whatever fails is tried again after a growing pause.
class Uplink {
public:
    Uplink(const std::filesystem::path& queueFile, Consent consent);
    /// Gives an upload that is going well a moment to finish. The rest waits for the next session.
    ~Uplink();

    void Open(const std::string& host, const std::string& gameId, const std::string& gameSecret,
              std::string request);
    /// Whether the first try at opening has ended by `deadline`.
    bool AwaitFirstTry(std::chrono::steady_clock::time_point deadline);
    /// The host's answer, once.
    std::optional<OpenAnswer> TakeAnswer();

    /// Stores the record at once, so that not even a kill loses it.
    void Enqueue(std::string_view path, std::string_view record);
    void SetConsent(Consent newConsent);
    bool MayUpload() const;

private:
    void Run(const std::string& openRequest, std::stop_token stop);
    /// These give the reason for a failure, or nothing.
    std::string TryOpen(const std::string& request, std::stop_token stop);
    std::string TryUpload(std::string_view path, std::stop_token stop);

    /// Changes the shared state, and wakes whoever waits on it.
    template <class Change>
    void Announce(Change change);

    UploadQueue queue;
    std::optional<HttpClient> http;

    mutable std::mutex mutex;  ///< Guards the fields below.
    std::condition_variable_any changed;
    Consent consent;
    std::optional<bool> isConsentRequired;  ///< Absent until the session is open.
    std::optional<OpenAnswer> answer;
    bool hasTriedOpen = false;
    bool hasNews = false;      ///< Something has changed that the thread has not seen.
    bool isUploading = false;  ///< The thread is at work on the queue.
    bool isFailing = false;    ///< Its last round failed.

    std::jthread thread;  ///< Last, so that it ends first.
};

}  // namespace Sdk
