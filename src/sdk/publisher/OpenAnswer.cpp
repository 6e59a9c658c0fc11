/*
 * Reads the host's JSON reply to the opening request. Damage is contained where it occurs: a
 * remote value that is not text costs that value, an unreadable ad section costs the ads, and any
 * other `UserError` costs the whole answer.
 */
#include "sdk/publisher/OpenAnswer.h"

#include "engine/core/Log.h"
#include "engine/core/UserError.h"
#include "engine/data/Json.h"

namespace Sdk {
namespace {

using namespace Engine;

RemoteTexts ReadRemote(const Json& json) {
    RemoteTexts texts;
    for (const auto& [key, value] : json.Fields()) {
        if (value.IsText())
            texts[key] = value.As<std::string>();
        else
            Log::Warning("The publisher sent a remote value that is not text; it keeps its default");
    }
    return texts;
}

std::optional<AdConfig> ReadAds(const Json& json) {
    try {
        return AdConfig::Read(json);
    } catch (const UserError&) {
        Log::Warning("The publisher's ad configuration makes no sense; it is ignored");
        return std::nullopt;
    }
}

}  // namespace

// The refusals are not logged: they could quote the answer, and an answer could echo the credentials.
std::optional<OpenAnswer> OpenAnswer::Parse(std::string_view text) {
    try {
        const Json json = Json::Parse(text, "answer");
        // Read outside any inner handler, so that an error here rejects the answer: without this
        // flag `Uplink` cannot tell whether it may upload.
        OpenAnswer answer{.consentRequired = json["consentRequired"].As<bool>()};
        if (const auto remote = json.Find("remote"))
            answer.remote = ReadRemote(*remote);
        // Stays absent if the section is missing or unreadable; `Publisher::TakeUpdate` then keeps
        // its present configuration.
        if (const auto ads = json.Find("ads"))
            answer.ads = ReadAds(*ads);
        return answer;
    } catch (const UserError&) {
        return std::nullopt;
    }
}

}  // namespace Sdk
