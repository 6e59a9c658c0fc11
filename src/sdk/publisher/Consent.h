#pragma once

namespace Sdk {

/// What the player has said about sending records to the publisher. Stored as these numbers.
enum class Consent { Unanswered = 0, Declined = 1, Given = 2 };

}  // namespace Sdk
