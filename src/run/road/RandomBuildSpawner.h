#pragma once

#include "engine/render/AuthoringMarks.h"
#include "framework/Prelude.h"

namespace GameAssets::Scripts::Level {

/// Marks the ground that a level's decoration is scattered around. The scattering is done as the level is
/// built, so in play there is nothing left to build or clear.
class RandomBuildSpawner : public Component, public AuthoringMarks {
public:
    Bounds bounds;  ///< In world space.

    void Build() {}
    void Clear() {}

    void DrawMarks(MarkPen& pen) override {
        pen.WireBox(bounds.Center(), bounds.Size(), Color::Hex(0x00FF00));
    }
};

}  // namespace GameAssets::Scripts::Level
