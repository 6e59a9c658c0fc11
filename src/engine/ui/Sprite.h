#pragma once

#include <memory>
#include <string>

namespace Engine {

class Texture;

/// The picture that the build made of content/sprites/`name`.svg, loaded once for the world. Throws
/// `UserError` when there is none.
std::shared_ptr<Texture> Sprite(const std::string& name);

}  // namespace Engine
