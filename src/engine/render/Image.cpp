/*
 * Makes pictures from functions, reads and writes them as PNG files and pastes one into another.
 * Paint samples a function around each pixel and spreads the rows over threads, and PaintSphere
 * only turns its coordinates into directions before it calls Paint. Memory holds the bottom row
 * first while PNG files start at the top, so loading and saving both pass a negative stride.
 */
#include "engine/render/Image.h"

#include "engine/core/Format.h"
#include "engine/core/UserError.h"

#include <png.h>

#include <atomic>
#include <future>
#include <thread>

namespace Engine {
namespace {

/// Weighs each by its alpha, so that a clear sample does not darken its neighbours.
Color Average(std::span<const Color> samples) {
    Color sum = Color::Clear;
    for (const Color c : samples)
        sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
    // Two opaque red samples and two clear ones sum to red 2 and alpha 2, which gives full red at
    // alpha 0.5. Four clear ones would divide by zero, hence the test.
    return sum.a > 0 ? sum.Shaded(1 / sum.a).WithAlpha(sum.a / samples.size()) : Color::Clear;
}

/// Does every row once, on several cores: one alone would take a few frames over a ball's pattern.
void ShareRows(int rowCount, const std::function<void(int row)>& doRow) {
    constexpr int RowsWorthAThread = 20;
    std::atomic<int> next = 0;
    const auto work = [&] {
        // Threads take the next row from a shared counter, so no row is done twice and slow rows
        // do not hold up one fixed share.
        for (int row; (row = next++) < rowCount;)
            doRow(row);
    };
    // 100 rows allow up to 5 threads, the calling one included. Below 40 rows, or when the core
    // count is unknown and reported as 0, the caller works alone.
    const int threads = std::min<int>(rowCount / RowsWorthAThread, std::thread::hardware_concurrency());
    std::vector<std::future<void>> others;
    for (int i = 1; i < threads; ++i)
        others.push_back(std::async(work));
    work();
    // Waits for rows still being painted, and passes on an exception thrown in another thread.
    for (std::future<void>& other : others)
        other.get();
}

/// A PNG's rows run from the top, which a negative stride turns over.
png_int_32 BottomUpStride(const png_image& png) {
    return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Pixel::From(fill)) {}

Image Image::Paint(int width, int height, const std::function<Color(Vec2)>& paint) {
    Image image(width, height);
    ShareRows(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const auto at = [&](float dx, float dy) { return paint(Vec2{x + dx, y + dy} / image.Size()); };
            // A turned grid gives four levels of cover to edges that are nearly level or upright.
            const Color samples[]{at(0.375f, 0.125f), at(0.875f, 0.375f), at(0.625f, 0.875f),
                                  at(0.125f, 0.625f)};
            image.At(x, y) = Pixel::From(Average(samples));
        }
    });
    return image;
}

Image Image::PaintSphere(int height, const std::function<Color(Vec3)>& paint) {
    return Paint(2 * height, height, [&](Vec2 uv) {
        // The left edge looks along +x, a quarter of the width further along +z. The bottom row is
        // near -y.
        const float longitude = 2 * Pi * uv.x, latitude = Pi * (uv.y - 0.5f);
        const float ring = std::cos(latitude);
        return paint({ring * std::cos(longitude), std::sin(latitude), ring * std::sin(longitude)});
    });
}

Image Image::LoadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        // Set after the header is read, which fills in the file's own format. The rest of the read
        // then converts to four bytes a pixel, as Pixel has.
        png.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), BottomUpStride(png), nullptr))
            return image;
    }
    throw UserError(Format("Cannot read the picture {}: {}", file.string(), png.message));
}

void Image::SavePng(const std::filesystem::path& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), BottomUpStride(png), nullptr))
        throw UserError(Format("Cannot write the picture {}: {}", file.string(), png.message));
}

void Image::Paste(const Image& other, int x, int y) {
    // At does not check its range, so the loops are clipped beforehand. With x = -3 they start at
    // column 0, which takes column 3 of the other.
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column)
            At(column, row) = other.At(column - x, row - y);
}

}  // namespace Engine
