#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Text in a rectangle, which it shrinks to fit. See engine/text/RichText.h for the tags.
class Label : public Widget {
public:
    std::string text;
    TextFormat format;
    Color color;                ///< Outside colour tags; its alpha holds inside them too.
    VerticalGradient gradient;  ///< Over each line.

    void Paint(Brush& brush) override;
    std::string_view ShownText() const override { return text; }

private:
    TextLayout layout;
};

}  // namespace Engine
