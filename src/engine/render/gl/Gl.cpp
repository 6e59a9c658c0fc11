/*
 * Owns OpenGL objects, describes vertex data to shaders, and counts what is drawn. Buffers and
 * textures get their names through `Generate`, which makes sure of a context first. Data goes from
 * a bound `Buffer` through the layout functions to one of the three draw functions, which add to
 * the context's stats. Bindings are state of the context and not of these classes, so binding,
 * layout and drawing must follow in that order.
 */
#include "engine/render/gl/Gl.h"

#include "engine/core/Format.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Context.h"

namespace Engine::Gl {
namespace {

// Must lie above the highest location fed, or an array past it would stay on for later draws.
// Scene meshes use 0 to 3 and their copies 4 to 8.
constexpr int LocationCount = 10;

// Serves shaders and programs alike, as both log functions have one signature. A log is cut at
// 2047 characters, and the zeroed array ends the text.
std::string InfoLog(GLuint name, decltype(glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // The version must be the first line of a shader, so it is put in front here, before anything
    // the caller adds.
    const std::string text = Format("#version 300 es\nprecision highp float;\n{}", source);
    const char* start = text.c_str();
    // Deleting a shader that is attached only marks it, and it lives on with the program. So the
    // name may go at the end of this function, or when it throws.
    const Name shader(glCreateShader(stage), glDeleteShader);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::logic_error("A shader does not compile: " + InfoLog(shader, glGetShaderInfoLog));
    glAttachShader(program, shader);
}

void Feed(GLuint location, std::size_t stride, std::initializer_list<Attribute> attributes, GLuint divisor) {
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a byte of 255 reads as 1. The pointer is
        // really an offset in the array buffer bound at this moment.
        glVertexAttribPointer(location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
        // A divisor of 0 moves on with each vertex, and 1 with each instance.
        glVertexAttribDivisor(location++, divisor);
    }
}

GLenum PixelFormat(Texture::Format format) {
    return format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

void Count(int triangles) {
    DrawStats& stats = Context::Current().stats;
    ++stats.drawCalls;
    stats.triangles += triangles;
}

/// The indices of as many quads as have ever been drawn at once.
class QuadIndices {
public:
    void Bind(int quadCount) {
        if (quadCount > capacity) {
            // Room for twice as many saves uploads as counts creep up: a first call for 10 quads
            // stores 20, and one for 15 then only binds.
            capacity = 2 * quadCount;
            std::vector<std::uint32_t> indices;
            for (int quad = 0; quad < capacity; ++quad)
                for (const std::uint32_t corner : Mesh::QuadIndices)
                    indices.push_back(4 * quad + corner);
            buffer.Upload(indices, GL_STATIC_DRAW);
        }
        buffer.Bind();
    }

private:
    Buffer buffer{GL_ELEMENT_ARRAY_BUFFER};
    int capacity = 0;
};

}  // namespace

// Asking for the context makes one if need be; without it, there would be nothing to generate a
// name in.
GLuint Generate(decltype(glGenBuffers) generate) {
    Context::Current();
    GLuint name = 0;
    generate(1, &name);
    return name;
}

Name::Name(GLuint name, Delete remove) : name(name), remove(remove), context(Context::CurrentId()) {}

Name::~Name() {
    // Contexts number their objects independently, so after a change this name could belong to an
    // object of the new one, which must not be deleted.
    if (context == Context::CurrentId())
        remove(name);
}

// Needs a current context already, since it does not go through `Generate`. If a step throws,
// `name` is complete and deletes the program.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : name(glCreateProgram(), glDeleteProgram) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint isLinked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::logic_error("A shader does not link: " + InfoLog(name, glGetProgramInfoLog));
}

// A uniform that is missing, or dropped by the driver as unused, has the location -1, which
// glUniform skips without an error.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(name, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(name, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Color value) const {
    glUniform4f(glGetUniformLocation(name, uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* uniform, const std::array<float, 16>& matrix) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, matrix.data());
}

// The lambda captures nothing, so it turns into the plain function pointer that `Name` keeps.
Buffer::Buffer(GLenum target)
    : target(target), name(Generate(glGenBuffers), [](GLuint buffer) { glDeleteBuffers(1, &buffer); }) {}

void SetVertexLayout(std::size_t stride, std::initializer_list<Attribute> attributes) {
    Feed(0, stride, attributes, 0);
    // Arrays left on by an earlier draw would still be read, perhaps past the end of their buffer.
    // This also switches off instance locations, so `SetInstanceLayout` has to come afterwards.
    for (auto location = static_cast<GLuint>(attributes.size()); location < LocationCount; ++location)
        glDisableVertexAttribArray(location);
}

void SetInstanceLayout(int firstLocation, std::size_t stride, std::initializer_list<Attribute> attributes) {
    Feed(firstLocation, stride, attributes, 1);
}

Texture::Texture(int width, int height, Format format, const void* pixels)
    : format(format), name(Generate(glGenTextures), [](GLuint texture) { glDeleteTextures(1, &texture); }) {
    Bind();
    Store(0, width, height, pixels);
    // The default filter expects mipmaps, and a texture without them would be incomplete.
    // `SetMipmap` changes this once there are some.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Leaves `unit` active, so texture calls that follow act on this texture.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormat(format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetMipmap(int level, int width, int height, const void* pixels) {
    Bind();
    Store(level, width, height, pixels);
    // Blending two levels doubles the cost of every read in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    Context::Current().isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
}

void Texture::Store(int level, int width, int height, const void* pixels) {
    // One-byte pixels in rows of odd width rely on the unpack alignment that `Context` sets.
    glTexImage2D(GL_TEXTURE_2D, level, format == Format::Rgba ? GL_RGBA8 : GL_R8, width, height, 0,
                 PixelFormat(format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetRepeating() {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void DrawTriangles(int firstVertex, int vertexCount) {
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    Count(vertexCount / 3);
}

void DrawIndexed(int indexCount, int instanceCount) {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
    // Copies count in full: 36 indices drawn 10 times are 120 triangles, in one call.
    Count(indexCount / 3 * instanceCount);
}

void DrawQuads(int firstQuad, int quadCount) {
    // The indices must reach the last quad, not just cover the number drawn: two quads from the
    // third on need room for `firstQuad` 2 + 2 = 4.
    Context::Local<QuadIndices>().Bind(firstQuad + quadCount);
    // The offset is in bytes, and is right only while `Mesh::QuadIndices` holds six indices as
    // wide as the buffer's.
    glDrawElements(GL_TRIANGLES, 6 * quadCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstQuad * sizeof Mesh::QuadIndices));
    Count(2 * quadCount);
}

}  // namespace Engine::Gl
