#pragma once

#include "engine/render/Image.h"

#include <array>
#include <memory>

namespace Engine {

namespace Gl {
class Buffer;
}

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color{255, 255, 255, 255};
};

/// Triangles that never change. Seen from its front, a triangle's corners go clockwise.
class Mesh {
public:
    /// The two triangles of four corners that go clockwise.
    static constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

    Mesh(std::vector<Vertex> corners, std::vector<std::uint32_t> triangles);
    ~Mesh();

    const std::vector<Vertex> vertices;
    const std::vector<std::uint32_t> indices;  ///< Three to a triangle.
    const Bounds bounds;

    /// For painters: binds its vertex and index buffers.
    void Bind() const;

private:
    mutable std::unique_ptr<Gl::Buffer> vertexBuffer, indexBuffer;
};

}  // namespace Engine
