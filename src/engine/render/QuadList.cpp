/*
 * Gathers coloured quads and draws them in order, with one draw call for each run of equal style
 * and clip. Add appends four corners and either extends the last batch or starts another, so
 * corners and batches must stay in step. Hides and LargestShowing answer from the same lists
 * before anything is drawn. Draw uploads all corners at once, then sets program, texture and
 * scissor for each batch. Clear empties the lists and also forgets the current clip.
 */
#include "engine/render/QuadList.h"

#include "engine/render/gl/Context.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

// The colour leaves premultiplied: red at half alpha becomes (0.5, 0, 0, 0.5). The threshold is
// flat, taken from one corner of each triangle, so the four corners of a quad should agree on it.
constexpr std::string_view VertexShader = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec4 color;
    layout(location = 2) in vec3 uvAndThreshold;
    uniform mat4 clipMatrix;
    out vec4 tint;
    out vec2 uv;
    flat out float threshold;
    void main() {
        gl_Position = clipMatrix * vec4(position, 1.0);
        tint = vec4(color.rgb * color.a, color.a);
        uv = uvAndThreshold.xy;
        threshold = uvAndThreshold.z;
    })";

// A program for each shading, as a software rasteriser pays for both sides of a branch.
struct FlatProgram : Gl::Program {
    FlatProgram()
        : Program(VertexShader, R"(
        in vec4 tint;
        out vec4 result;
        void main() { result = tint; })") {}
};

// The tint is premultiplied, so the result is too if the texture's colours are.
struct TexturedProgram : Gl::Program {
    TexturedProgram()
        : Program(VertexShader, R"(
        in vec4 tint;
        in vec2 uv;
        uniform sampler2D picture;
        out vec4 result;
        void main() { result = tint * texture(picture, uv); })") {}
};

// Divides the field's range by the uv that one pixel covers, which keeps the edge about a pixel
// wide at any scale. With a range of 0.1 and 0.005 uv to a pixel, a full step of red spans 20
// pixels. Red equal to the threshold gives half cover, and 0.025 more gives full cover.
struct DistanceFieldProgram : Gl::Program {
    DistanceFieldProgram()
        : Program(VertexShader, R"(
        in vec4 tint;
        in vec2 uv;
        flat in float threshold;
        uniform sampler2D picture;
        uniform float rangeInUv;
        out vec4 result;
        void main() {
            vec2 across = dFdx(uv), along = dFdy(uv);
            float rangeInPixels = rangeInUv * inversesqrt(0.5 * (dot(across, across) + dot(along, along)));
            float pixelsInside = (texture(picture, uv).r - threshold) * rangeInPixels;
            result = tint * clamp(pixelsInside + 0.5, 0.0, 1.0);
        })") {}
};

// Has a type of its own because Context::Local looks things up by type.
struct CornerBuffer : Gl::Buffer {};

const Gl::Program& ProgramFor(QuadList::Shading shading) {
    switch (shading) {
    case QuadList::Shading::Textured: return Gl::Context::Local<TexturedProgram>();
    case QuadList::Shading::DistanceField: return Gl::Context::Local<DistanceFieldProgram>();
    default: return Gl::Context::Local<FlatProgram>();
    }
}

void Use(const QuadList::Style& style, const std::array<float, 16>& clipMatrix) {
    const Gl::Program& program = ProgramFor(style.shading);
    program.Use();
    // Uniforms belong to a program, so the matrix is set for whichever one is in use.
    program.Set("clipMatrix", clipMatrix);
    // This shading needs a texture. 200 texels of width give a range of 0.1.
    if (style.shading == QuadList::Shading::DistanceField)
        program.Set("rangeInUv", QuadList::DistanceRange / style.texture->Size().x);
    if (style.texture)
        style.texture->Bind();
}

void ClipTo(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto whole = [](float pixels) { return SaturateToInt(std::round(pixels)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(whole(clip->x), whole(clip->y), whole(clip->width), whole(clip->height));
}

/// Whether the quad is solid, and has a corner beyond each corner of `area`, with half a pixel's grace.
bool HidesAll(std::span<const QuadList::Corner> quad, Rect area) {
    // For an area from 0 to 100, a corner counts from 0.5 downward or 99.5 upward.
    const Vec2 min = area.Grown(-0.5f).Min(), max = area.Grown(-0.5f).Max();
    int cornersHidden = 0;
    for (const QuadList::Corner& corner : quad) {
        const auto [x, y, z] = corner.position;
        // Each corner of the area has its own bit, from 1 for low x and low y to 8 for high x and
        // high y. A corner that is not fully opaque sets none, so its quad fails.
        if (corner.color.a == 255 && (x <= min.x || x >= max.x) && (y <= min.y || y >= max.y))
            cornersHidden |= 1 << ((x >= max.x) + 2 * (y >= max.y));
    }
    return cornersHidden == 0b1111;
}

}  // namespace

// Only the last batch is compared: joining an earlier one would change which quad lies on top. A
// batch counts quads, while the corner list holds four entries for each.
void QuadList::Add(const Style& style, const std::array<Corner, 4>& quad) {
    if (batches.empty() || batches.back().style != style || batches.back().clip != clip)
        batches.push_back({style, clip, static_cast<int>(corners.size() / 4)});
    ++batches.back().quadCount;
    corners.insert(corners.end(), quad.begin(), quad.end());
}

void QuadList::Clear() {
    corners.clear();
    batches.clear();
    clip.reset();
}

// Textured and distance field quads may have holes, and clipped ones may be cut short, so neither
// kind counts. Two quads that cover the area only together do not count either.
bool QuadList::Hides(Rect area) const {
    for (const Batch& batch : batches)
        if (batch.style.shading == Shading::Flat && !batch.clip)
            for (int quad = 0; quad < batch.quadCount; ++quad)
                if (HidesAll(CornersOf(batch).subspan(4 * quad, 4), area))
                    return true;
    return false;
}

float QuadList::LargestShowing(const Texture& texture) const {
    float largest = 0;
    for (const Batch& batch : batches) {
        if (batch.style.texture != &texture)
            continue;
        const std::span<const Corner> shown = CornersOf(batch);
        // Corners 0 and 2 are opposite, so this compares diagonals. A square of 100 pixels that
        // shows half the texture each way gives 200. Quads with no extent in uv are passed over,
        // which avoids a division by 0.
        for (std::size_t i = 0; i < shown.size(); i += 4)
            if (const float share = (shown[i + 2].uv - shown[i].uv).Length(); share > 0)
                largest = std::max(largest, Distance(shown[i + 2].position, shown[i].position) / share);
    }
    return largest;
}

void QuadList::Draw(const std::array<float, 16>& clipMatrix) const {
    if (batches.empty())
        return;
    // Must come before the layout, which attaches to the buffer that is bound at that moment.
    Gl::Context::Local<CornerBuffer>().Upload(corners);
    // The third attribute reads three floats from uv onward, so threshold must directly follow uv
    // in Corner.
    Gl::SetVertexLayout(sizeof(Corner), {{3, offsetof(Corner, position)},
                                         {4, offsetof(Corner, color), GL_UNSIGNED_BYTE},
                                         {3, offsetof(Corner, uv)}});
    for (const Batch& batch : batches) {
        Use(batch.style, clipMatrix);
        ClipTo(batch.clip);
        Gl::DrawQuads(batch.firstQuad, batch.quadCount);
    }
    // The scissor test would otherwise go on cutting whatever is drawn or cleared next.
    ClipTo({});
}

}  // namespace Engine
