/*
 * Gives each signal its own asset type by fixing what GameEvent carries; raising and subscribing
 * are inherited.
 */
#pragma once

#include "framework/events/GameEvent.h"

namespace Engine {
// Declarations are enough here, as the events carry these types only through a Ref or a reference.
class Collider;
struct Collision;
}  // namespace Engine

namespace Framework::EventSystem {

class VoidGameEvent : public GameEvent<> {};
class BoolGameEvent : public GameEvent<bool> {};
class IntGameEvent : public GameEvent<int> {};
class FloatGameEvent : public GameEvent<float> {};
class StringGameEvent : public GameEvent<const std::string&> {};
class ColorGameEvent : public GameEvent<Color> {};
class TransformGameEvent : public GameEvent<Ref<Transform>> {};
class TriggerGameEvent : public GameEvent<Ref<Collider>> {};
class CollisionGameEvent : public GameEvent<const Collision&> {};

}  // namespace Framework::EventSystem
