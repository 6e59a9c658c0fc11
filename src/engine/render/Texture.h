#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

namespace Gl {
class Texture;
}

enum class Wrap { Clamp, Repeat };

/// A picture to draw with; (0, 0) is its bottom left and (1, 1) its top right. It costs the graphics driver
/// nothing until it is first drawn.
class Texture {
public:
    static std::shared_ptr<Texture> From(Image image, Wrap wrap = Wrap::Repeat);

    /// `load` gives the pixels when they are needed. Once drawn, only the driver keeps them.
    Texture(std::function<Image()> load, Wrap wrap);
    virtual ~Texture();

    /// Pixels.
    virtual Vec2 Size() const;
    virtual Image ReadPixels() const;

    /// For painters: binds it to texture unit 0. Shaders read it with premultiplied alpha.
    virtual void Bind() const;
    /// Whether it has been bound before, which is the one time that is slow.
    bool IsUploaded() const { return uploaded != nullptr; }

private:
    const Image& Loaded() const;

    std::function<Image()> load;
    mutable std::optional<Image> image;
    mutable std::optional<Vec2> size;
    Wrap wrap;
    mutable std::unique_ptr<Gl::Texture> uploaded;
};

/// The picture made from content/sprites/`name`.svg, shared within the world. Throws `UserError` when there
/// is none.
std::shared_ptr<Texture> Sprite(std::string_view name);

/// White, and fading from the middle to nothing at the rim: for blob shadows, glows and puffs.
std::shared_ptr<Texture> SoftDisc();

}  // namespace Engine
