/*
 * Turns characters into distance fields on first request and packs them into one square sheet.
 * Find works in memory alone and queues each new patch; Bind later creates the texture if need be
 * and uploads the queue, so glyphs must be found before the sheet is bound for drawing them.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/QuadList.h"
#include "engine/render/gl/Gl.h"
#include "engine/text/DistanceField.h"

#include <utility>

namespace Engine {

float GlyphAtlas::ValueAt(float texels) {
    return Clamp01((Margin - texels) / QuadList::DistanceRange);
}

GlyphAtlas::GlyphAtlas() : Texture([] { return Image(); }, Wrap::Clamp) {}

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (!isNew)
        return entry->second;

    const GlyphBitmap bitmap = Font::Default().Rasterize(character, PixelsPerEm);
    Patch patch{0, 0, bitmap.width + 2 * Margin, bitmap.height + 2 * Margin};
    // The default entry made above stays, so a space, or a glyph that found no room, is not
    // rasterized again until the atlas is recycled.
    if (bitmap.coverage.empty() || !Place(patch))
        return {};
    for (const float distance : DistancesToEdge(bitmap, Margin))
        patch.values.push_back(static_cast<std::uint8_t>(ValueAt(distance) * 255 + 0.5f));

    entry->second = {Rect(bitmap.left, bitmap.top - bitmap.height, bitmap.width, bitmap.height),
                     Vec2(patch.x + Margin, patch.y + Margin)};
    notUploaded.push_back(std::move(patch));
    return entry->second;
}

bool GlyphAtlas::Place(Patch& patch) {
    // A patch 92 wide at x 2000 would end at 2092, past 2048, so it opens a new shelf above the
    // tallest patch of the current one.
    if (shelfX + patch.width > Side) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (shelfY + patch.height > Side) {
        isFull = true;
        return false;
    }
    patch.x = std::exchange(shelfX, shelfX + patch.width);
    patch.y = shelfY;
    shelfHeight = std::max(shelfHeight, patch.height);
    return true;
}

void GlyphAtlas::RecycleIfFull() {
    if (!std::exchange(isFull, false))
        return;
    glyphs.clear();
    notUploaded.clear();
    shelfX = shelfY = shelfHeight = 0;
}

void GlyphAtlas::Bind() const {
    if (!sheet)
        sheet = std::make_unique<Gl::Texture>(Side, Side, Gl::Texture::Format::Red, nullptr);
    for (const Patch& patch : notUploaded)
        sheet->Update(patch.x, patch.y, patch.width, patch.height, patch.values.data());
    notUploaded.clear();
    sheet->Bind();
}

}  // namespace Engine
