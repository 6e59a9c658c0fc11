// Thin owners of OpenGL ES objects, for the engine's painters. Only their .cpp files include this.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <GLES3/gl3.h>

#include <array>
#include <span>
#include <string_view>

namespace Engine::Gl {

/// One new name from a function such as glGenBuffers.
GLuint Generate(decltype(glGenBuffers) generate);

/// The name of one object. An object may outlive its context, which takes the name with it.
class Name {
public:
    using Delete = void (*)(GLuint);

    Name(GLuint name, Delete remove);
    ~Name();
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name;
    Delete remove;
    int context;
};

class Program {
public:
    /// The sources leave out the version and precision lines. Throws when they do not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(name); }

    /// Uniforms of the program in use. One that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const std::array<float, 16>& matrix) const;

private:
    Name name;
};

class Buffer {
public:
    /// GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER.
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER);

    void Bind() const { glBindBuffer(target, name); }

    /// Binds it and replaces what it holds.
    template <class Items>
    void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) {
        Bind();
        glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
    }

private:
    GLenum target;
    Name name;
};

/// One input of a vertex shader: `count` floats, or bytes read as 0 to 1, at `offset` in a vertex.
struct Attribute {
    int count;
    std::size_t offset;
    GLenum type = GL_FLOAT;
};

/// Feeds locations 0, 1 and on from the bound array buffer, and switches all the others off.
void SetVertexLayout(std::size_t stride, std::initializer_list<Attribute> attributes);
/// Feeds further locations, once an instance, from the bound array buffer.
void SetInstanceLayout(int firstLocation, std::size_t stride, std::initializer_list<Attribute> attributes);

class Texture {
public:
    enum class Format { Rgba, Red };

    /// Smoothly filtered and clamped, and left bound. `pixels` are rows from v = 0 on; null leaves it unset.
    Texture(int width, int height, Format format, const void* pixels);

    void Bind(int unit = 0) const;
    /// These bind it to unit 0.
    void Update(int x, int y, int width, int height, const void* pixels);
    /// Gives it the copy that is halved `level` times. It must be given them all, down to one pixel.
    void SetMipmap(int level, int width, int height, const void* pixels);
    void SetRepeating();

    GLuint Id() const { return name; }

private:
    void Store(int level, int width, int height, const void* pixels);

    Format format;
    Name name;
};

/// All drawing goes through these, which count it.
void DrawTriangles(int firstVertex, int vertexCount);
/// From the bound buffer of 32-bit indices.
void DrawIndexed(int indexCount, int instanceCount = 1);
/// Four vertices to a quad, in order round it.
void DrawQuads(int firstQuad, int quadCount);

}  // namespace Engine::Gl
