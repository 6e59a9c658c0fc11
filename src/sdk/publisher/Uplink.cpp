/*
 * Carries on the conversation with the host from a background thread. Callers put records in the
 * queue and change flags under a mutex. `Run` works in rounds: it tidies the queue, opens the
 * session if that is still to be done, uploads both paths, and then sleeps until there is news or,
 * after a failure, until a pause has passed. The condition variable `changed` serves both
 * directions, waking the thread for work and waking callers that wait for its progress.
 */
#include "sdk/publisher/Uplink.h"

#include "engine/core/Log.h"

#include <utility>

namespace Sdk {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

// The pause doubles with each failure in a row: 250 ms, 500 ms, 1 s and so on to 32 s, and the
// ninth is held at 60 s.
constexpr std::chrono::milliseconds FirstPause = 250ms;
constexpr std::chrono::milliseconds LongestPause = 60s;
constexpr std::chrono::milliseconds ClosingGrace = 500ms;

/// Whether the intake judged the records themselves, and will never take them. Any other status is the fault
/// of the address, the login or the host, and the records wait for it to be mended: a retired or mistyped
/// address must not empty the queue.
bool IsRefusedForGood(long status) {
    return status == 400 || status == 413 || status == 422;
}

}  // namespace

// The mutex is not recursive, so `change` must not call anything that locks it, such as
// `MayUpload`.
template <class Change>
void Uplink::Announce(Change change) {
    const std::scoped_lock lock(mutex);
    change();
    changed.notify_all();
}

Uplink::Uplink(const std::filesystem::path& queueFile, Consent consent)
    : queue(queueFile), consent(consent) {}

Uplink::~Uplink() {
    if (!MayUpload())
        return;
    std::unique_lock lock(mutex);
    // Ends early once a round has failed or no work is left. Then `thread` is destroyed first of
    // the members: it requests a stop, which cuts short a request or a wait in `Run`, and joins.
    changed.wait_for(lock, ClosingGrace, [this] { return isFailing || !(hasNews || isUploading); });
}

void Uplink::Open(const std::string& host, const std::string& gameId, const std::string& gameSecret,
                  std::string request) {
    if (thread.joinable())
        return;
    // Must come before the thread starts, as the thread uses `http` without a lock.
    http.emplace(host, gameId, gameSecret);
    thread = std::jthread([this, request](std::stop_token stop) { Run(request, stop); });
}

bool Uplink::AwaitFirstTry(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return changed.wait_until(lock, deadline, [this] { return hasTriedOpen; });
}

std::optional<OpenAnswer> Uplink::TakeAnswer() {
    const std::scoped_lock lock(mutex);
    return std::exchange(answer, std::nullopt);
}

void Uplink::Enqueue(std::string_view path, std::string_view record) {
    // Stored before the flag is raised. The other way round, the thread could clear the flag, find
    // no record and go to sleep with this one waiting.
    queue.Push(path, record);
    Announce([&] { hasNews = true; });
}

void Uplink::SetConsent(Consent newConsent) {
    Announce([&] {
        consent = newConsent;
        hasNews = true;
    });
}

bool Uplink::MayUpload() const {
    const std::scoped_lock lock(mutex);
    // Until the host has answered, nothing may go out. After that, `Given` allows it, `Declined`
    // forbids it, and `Unanswered` allows it only where the host needs no consent.
    return isConsentRequired.has_value() &&
           (consent == Consent::Given || (consent == Consent::Unanswered && !*isConsentRequired));
}

void Uplink::Run(const std::string& openRequest, std::stop_token stop) {
    queue.KeepOnly({EventPath, TransactionPath});
    bool isOpen = false;
    std::chrono::milliseconds pause = FirstPause;
    while (!stop.stop_requested()) {
        Announce([&] {
            // Cleared before the work, so that a record arriving during the round sets it again
            // and the wait below returns at once.
            hasNews = false;
            isUploading = true;
        });
        queue.Tidy();
        std::string failure = isOpen ? "" : TryOpen(openRequest, stop);
        // Settled before the uploads, so that a failed upload does not open the session again. If
        // opening failed, `MayUpload` is false, and the uploads below return without sending.
        isOpen = failure.empty();
        // Trouble with one intake does not hold up the other.
        for (const std::string_view path : {EventPath, TransactionPath})
            if (std::string reason = TryUpload(path, stop); !reason.empty())
                failure = std::move(reason);

        std::unique_lock lock(mutex);
        isUploading = false;
        isFailing = !failure.empty();
        changed.notify_all();
        if (!isFailing) {
            pause = FirstPause;
            changed.wait(lock, stop, [this] { return hasNews; });
        } else if (!stop.stop_requested()) {
            Log::Warning(Format("Publisher: {}; trying again in {} ms", failure, pause.count()));
            // The condition is never true, so only the time or a stop ends this pause; new records
            // do not shorten it.
            changed.wait_for(lock, stop, pause, [] { return false; });
            pause = std::min(pause * 2, LongestPause);
        }
    }
}

std::string Uplink::TryOpen(const std::string& request, std::stop_token stop) {
    const HttpClient::Response response = http->Post(OpenPath, request, std::move(stop));
    const std::optional<OpenAnswer> parsed =
        response.failure.empty() ? OpenAnswer::Parse(response.body) : std::nullopt;
    Announce([&] {
        // Set after a failure too, so that `AwaitFirstTry` does not sit out its deadline when the
        // host cannot be reached.
        hasTriedOpen = true;
        answer = parsed;
        if (parsed)
            isConsentRequired = parsed->consentRequired;
    });
    if (parsed)
        return "";
    return Format("{} failed ({})", OpenPath,
                  response.failure.empty() ? "unreadable answer" : response.failure);
}

std::string Uplink::TryUpload(std::string_view path, std::stop_token stop) {
    // An error from the queue becomes a reason, and `Run` tries again later; an exception that
    // left the thread's function would end the program.
    try {
        // A batch that is refused for good is halved until the record that it refuses stands alone.
        int most = UploadQueue::BatchSize;
        // Asked again for each batch, so that a withdrawn consent stops the next one.
        while (MayUpload()) {
            const std::optional<UploadQueue::Batch> batch = queue.Oldest(path, most);
            if (!batch)
                break;
            const HttpClient::Response response = http->Post(path, batch->json, stop);
            if (!response.failure.empty()) {
                if (!IsRefusedForGood(response.status))
                    return Format("{} failed ({})", path, response.failure);
                if (batch->count > 1) {
                    // A batch of 100 shrinks to 50, 25, 13, 7, 4, 2 and 1. The smaller size stays
                    // in use for the batches that follow, until the refused record has been found
                    // and dropped.
                    most = (batch->count + 1) / 2;
                    continue;
                }
                Log::Warning(Format("Record {} for {} is refused by the host ({}); it is dropped",
                                    batch->lastId, path, response.failure));
                most = UploadQueue::BatchSize;
            }
            // Reached when the host has taken the batch, or has refused a single record for good.
            // After any other failure the records stay queued.
            queue.Remove(*batch);
        }
        return "";
    } catch (const std::exception& error) {
        return Format("the upload queue failed ({})", error.what());
    }
}

}  // namespace Sdk
