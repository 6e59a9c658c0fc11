#pragma once

#include "framework/Prelude.h"

/// Every colour of the interface.
namespace Cascade::Palette {

inline constexpr Color Ink = Color::Hex(0x2A2159);  ///< Outlines, and text on paper.
inline constexpr Color Paper = Color::Hex(0xFFFAF0);
inline constexpr Color PaperShade = Color::Hex(0xE6DFF5);  ///< Wells and rows on paper.
inline constexpr Color PaperEdge = Color::Hex(0xB9ACDC);
inline constexpr Color Night = Color::Hex(0x3B2F80);  ///< Dark panels.
inline constexpr Color Scrim = Ink.WithAlpha(0.78f);  ///< Over the game, behind a screen.
inline constexpr Color Glass = Ink.WithAlpha(0.5f);   ///< Behind a readout that lies over the game.
inline constexpr Color Gold = Color::Hex(0xFFDD45);   ///< Amounts and highlights.

/// The face of something chunky, and its darker lower edge.
struct Tone {
    Color face, edge;
};

inline constexpr Tone Green{Color::Hex(0x5BD644), Color::Hex(0x2E9A35)};  ///< Go on, buy, accept.
inline constexpr Tone Blue{Color::Hex(0x38B0FF), Color::Hex(0x1C6FD1)};   ///< Tools and choices.
inline constexpr Tone Yellow{Color::Hex(0xFFC930), Color::Hex(0xDB8612)};
inline constexpr Tone Orange{Color::Hex(0xFF9633), Color::Hex(0xD15A16)};  ///< Rewarded videos.
inline constexpr Tone Red{Color::Hex(0xFF5C6C), Color::Hex(0xC42C50)};     ///< Close, lose.
inline constexpr Tone Purple{Color::Hex(0xA070FF), Color::Hex(0x6841CC)};
inline constexpr Tone Grey{Color::Hex(0xADB0CC), Color::Hex(0x74779C)};  ///< Locked or off.

// Behind a whole screen.
inline constexpr VerticalGradient Welcome{Blue.face, Purple.face};
inline constexpr VerticalGradient Browsing{Purple.edge, Ink};
inline constexpr VerticalGradient Triumph{Color::Hex(0x6A3DE8), Color::Hex(0xE0509E)};
inline constexpr VerticalGradient Prize{Color::Hex(0x1592F0), Color::Hex(0x6A3DE8)};
inline constexpr VerticalGradient Setback{Ink.WithAlpha(0.92f), Color::Hex(0x5A2A78, 0.92f)};

}  // namespace Cascade::Palette
