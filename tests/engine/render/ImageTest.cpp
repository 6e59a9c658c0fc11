/*
 * Checks that images survive a trip through PNG, that unreadable or unwritable files raise
 * UserError, and that painting blends edges without darkening them.
 */
#include "engine/render/Image.h"

#include "engine/core/UserError.h"
#include "engine/host/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Engine {
namespace {

TEST(Image, SurvivesBeingSavedAndLoaded) {
    const TemporaryFolder folder;
    const Image image = Image::Paint(5, 3, [](Vec2 uv) { return Color{uv.x, uv.y, 1, 0.5f}; });

    image.SavePng(folder.path / "image.png");

    EXPECT_TRUE(Image::LoadPng(folder.path / "image.png") == image);
}

TEST(Image, BadFilesAreRefused) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "text.png") << "not a picture";
    Image(64, 64, Color::White).SavePng(folder.path / "cut.png");
    // Keeps the signature and header, 33 bytes in a PNG, so the file looks genuine until its
    // pixels are read.
    std::filesystem::resize_file(folder.path / "cut.png", 70);

    for (const char* name : {"missing.png", "text.png", "cut.png"})
        EXPECT_THROW(Image::LoadPng(folder.path / name), UserError) << name;
    EXPECT_THROW(Image(1, 1).SavePng(folder.path / "no" / "folder.png"), UserError);
}

TEST(Image, AnEdgeAgainstNothingKeepsItsColour) {
    const Image image = Image::Paint(1, 1, [](Vec2 uv) {
        return uv.x < 0.5f ? Color{1, 0, 0} : Color::Clear;
    });

    // Half the samples are red, so alpha is half of 255, rounded to 128. Weighted by alpha, the
    // clear half adds no black and red stays 255. A plain average would halve it.
    EXPECT_EQ(image.At(0, 0), (Pixel{255, 0, 0, 128}));
}

}  // namespace
}  // namespace Engine
