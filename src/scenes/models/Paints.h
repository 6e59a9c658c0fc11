/*
 * Names the colours that the model code shares, so that one change here repaints whatever uses the
 * name. They are compile-time constants, which lets other constants be built from them.
 */
#pragma once

#include "framework/Prelude.h"

/// The paint box that the toys are painted from.
namespace Cascade::Paints {

inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Cream = Color::Hex(0xFFF1D0);
inline constexpr Color Steel = Color::Hex(0xB9C4DE);
inline constexpr Color Soot = Color::Hex(0x2B2945);
inline constexpr Color Brown = Color::Hex(0x6B3420);
inline constexpr Color Red = Color::Hex(0xFF3049);
inline constexpr Color Orange = Color::Hex(0xFF8318);
inline constexpr Color Gold = Color::Hex(0xFFB81F);
inline constexpr Color Yellow = Color::Hex(0xFFD52E);
inline constexpr Color Green = Color::Hex(0x3CC93F);
inline constexpr Color Mint = Color::Hex(0x12C9A5);
inline constexpr Color Sky = Color::Hex(0x6FD6FF);
inline constexpr Color Blue = Color::Hex(0x1F7BFF);
inline constexpr Color Purple = Color::Hex(0x8B48F5);
inline constexpr Color Pink = Color::Hex(0xFF5FA8);
inline constexpr Color Blush = Color::Hex(0xFFA6BC);

// Refers to the named colours above, so changing one of those changes it here as well. The order
// is part of the value for code that walks through it.
inline constexpr Color Rainbow[] = {Pink, Orange, Yellow, Mint, Blue, Purple};

}  // namespace Cascade::Paints
