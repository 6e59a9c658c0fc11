#pragma once

#include "engine/math/Affine.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class QuadList;

/// One coat of paint over a text. An outlined text is a swollen coat in one colour under a plain one, so that
/// no letter's outline covers its neighbour.
struct Lettering {
    Color color;
    VerticalGradient gradient;
    bool usesColorTags = true;
    float swell = 0;  ///< How far it reaches beyond the letters' edges, in the layout's units.
    Vec2 offset;

    /// `placement` takes the layout's units to the list's.
    void AddTo(QuadList& list, const TextLayout& layout, const Affine& placement) const;
};

}  // namespace Engine
