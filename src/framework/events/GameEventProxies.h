/*
 * Pairs each event type with the value its proxy must accept, so a proxy can link only to an event
 * of the matching type; the behaviour comes from GameEventProxy.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "framework/events/GameEventProxy.h"
#include "framework/events/GameEvents.h"

namespace Framework::EventSystem {

class VoidGameEventProxy : public GameEventProxy<VoidGameEvent> {};
class BoolGameEventProxy : public GameEventProxy<BoolGameEvent, bool> {};
class IntGameEventProxy : public GameEventProxy<IntGameEvent, int> {};
class FloatGameEventProxy : public GameEventProxy<FloatGameEvent, float> {};
class ColorGameEventProxy : public GameEventProxy<ColorGameEvent, Color> {};
class TransformGameEventProxy : public GameEventProxy<TransformGameEvent, Ref<Transform>> {};
class TriggerGameEventProxy : public GameEventProxy<TriggerGameEvent, Ref<Collider>> {};
// Though passed by reference, the collision is copied into the proxy, because the bound calls run
// after the raise.
class CollisionGameEventProxy : public GameEventProxy<CollisionGameEvent, const Collision&> {};

namespace Proxies {
class StringGameEventProxy : public GameEventProxy<StringGameEvent, const std::string&> {};
}  // namespace Proxies

}  // namespace Framework::EventSystem
