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
    for (Pixel& pixel : image.Pixels())
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    return image;
}

}  // namespace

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
        const Image pixels = Premultiplied(Loaded());
        uploaded = std::make_unique<Gl::Texture>(pixels.Width(), pixels.Height(), Gl::Texture::Format::Rgba,
                                                 pixels.Pixels().data());
        if (std::max(pixels.Width(), pixels.Height()) > LargestWithoutMipmaps)
            uploaded->MakeMipmaps();
        if (wrap == Wrap::Repeat)
            uploaded->SetRepeating();
        image.reset();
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
        const std::filesystem::path file = Folders::Program() / "sprites" / Format("{}.png", name);
        if (!std::filesystem::exists(file))
            throw UserError(Format("The sprite {} is missing: add content/sprites/{}.svg and build again",
                                   file.string(), name));
        return std::make_shared<Texture>([file] { return Image::LoadPng(file); }, Wrap::Clamp);
    });
}

std::shared_ptr<Texture> SoftDisc() {
    return Cached([] {
        const auto fade = [](Vec2 uv) {
            return Color::White.WithAlpha(SmoothStep(0.49f, 0.12f, (uv - Vec2{0.5f, 0.5f}).Length()));
        };
        return Texture::From(Image::Paint(64, 64, fade), Wrap::Clamp);
    });
}

}  // namespace Engine
