/*
 * Gives access to some of a material's members by name. ColorNamed turns a name into a pointer to
 * member that GetColor and SetColor share, so both accept the same names and throw for others.
 */
#include "engine/render/Material.h"

#include "engine/core/Format.h"
#include "engine/render/Cached.h"

namespace Engine {
namespace {

Color Material::*ColorNamed(std::string_view name) {
    if (name == "_BaseColor")
        return &Material::color;
    if (name == "_Color1")
        return &Material::skyTop;
    if (name == "_Color2")
        return &Material::skyBottom;
    throw std::invalid_argument(Format("A material has no colour \"{}\"", name));
}

}  // namespace

std::shared_ptr<Material> Material::Plastic() {
    return Cached([] { return Make({}); });
}

Color Material::GetColor(std::string_view name) const {
    return this->*ColorNamed(name);
}

void Material::SetColor(std::string_view name, Color value) {
    this->*ColorNamed(name) = value;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    // Checked before the assignment, so a wrong name leaves the texture as it was.
    if (name != "_Texture")
        throw std::invalid_argument(Format("A material has no texture \"{}\"", name));
    texture = std::move(value);
}

}  // namespace Engine
