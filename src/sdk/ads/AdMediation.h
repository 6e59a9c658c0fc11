#pragma once

#include "engine/streams/Stream.h"
#include "sdk/Timers.h"
#include "sdk/ads/AdMode.h"

#include <array>
#include <optional>
#include <string>

namespace Sdk {

enum class AdFormat { Rewarded, Interstitial, Banner };

/// "rewarded", "interstitial" or "banner".
std::string_view NameOf(AdFormat format);

struct Impression {
    std::string network;
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue;  ///< US dollars.
    std::string precision;
};

/// A local stand-in for an ad-mediation service, whose ads are placeholders. A full-screen one pauses the
/// game until it is closed. No event comes inside the call that caused it.
class AdMediation : public Engine::Object {
public:
    static constexpr std::string_view PlatformName = "placeholder";
    static constexpr float RewardSeconds = 3;  ///< How long a rewarded ad must be watched.

    AdMediation(AdMode mode, Timers& timers);

    Engine::Subject<> onStarted;
    Engine::Subject<AdFormat> onLoaded;
    Engine::Subject<AdFormat, const std::string&> onLoadFailed;  ///< With the reason.
    Engine::Subject<AdFormat, const std::string&> onShowFailed;  ///< With the reason.
    Engine::Subject<AdFormat, bool> onClosed;                    ///< With whether it earned the reward.
    Engine::Subject<const Impression&> onImpression;

    /// Takes effect at once; an ad that is on screen stays there.
    void SetMode(AdMode newMode) { mode = newMode; }

    void Start(std::string_view appKey);
    /// Each full-screen ad must be asked for anew.
    void Load(AdFormat format);
    bool IsReady(AdFormat format) const;
    /// Of a full-screen format. Ends in `onClosed` or in `onShowFailed`.
    void Show(AdFormat format);
    void SetBannerVisible(bool visible);

    /// For the placeholders' views.
    bool IsBannerShowing() const { return isBannerWanted && IsReady(AdFormat::Banner); }
    std::optional<AdFormat> Showing() const { return showing; }
    /// Zero when nothing is to be gained by watching on.
    float SecondsUntilReward() const { return secondsUntilReward; }
    void Close();

private:
    void Update();
    bool HasAds() const;
    void Present(AdFormat format);
    void ReportImpression(AdFormat format);

    AdMode mode;
    Timers& timers;
    std::optional<float> secondsStarting;  ///< Since `Start`, until it has started.
    bool isStarted = false;
    std::array<bool, 3> isRequested{};  ///< By format.
    bool isBannerWanted = false;
    std::optional<AdFormat> showing;
    float secondsUntilReward = 0;
};

}  // namespace Sdk
