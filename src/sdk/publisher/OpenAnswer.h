#pragma once

#include "sdk/Deployment.h"

namespace Sdk {

/// What the host says as a session opens.
struct OpenAnswer {
    /// Absent for a text that is no such answer. A single value that makes no sense is left out.
    static std::optional<OpenAnswer> Parse(std::string_view text);

    bool consentRequired = false;
    RemoteTexts remote;
    std::optional<AdConfig> ads;
};

}  // namespace Sdk
