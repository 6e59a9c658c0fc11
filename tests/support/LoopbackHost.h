/*
 * Runs an HTTP server on a thread of its own and answers each POST by one of two behaviours, which
 * a test can swap while the server runs. Answer notes what came in and the status it gave, and
 * Requests and Accepted hand that back as copies. One mutex guards both the behaviours and the
 * list, and a change of behaviour wakes the answers that are hanging. Eventually polls in real
 * time, for results that come about on other threads.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/data/Json.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace Sdk {

/// A real publisher's back end on this machine, which can be told to misbehave.
class LoopbackHost {
public:
    struct Behaviour {
        int status = 200;
        std::string body = R"({"consentRequired": false})";
        bool hangs = false;         ///< Until the behaviour is next changed.
        std::string location = "";  ///< Where a redirect points.
        std::string refuses = "";   ///< A body that holds this is answered with `refusal`.
        int refusal = 400;
    };

    struct Request {
        std::string path, body, authorization;
        int status = 0;  ///< Of the answer.
        std::chrono::steady_clock::time_point time;
    };

    LoopbackHost() {
        server.Post(".*", [this](const auto& request, auto& response) { Answer(request, response); });
        server.set_keep_alive_max_count(1);
        // The system picks a free port, and binding before the thread starts means that Address is
        // right as soon as the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        // Waits for the server's loop to begin, so that the destructor's stop() cannot come before
        // there is anything to stop.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~LoopbackHost() {
        // A default behaviour does not hang, so these two calls release every answer still waiting
        // in Answer. Without them the server could not finish its work, and joining its thread
        // would block for good.
        SetOpen({});
        SetIntake({});
        server.stop();
    }

    std::string Address() const { return Engine::Format("http://127.0.0.1:{}", port); }

    void SetOpen(Behaviour behaviour) { Set(open, std::move(behaviour)); }
    void SetIntake(Behaviour behaviour) { Set(intake, std::move(behaviour)); }

    std::vector<Request> Requests(std::string_view path) {
        const std::scoped_lock lock(mutex);
        std::vector<Request> matches;
        std::ranges::copy_if(requests, std::back_inserter(matches), [&](auto& r) { return r.path == path; });
        return matches;
    }

    /// One text field of every record that was accepted at `path`, in order.
    std::vector<std::string> Accepted(std::string_view field, std::string_view path = "/v3/event") {
        std::vector<std::string> values;
        // Integer division: 200 and 204 both give 2 and count as accepted, while 302 and 400 do
        // not.
        for (const Request& request : Requests(path))
            if (request.status / 100 == 2)
                for (const Engine::Json& record : Engine::Json::Parse(request.body, "upload").Items())
                    values.push_back(record[field].As<std::string>());
        return values;
    }

private:
    void Set(Behaviour& target, Behaviour behaviour) {
        const std::scoped_lock lock(mutex);
        target = std::move(behaviour);
        changed.notify_all();
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // A reference and not a copy, so that the wait below sees a behaviour set in the meantime
        // and the answer then follows the new one. The wait lets go of the mutex, which is how Set
        // gets in.
        const Behaviour& behaviour = request.path == "/v3/open" ? open : intake;
        changed.wait(lock, [&] { return !behaviour.hangs; });
        const bool isRefused =
            !behaviour.refuses.empty() && request.body.find(behaviour.refuses) != std::string::npos;
        response.status = isRefused ? behaviour.refusal : behaviour.status;
        // Noted only after the wait, so a hanging request is not in the list until it is released,
        // and its time is that of the answer, not of the arrival.
        requests.push_back({request.path, request.body, request.get_header_value("Authorization"),
                            response.status, std::chrono::steady_clock::now()});
        if (!behaviour.location.empty())
            response.set_header("Location", behaviour.location);
        response.set_content(behaviour.body, "application/json");
    }

    std::mutex mutex;
    std::condition_variable changed;
    Behaviour open, intake;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    // Declared last so that it is destroyed first: its destructor joins the thread while the
    // server, the mutex and the list still exist.
    std::jthread thread;
};

/// Whether `isDone` comes true within some real seconds.
inline bool Eventually(const std::function<bool()>& isDone) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace Sdk
