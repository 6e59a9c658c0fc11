/*
 * Runs at most one named pose function per update, chosen by Play and driven by a time that wraps
 * for a loop and otherwise stops at the end.
 */
#include "engine/tween/Animator.h"

namespace Engine {

void Animator::AddState(std::string name, Animation animation) {
    // Map entries stay put, so `current` remains valid when its state is replaced.
    states.insert_or_assign(std::move(name), std::move(animation));
}

void Animator::Play(std::string_view name) {
    const auto state = states.find(name);
    if (state == states.end())
        throw std::invalid_argument(Format("{} has no animation \"{}\"", object.name, name));
    current = &*state;
    time = 0;
    hasEnded = false;
}

std::string_view Animator::CurrentState() const {
    return current ? current->first : std::string_view();
}

void Animator::Update() {
    if (!current || hasEnded)
        return;
    const Animation& animation = current->second;
    time += Time::Delta();
    if (animation.loops)
        time = Repeat(time, animation.duration);
    else
        hasEnded = time >= animation.duration;
    // An ended animation gets exactly 1, with no division by its duration.
    animation.pose(hasEnded ? 1 : time / animation.duration);
}

}  // namespace Engine
