#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace Engine {

/// Plays one of its named animations, on scaled time. Disabled, it leaves the last pose standing.
class Animator : public Component {
public:
    struct Animation {
        float duration = 1;  ///< Seconds.
        bool loops = false;
        std::function<void(float progress)> pose;  ///< Sets what is animated, for a progress from 0 to 1.
    };

    void AddState(std::string name, Animation animation);
    /// Starts the state from its beginning. Throws for a name that it lacks.
    void Play(std::string_view name);
    /// Empty before the first `Play`.
    std::string_view CurrentState() const;

private:
    void Update() override;

    using States = std::map<std::string, Animation, std::less<>>;

    States states;
    const States::value_type* current = nullptr;
    float time = 0;
    bool hasEnded = false;
};

}  // namespace Engine
