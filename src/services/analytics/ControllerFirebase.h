#pragma once

#include "framework/Prelude.h"

namespace Sdk {
struct Impression;
}

namespace GameAssets::Scripts::Vantor {

/// Starts the mobile-analytics service and tells it of every ad impression. The first one lives until the
/// game ends; later copies destroy themselves.
class ControllerFirebase : public Component {
public:
    static inline Ref<ControllerFirebase> Instance;

    /// An impression without a revenue is not reported.
    void OnImpressionTrackedEvent(const Sdk::Impression& impressionData);

private:
    void Awake() override;
};

}  // namespace GameAssets::Scripts::Vantor
