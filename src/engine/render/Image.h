#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace Engine {

/// Display (sRGB) components with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Pixel From(Color c) {
        constexpr auto byte = [](float value) {
            return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Pixel&) const = default;
};

/// A picture in memory. As on the screen, (0, 0) is its bottom left.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear);

    /// `paint` gives the colour at a point of the unit square. It is asked four times a pixel, so hard edges
    /// come out smooth, and from several threads at once.
    static Image Paint(int width, int height, const std::function<Color(Vec2 uv)>& paint);
    /// A skin for a sphere, twice as wide as `height`. `paint` gives the colour in a direction from the
    /// centre.
    static Image PaintSphere(int height, const std::function<Color(Vec3 direction)>& paint);

    /// Both throw `UserError` for a file that cannot be read or written.
    static Image LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Row by row, from the bottom.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Replaces the pixels under `other`, put with its bottom left at (x, y). What sticks out is cut off.
    void Paste(const Image& other, int x = 0, int y = 0);

    bool operator==(const Image&) const = default;

private:
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
