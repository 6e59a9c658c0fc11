/*
 * Stores a mesh's data with its bounds and uploads it at the first Bind, so a mesh can be made
 * before there is anything to draw with.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

Bounds BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty())
        return {};
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds.Include(vertex.position);
    return bounds;
}

}  // namespace

// The bounds read the member, since corners has been moved from; this relies on vertices being
// declared before bounds.
Mesh::Mesh(std::vector<Vertex> corners, std::vector<std::uint32_t> triangles)
    : vertices(std::move(corners)), indices(std::move(triangles)), bounds(BoundsOf(vertices)) {}

Mesh::~Mesh() = default;

void Mesh::Bind() const {
    if (!vertexBuffer) {
        vertexBuffer = std::make_unique<Gl::Buffer>(GL_ARRAY_BUFFER);
        vertexBuffer->Upload(vertices, GL_STATIC_DRAW);
        indexBuffer = std::make_unique<Gl::Buffer>(GL_ELEMENT_ARRAY_BUFFER);
        indexBuffer->Upload(indices, GL_STATIC_DRAW);
    }
    vertexBuffer->Bind();
    indexBuffer->Bind();
}

}  // namespace Engine
