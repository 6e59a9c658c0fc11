/*
 * Keeps the world's running drawables in one list. Each stores its own index as place, so Unlist
 * can drop it at once by moving the last entry into the gap.
 */
#include "engine/render/Drawable.h"

#include "engine/core/World.h"

namespace Engine {
namespace {

std::vector<Drawable*>& Running() {
    struct List : std::vector<Drawable*> {};
    return World::Local<List>();
}

}  // namespace

Drawable::~Drawable() {
    Unlist();
}

std::span<Drawable* const> Drawable::All() {
    return Running();
}

void Drawable::OnEnable() {
    place = static_cast<int>(Running().size());
    Running().push_back(this);
}

void Drawable::OnDisable() {
    Unlist();
}

void Drawable::Unlist() {
    if (place < 0)
        return;
    // A second call, from the destructor after OnDisable, has already returned.
    std::vector<Drawable*>& running = Running();
    running[place] = running.back();
    running[place]->place = place;
    running.pop_back();
    place = -1;
}

}  // namespace Engine
