#pragma once

#include <memory>
#include <stop_token>
#include <string>

namespace Sdk {

/// Posts JSON to one host, over a connection that it keeps open. It blocks, so it is not for the main thread.
class HttpClient {
public:
    struct Response {
        std::string failure;  ///< Why it did not end in a 2xx; empty if it did. Fit for the log.
        std::string body;
        long status = 0;  ///< Of an answer that came whole; 0 when none did.
    };

    /// HTTPS, or plain HTTP that stays on this machine; with no login, query or fragment.
    static bool IsSafeAddress(const std::string& address);
    /// The address as libcurl reads it back, if it is HTTPS to a named host with no login, such as a page to
    /// show in a browser; it may have a query. Empty if it is not. Hand on this rather than what was given,
    /// so that nothing reads the address otherwise than it was checked.
    static std::string WebPage(const std::string& address);

    /// Every request carries the login, as HTTP basic authentication.
    HttpClient(std::string host, const std::string& user, const std::string& password);
    ~HttpClient();

    /// Gives up at once when `stop` is requested.
    Response Post(std::string_view path, const std::string& json, std::stop_token stop);

private:
    struct Handles;

    std::string host;
    std::unique_ptr<Handles> handles;
};

}  // namespace Sdk
