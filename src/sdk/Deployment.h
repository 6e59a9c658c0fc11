#pragma once

#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdMode.h"

#include <filesystem>
#include <map>
#include <string>

namespace Sdk {

/// Remote configuration as it is downloaded: key to text.
using RemoteTexts = std::map<std::string, std::string>;

/// The accounts and addresses of one release of the game; see docs/deployment.md. With the defaults the game
/// is complete and nothing leaves the machine.
struct Deployment {
    /// The defaults are stand-ins that tell the milestones apart in the journal.
    struct AttributionTokens {
        std::string Level10Token = "lvl010";
        std::string Level20Token = "lvl020";
        std::string Level30Token = "lvl030";
        std::string Level40Token = "lvl040";
    };

    struct PushIds {
        bool isChina = false;
        std::string globalId;
        std::string chinaId;
    };

    /// Throws a `UserError` that names the field and the reason.
    static Deployment Load(const std::filesystem::path& file);

    std::string host;  ///< The publisher's back end, such as "https://example.com". Empty for none.
    std::string gameId;
    std::string gameSecret;
    std::string mediationKey;
    AttributionTokens attributionTokens;
    PushIds push;
    std::string storeUrl;  ///< The game's listing. Empty for none.
    AdMode ads = AdMode::Local;
    AdConfig adConfig;   ///< Holds until the host sends its own.
    RemoteTexts remote;  ///< Stands in for the download; what a host sends replaces it key by key.
};

}  // namespace Sdk
