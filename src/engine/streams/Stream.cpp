/*
 * Ends a subscription by clearing the owner in the record shared with the stream, which skips
 * ownerless entries when emitting.
 */
#include "engine/streams/Stream.h"

namespace Engine {

bool Subscription::IsActive() const {
    const auto held = subscriber.lock();
    return held && held->owner;
}

void Subscription::Dispose() {
    if (const auto held = subscriber.lock())
        held->owner = nullptr;
    subscriber.reset();
}

void Subscription::Replace(Subscription next) {
    Dispose();
    *this = std::move(next);
}

}  // namespace Engine
