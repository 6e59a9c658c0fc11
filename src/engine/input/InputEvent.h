#pragma once

#include "engine/math/Vector.h"

#include <string>
#include <variant>

namespace Engine {

/// The mouse is finger 0, down while its left button is.
struct FingerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase;
    Vec2 position;  ///< Pixels from the bottom left.
    int finger = 0;
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

/// The keys that edit a text field.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape, SelectAll };

/// Losing the focus also lifts every finger, in a way that neither presses nor counts as held.
struct FocusEvent {
    bool hasFocus;
};

using InputEvent = std::variant<FingerEvent, TextEvent, Key, FocusEvent>;

}  // namespace Engine
