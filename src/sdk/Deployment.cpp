/*
 * Builds a `Deployment` from a JSON file. `Load` begins with the defaults and takes the fields in
 * turn, while the helpers check the form of addresses, identifiers and ad modes. A value of the
 * wrong form is refused with the name of its field, so that a caller gets a whole `Deployment` or
 * none.
 */
#include "sdk/Deployment.h"

#include "engine/core/Format.h"
#include "engine/data/Json.h"
#include "sdk/publisher/HttpClient.h"

#include <algorithm>

namespace Sdk {
namespace {

using namespace Engine;

/// The form that a service gives its identifiers.
struct Form {
    std::size_t length;
    std::string_view alphabet;
    std::string_view description;
};

constexpr Form MediationKeyForm{9, "0123456789abcdef", "lower-case hexadecimal digits"};
constexpr Form TokenForm{6, "0123456789abcdefghijklmnopqrstuvwxyz", "lower-case letters or digits"};

void ReadIdentifier(const Json& json, std::string_view field, const Form& form, std::string& target) {
    // An absent field must not reach the check: the default mediation key is empty and would fail
    // for its length.
    if (!json.Has(field))
        return;
    json.Read(field, target);
    // For a token, "lvl010" passes, while "LVL010" fails on its capitals and "lvl10" on its
    // length.
    json.Require(target.size() == form.length && target.find_first_not_of(form.alphabet) == target.npos,
                 field, Format("must be {} {}", form.length, form.description));
}

/// A NUL would cut the address short where it is handed on, and no other control character belongs in one.
void RequireNoControlCharacter(const Json& json, std::string_view field, std::string_view address) {
    json.Require(std::ranges::none_of(address, [](unsigned char c) { return c < ' ' || c == 0x7f; }), field,
                 "must hold no control character, NUL included");
}

std::string ReadHost(const Json& json) {
    std::string host = json.Get<std::string>("host", "");
    RequireNoControlCharacter(json, "host", host);
    json.Require(host.empty() || HttpClient::IsSafeAddress(host), "host",
                 "must be an https:// address with no login or query (http:// is for loopback only)");
    while (host.ends_with('/'))
        host.pop_back();
    return host;
}

Deployment::AttributionTokens ReadTokens(const Json& json) {
    Deployment::AttributionTokens tokens;
    ReadIdentifier(json, "Level10Token", TokenForm, tokens.Level10Token);
    ReadIdentifier(json, "Level20Token", TokenForm, tokens.Level20Token);
    ReadIdentifier(json, "Level30Token", TokenForm, tokens.Level30Token);
    ReadIdentifier(json, "Level40Token", TokenForm, tokens.Level40Token);
    return tokens;
}

Deployment::PushIds ReadPushIds(const Json& json) {
    return {.isChina = json.Get("isChina", false),
            .globalId = json.Get<std::string>("globalId", ""),
            .chinaId = json.Get<std::string>("chinaId", "")};
}

AdMode ReadAdMode(const Json& json) {
    const std::optional<AdMode> mode = ParseAdMode(json.As<std::string>());
    // `Refuse` has to throw here, as the return below dereferences `mode`.
    if (!mode)
        json.Refuse(Format("must be {}", AdModeNames));
    return *mode;
}

// Accepts a bare mode name or an object. The bare name leaves `adConfig` at its defaults; an
// object without "mode" leaves the default mode.
void ReadAds(const Json& json, Deployment& deployment) {
    if (json.IsText()) {
        deployment.ads = ReadAdMode(json);
        return;
    }
    if (const auto mode = json.Find("mode"))
        deployment.ads = ReadAdMode(*mode);
    deployment.adConfig = AdConfig::Read(json);
}

}  // namespace

Deployment Deployment::Load(const std::filesystem::path& file) {
    const Json json = Json::Load(file);
    Deployment deployment;
    deployment.host = ReadHost(json);
    json.Read("gameId", deployment.gameId);
    json.Read("gameSecret", deployment.gameSecret);
    ReadIdentifier(json, "mediationKey", MediationKeyForm, deployment.mediationKey);
    json.Read("storeUrl", deployment.storeUrl);
    // The player's system opens whatever it is given, a file or a script as readily as a page, and it gets
    // the address in the form that was checked.
    if (!deployment.storeUrl.empty()) {
        RequireNoControlCharacter(json, "storeUrl", deployment.storeUrl);
        // From here on the field holds the form that `WebPage` gives back, and an empty result
        // means that it was refused. Control characters are looked for first, in the text as the
        // file has it.
        deployment.storeUrl = HttpClient::WebPage(deployment.storeUrl);
        json.Require(!deployment.storeUrl.empty(), "storeUrl",
                     "must be an https:// address with a host and no login");
    }

    if (const auto tokens = json.Find("attributionTokens"))
        deployment.attributionTokens = ReadTokens(*tokens);
    if (const auto push = json.Find("push"))
        deployment.push = ReadPushIds(*push);
    if (const auto ads = json.Find("ads"))
        ReadAds(*ads, deployment);
    if (const auto remote = json.Find("remote"))
        for (const auto& [key, value] : remote->Fields())
            deployment.remote[key] = value.As<std::string>();
    // Comes after all the reads, as a field not read by now is refused. A new field has to be read
    // above this line.
    json.RefuseUnreadFields();
    return deployment;
}

}  // namespace Sdk
