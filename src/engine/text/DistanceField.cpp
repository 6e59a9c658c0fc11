#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Far = 1e6f;

/// Lowers each value of one row or column to the least of every value plus the square of its distance, in
/// linear time, by keeping the lower envelope of those parabolas (Felzenszwalb and Huttenlocher).
class EnvelopePass {
public:
    void Run(float* values, int count, int stride) {
        envelope.clear();
        for (int i = 0; i < count; ++i)
            Add({static_cast<float>(i), values[i * stride], -Far});
        std::size_t lowest = 0;
        for (int i = 0; i < count; ++i) {
            while (lowest + 1 < envelope.size() && envelope[lowest + 1].from < i)
                ++lowest;
            const float offset = i - envelope[lowest].apex;
            values[i * stride] = envelope[lowest].height + offset * offset;
        }
    }

private:
    struct Parabola {
        float apex, height;
        float from;  ///< Where it becomes the lowest.
    };

    void Add(Parabola next) {
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            next.from = ((next.height - last.height) / (next.apex - last.apex) + next.apex + last.apex) / 2;
            if (next.from > last.from)
                break;
        }
        envelope.push_back(next);
    }

    std::vector<Parabola> envelope;
};

void Spread(std::vector<float>& squares, int width, int height) {
    EnvelopePass pass;
    for (int x = 0; x < width; ++x)
        pass.Run(&squares[x], height, width);
    for (int y = 0; y < height; ++y)
        pass.Run(&squares[y * width], width, 1);
}

}  // namespace

std::vector<float> DistancesToEdge(const GlyphBitmap& glyph, int margin) {
    const int width = glyph.width + 2 * margin, height = glyph.height + 2 * margin;
    std::vector<float> toInk(width * height, Far), toPaper(width * height, 0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // A partly covered pixel tells how far the edge passes from its middle.
            const int coverage = glyph.coverage[y * glyph.width + x];
            const float outside = 0.5f - coverage / 255.0f;
            const int at = (height - 1 - margin - y) * width + margin + x;
            toInk[at] = coverage == 0 ? Far : outside > 0 ? outside * outside : 0;
            toPaper[at] = coverage == 255 ? Far : outside < 0 ? outside * outside : 0;
        }
    }
    Spread(toInk, width, height);
    Spread(toPaper, width, height);
    std::ranges::transform(toInk, toPaper, toInk.begin(),
                           [](float ink, float paper) { return std::sqrt(ink) - std::sqrt(paper); });
    return toInk;
}

}  // namespace Engine
