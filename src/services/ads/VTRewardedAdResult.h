#pragma once

namespace VantorGames::Advertisements {

/// How an ad ended, be it a rewarded video or an interstitial.
enum class VTRewardedAdResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace VantorGames::Advertisements
