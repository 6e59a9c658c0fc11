#pragma once

#include "engine/text/Font.h"

namespace Engine {

/// For each pixel of the glyph and of `margin` more on every side, how far it lies outside the glyph's edge;
/// negative inside. Pixels, in rows from the bottom.
std::vector<float> DistancesToEdge(const GlyphBitmap& glyph, int margin);

}  // namespace Engine
