#pragma once

#include "engine/render/MeshBuilder.h"

/// Balls of radius 1 with an expression, looking along -z.
namespace Cascade::Faces {

Engine::MeshBuilder Laughing();
Engine::MeshBuilder StarStruck();
Engine::MeshBuilder Cool();

Engine::MeshBuilder Crying();
Engine::MeshBuilder KnockedOut();
Engine::MeshBuilder Dizzy();

/// Pale and quiet, to show a costume off.
Engine::MeshBuilder Mannequin();
/// Dark, with a question mark for a face.
Engine::MeshBuilder Mystery();

}  // namespace Cascade::Faces
