/*
 * Turns pictures into driver textures as late as it can. `Loaded` runs the loader and notes the
 * size; `Bind` takes those pixels, weighs them by alpha, uploads them with any smaller copies and
 * lets the picture in memory go. The size outlives the pixels, so `Size` stays cheap afterwards,
 * while `ReadPixels` has to run the loader again.
 */
#include "engine/render/Texture.h"

#include "engine/core/Format.h"
#include "engine/core/UserError.h"
#include "engine/host/Folders.h"
#include "engine/render/Cached.h"
#include "engine/render/gl/Gl.h"

#include <utility>

namespace Engine {
namespace {

/// Pixels. A blur as small as a blob shadow's cannot shimmer, and reads faster with no smaller copies.
constexpr int LargestWithoutMipmaps = 32;

/// Filtering mixes neighbours, which only comes out right once colours are weighed by their alpha.
Image Premultiplied(Image image) {
    // Adding 127 rounds to the nearest: a channel of 200 at an alpha of 128 gives (25600 + 127) /
    // 255 = 100.
    for (Pixel& pixel : image.Pixels())
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    return image;
}

// Leaves out `right` and `top` themselves. The block must hold at least one pixel, as the sums are
// divided by their number.
Pixel MeanOver(const Image& image, int left, int right, int bottom, int top) {
    const int count = (right - left) * (top - bottom);
    int r = 0, g = 0, b = 0, a = 0;
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x) {
            const Pixel pixel = image.At(x, y);
            r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
        }
    // Half the count is added to round to the nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3.
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    return {mean(r), mean(g), mean(b), mean(a)};
}

Image Halved(const Image& image) {
    Image half(std::max(image.Width() / 2, 1), std::max(image.Height() / 2, 1));
    // Blocks follow the true ratio, so that an odd side loses no pixels: a width of 5 is halved to
    // 2, from columns 0 to 1 and 2 to 4.
    const auto column = [&](int x) { return x * image.Width() / half.Width(); };
    const auto row = [&](int y) { return y * image.Height() / half.Height(); };
    for (int y = 0; y < half.Height(); ++y)
        for (int x = 0; x < half.Width(); ++x)
            half.At(x, y) = MeanOver(image, column(x), column(x + 1), row(y), row(y + 1));
    return half;
}

/// A software driver would first compile a shader for this, and stall the game for several frames.
void AddMipmaps(Gl::Texture& texture, Image image) {
    // A 64 by 16 picture gets levels 1 to 6. Stopping before 1 by 1 would leave the texture
    // incomplete, and OpenGL would not sample it properly.
    for (int level = 1; image.Width() > 1 || image.Height() > 1; ++level) {
        image = Halved(image);
        texture.SetMipmap(level, image.Width(), image.Height(), image.Pixels().data());
    }
}

}  // namespace

// The loader keeps the picture and returns copies, so the pixels can be had again after an upload.
std::shared_ptr<Texture> Texture::From(Image image, Wrap wrap) {
    return std::make_shared<Texture>([image = std::move(image)] { return image; }, wrap);
}

Texture::Texture(std::function<Image()> load, Wrap wrap) : load(std::move(load)), wrap(wrap) {}

Texture::~Texture() = default;

Vec2 Texture::Size() const {
    if (!size)
        Loaded();
    return *size;
}

Image Texture::ReadPixels() const {
    return Loaded();
}

void Texture::Bind() const {
    if (!uploaded) {
        Loaded();
        // `Loaded` has just filled `image`, and the exchange empties it again. Mipmaps are made
        // from these weighed pixels, so clear ones add no colour to the mean.
        Image pixels = Premultiplied(*std::exchange(image, std::nullopt));
        uploaded = std::make_unique<Gl::Texture>(pixels.Width(), pixels.Height(), Gl::Texture::Format::Rgba,
                                                 pixels.Pixels().data());
        if (std::max(pixels.Width(), pixels.Height()) > LargestWithoutMipmaps)
            AddMipmaps(*uploaded, std::move(pixels));
        if (wrap == Wrap::Repeat)
            uploaded->SetRepeating();
    }
    uploaded->Bind();
}

const Image& Texture::Loaded() const {
    if (!image)
        size = image.emplace(load()).Size();
    return *image;
}

std::shared_ptr<Texture> Sprite(std::string_view name) {
    return Cached(std::string(name), [name] {
        // A missing file is reported when the texture is made, not when it is first drawn; the PNG
        // itself is read only when needed.
        const std::filesystem::path file = Folders::Program() / "sprites" / Format("{}.png", name);
        if (!std::filesystem::exists(file))
            throw UserError(Format("The sprite {} is missing: add content/sprites/{}.svg and build again",
                                   file.string(), name));
        return std::make_shared<Texture>([file] { return Image::LoadPng(file); }, Wrap::Clamp);
    });
}

std::shared_ptr<Texture> SoftDisc() {
    return Cached([] {
        // The fade ends 0.49 from the middle, just short of the border at 0.5, so that clamping
        // has only clear pixels to repeat along the sides.
        const auto fade = [](Vec2 uv) {
            return Color::White.WithAlpha(SmoothStep(0.49f, 0.12f, (uv - Vec2{0.5f, 0.5f}).Length()));
        };
        return Texture::From(Image::Paint(64, 64, fade), Wrap::Clamp);
    });
}

}  // namespace Engine
