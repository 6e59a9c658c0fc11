/*
 * Finds an installed bold font file through Fontconfig, opens it with FreeType, and serves
 * measures and bitmaps from that one open face. The constructor throws the same error whether no
 * file is found or the file cannot be opened, so a finished object has a usable face. Advances are
 * kept per character in ems, which hold for every size, while a bitmap is made anew at each
 * request.
 */
#include "engine/text/Font.h"

#include "engine/core/UserError.h"
#include "engine/core/World.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

namespace Engine {
namespace {

template <auto Release>
struct ReleasedBy {
    void operator()(auto* handle) const { Release(handle); }
};

// Takes the pointer type itself, since a handle such as FT_Library is a typedef that already
// includes the pointer.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, ReleasedBy<Release>>;

struct FontFile {
    std::string path;
    int index = 0;  ///< Of the face, in a collection.
};

UserError Missing(const std::string& family) {
    return UserError(
        Format("The font \"{}\" (bold) is missing: install the package fonts-noto-cjk.", family));
}

/// Lists rather than matches: Fontconfig's best match may be a font with no Chinese in it.
FontFile Locate(const std::string& family) {
    const Owned<FcConfig*, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern*, FcPatternDestroy> wanted(FcPatternBuild(
        nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr));
    const Owned<FcObjectSet*, FcObjectSetDestroy> facts(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet*, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), facts.get()));

    FcChar8* path = nullptr;
    int index = 0;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        throw Missing(family);
    // A font without this property leaves the index at 0, the first face.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    // The path belongs to the font set, so it must be copied into the result before `found` is
    // released on return.
    return {reinterpret_cast<const char*>(path), index};
}

}  // namespace

struct Font::Face {
    Owned<FT_Library, FT_Done_FreeType> library;
    FT_Face handle = nullptr;  ///< The library owns it.
};

Font& Font::Default() {
    return World::Local<Font>();
}

Font::Font(const std::string& family) : face(std::make_unique<Face>()) {
    const FontFile file = Locate(family);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the face is opened, so that the throw below still releases the library.
    face->library.reset(library);
    if (FT_New_Face(library, file.path.c_str(), file.index, &face->handle) != FT_Err_Ok)
        throw Missing(family);
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(face->handle, character) != 0;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled advances come in the font's own units: 500 in a face of 1000 units per em is
        // stored as 0.5.
        FT_Get_Advance(face->handle, FT_Get_Char_Index(face->handle, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face->handle->units_per_EM;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelsPerEm) {
    FT_Set_Pixel_Sizes(face->handle, 0, pixelsPerEm);
    if (FT_Load_Char(face->handle, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    const FT_GlyphSlotRec& slot = *face->handle->glyph;
    GlyphBitmap glyph{static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows),
                      slot.bitmap_left, slot.bitmap_top};
    for (int y = 0; y < glyph.height; ++y) {
        // Rows in FreeType's buffer may be padded, so the step is the pitch but only `width` bytes
        // are taken; DistancesToEdge relies on rows without gaps.
        const std::uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return glyph;
}

}  // namespace Engine
