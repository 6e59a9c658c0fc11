#include "sdk/publisher/HttpClient.h"

#include "engine/core/Format.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace Sdk {
namespace {

constexpr long TimeoutSeconds = 15;
constexpr std::size_t LargestAnswer = 1 << 20;  // Bytes.

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// Nothing where the parsed address has no such part.
std::optional<std::string> Get(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    return Owned<char, curl_free>(text).get();
}

std::string PartOf(const std::string& address, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return "";
    return Get(url.get(), part).value_or("");
}

bool IsLoopback(const std::string& address) {
    // Host names are the same in any case.
    std::string name = PartOf(address, CURLUPART_HOST);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    in_addr number{};
    if (inet_pton(AF_INET, name.c_str(), &number) == 1)
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return name == "localhost" || name == "[::1]";
}

std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* body) {
    std::string& text = *static_cast<std::string*>(body);
    if (text.size() + count > LargestAnswer)
        return 0;
    text.append(bytes, count);
    return count;
}

/// Drives a transfer in a way that another thread can cut short.
CURLcode Perform(CURLM* driver, CURL* request, std::stop_token stop) {
    const std::stop_callback wake(stop, [driver] { curl_multi_wakeup(driver); });
    curl_multi_add_handle(driver, request);
    int running = 1;
    while (curl_multi_perform(driver, &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(driver, nullptr, 0, TimeoutSeconds * 1000, nullptr);

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver, &queued);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver, request);
    return result;
}

}  // namespace

struct HttpClient::Handles {
    ~Handles() {
        curl_easy_cleanup(request);
        curl_multi_cleanup(driver);
        curl_slist_free_all(headers);
    }

    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
};

bool HttpClient::IsSafeAddress(const std::string& address) {
    const std::string scheme = PartOf(address, CURLUPART_SCHEME);
    return address.find_first_of("@?#") == address.npos &&
           (scheme == "https" || (scheme == "http" && IsLoopback(address)));
}

std::string HttpClient::WebPage(const std::string& address) {
    // libcurl takes one to three slashes after the scheme, where a browser may find another host, or none.
    if (address.size() <= 8 || address.compare(5, 3, "://") != 0 || address[8] == '/')
        return "";
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    // So may a login, even an empty one: in "https://host\@other/" libcurl finds "other", and a browser
    // "host".
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        Get(url.get(), CURLUPART_SCHEME) != "https" || Get(url.get(), CURLUPART_HOST).value_or("").empty() ||
        Get(url.get(), CURLUPART_USER))
        return "";
    return Get(url.get(), CURLUPART_URL).value_or("");
}

HttpClient::HttpClient(std::string address, const std::string& user, const std::string& password)
    : host(std::move(address)), handles(std::make_unique<Handles>()) {
    CURL* request = handles->request;
    // libcurl verifies certificates and follows no redirect unless told otherwise.
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, IsLoopback(host) ? "https,http" : "https");
    if (IsLoopback(host))
        curl_easy_setopt(request, CURLOPT_PROXY, "");
    curl_easy_setopt(request, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(request, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(request, CURLOPT_HTTPHEADER, handles->headers);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs must not keep the game from closing.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
}

HttpClient::~HttpClient() = default;

HttpClient::Response HttpClient::Post(std::string_view path, const std::string& json, std::stop_token stop) {
    CURL* request = handles->request;
    Response response;
    curl_easy_setopt(request, CURLOPT_URL, (host + std::string(path)).c_str());
    // By its length, and not up to its first NUL: what goes out is the body as given.
    curl_easy_setopt(request, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json.size()));
    curl_easy_setopt(request, CURLOPT_POSTFIELDS, json.data());
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = Perform(handles->driver, request, std::move(stop));
    if (result != CURLE_OK) {
        response.failure = curl_easy_strerror(result);
        return response;
    }
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &response.status);
    if (response.status / 100 != 2)
        response.failure = Engine::Format("HTTP status {}", response.status);
    return response;
}

}  // namespace Sdk
