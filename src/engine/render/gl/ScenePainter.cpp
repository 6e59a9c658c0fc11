/*
 * Draws a queue for one view: solid batches, the backdrop, see-through batches, and last the
 * queue's own painters. A batch sets its blending, depth and culling, picks a shader variant, and
 * fills buffers that the next batch uses again. Shaders are built on first use and kept, and a
 * pass number tells which of them have been given the current view. So `view` and `pass` must be
 * set before anything is drawn.
 */
#include "engine/render/gl/ScenePainter.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Shaders.h"

namespace Engine::Gl {
namespace {

using MeshCopy = DrawQueue::MeshCopy;
using Sphere = DrawQueue::Sphere;

/// The sun stands high, to the left of and a little behind a camera that looks along z.
constexpr Vec3 ToLight{-0.47f, 0.86f, -0.2f};
constexpr Color DefaultSkyTop = Color::Hex(0x5FB8FF), DefaultSkyBottom = Color::Hex(0xD5F1FF);
// Stands for no haze, with both distances far beyond the default ones.
constexpr Vec2 NoHaze{1e6f, 2e6f};

// Spheres are solid whatever their material's blend, as their outlines are shaped by sample
// coverage and not by blending.
bool IsSolid(const DrawQueue::Batch& batch) {
    return !batch.spheres.empty() || batch.material->blend == Blend::Opaque;
}

/// Solids go first and from near to far, so that what they hide is never shaded. Spheres lead them, as they
/// lie on top of most other things.
auto SortKey(const DrawQueue::Batch* batch) {
    // Tuples compare from the left: solid spheres are (0, 0, distance), solid meshes (0, 1,
    // distance) and the rest (1, order, -distance). Within one order, see-through batches thus go
    // from far to near, and blend over what lies behind them.
    return IsSolid(*batch) ? std::tuple(0, batch->spheres.empty() ? 1 : 0, batch->distance)
                           : std::tuple(1, batch->material->order, -batch->distance);
}

void Switch(GLenum feature, bool isOn) {
    (isOn ? glEnable : glDisable)(feature);
}

Vec2 ScrolledBy(const Material& material) {
    // A repeating texture looks the same after a whole turn, so only the fraction is kept, taken
    // in double before precision is lost. A speed of 0.5 after 7 seconds gives 3.5, and so 0.5.
    const auto wrapped = [](double speed) {
        return static_cast<float>(std::fmod(speed * Time::Elapsed(), 1));
    };
    return {wrapped(material.scroll.x), wrapped(material.scroll.y)};
}

}  // namespace

// The switches come before the common code so that it can use them too. A `Program` cannot be
// copied or moved, so the lambda's result is built right in the member.
ScenePainter::Shader::Shader(Variant variant)
    : program([variant] {
          const std::string head =
              Format("#define SOLID {:d}\n#define TEXTURED {:d}\n#define GLOSSY {:d}\n{}", variant.isSolid,
                     variant.isTextured, variant.isGlossy, Shaders::Common);
          const auto link = [&](std::string_view vertex, std::string_view fragment) {
              return Program(head + std::string(vertex), head + std::string(fragment));
          };
          return variant.shape == Shape::Sky    ? link(Shaders::ScreenVertex, Shaders::SkyFragment)
                 : variant.shape == Shape::Mesh ? link(Shaders::MeshVertex, Shaders::MeshFragment)
                                                : link(Shaders::SphereVertex, Shaders::SphereFragment);
      }()) {}

void ScenePainter::Paint(DrawQueue& queue, Backdrop backdrop) {
    view = queue.view;
    // A new number makes each shader take the view afresh when it is first used in this pass.
    ++pass;
    sorted.clear();
    for (Batch& batch : queue.Batches())
        sorted.push_back(&batch);
    // Only pointers move, and batches with equal keys stay in the queue's order.
    std::ranges::stable_sort(sorted, {}, SortKey);

    // Switches off the scissor test too, which would confine the clearing below.
    SetOverlayState();
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the depth mask, which `SetOverlayState` has just closed, so it must be opened
    // first.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    // Colours need clearing only for a clear backdrop, as the sky covers what the solids leave.
    glClear(GL_DEPTH_BUFFER_BIT | (backdrop == Backdrop::Clear ? GL_COLOR_BUFFER_BIT : 0));

    auto next = sorted.begin();
    // Sorting has put the solids first, so this stops at the first see-through batch, and the
    // later loop goes on from there.
    for (; next != sorted.end() && IsSolid(**next); ++next)
        PaintBatch(**next);
    PaintBackdrop(backdrop);
    for (; next != sorted.end(); ++next)
        PaintBatch(**next);

    for (const DrawQueue::Painter& paint : queue.Painters()) {
        // Set again for each painter, as the one before may have changed it. Depth is tested but
        // not written, so the scene's solids can hide what is painted.
        SetOverlayState();
        glEnable(GL_DEPTH_TEST);
        paint(view);
    }
}

// Whether the batches can be drawn without the slow first steps of building a shader or uploading
// a texture. The sky's shader and the queue's painters are not considered.
bool ScenePainter::IsReadyFor(DrawQueue& queue) const {
    return std::ranges::all_of(queue.Batches(), [this](const Batch& batch) {
        const Engine::Texture* texture = batch.material->texture.get();
        return shaders.contains(VariantFor(batch)) && (!texture || texture->IsUploaded());
    });
}

ScenePainter::Variant ScenePainter::VariantFor(const Batch& batch) {
    const Material& material = *batch.material;
    const bool isMesh = batch.spheres.empty();
    // Solidity and gloss are noted for meshes alone, so sphere materials that differ only in these
    // share a shader.
    return {.shape = isMesh ? Shape::Mesh : Shape::Sphere,
            .isSolid = isMesh && material.blend == Blend::Opaque,
            .isTextured = material.texture != nullptr,
            .isGlossy = isMesh && material.isLit && material.gloss > 0};
}

/// The sky fills what the solids have left. A clear backdrop needs nothing there, but needs the solids' alpha
/// put right: the spheres have used theirs to shape their outlines.
void ScenePainter::PaintBackdrop(Backdrop backdrop) {
    const bool isSky = backdrop == Backdrop::Sky;
    SetOverlayState();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // For the sky, pixels pass where the depth is still as cleared. The reverse test passes only
    // over solids, and there the colour mask lets through nothing but alpha.
    glDepthFunc(isSky ? GL_LEQUAL : GL_GREATER);
    glColorMask(isSky, isSky, isSky, GL_TRUE);
    Use({Shape::Sky});
    // No arrays are fed, so the vertex shader has only the vertex number to place its three
    // corners by.
    SetVertexLayout(0, {});
    DrawTriangles(0, 3);
    // `PaintBatch` sets neither of these, so they must be put back for the batches that follow.
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ScenePainter::PaintBatch(Batch& batch) {
    // Solids write depth and do not blend. See-through batches do the opposite, so they never hide
    // one another by depth.
    Switch(GL_BLEND, !IsSolid(batch));
    Switch(GL_DEPTH_TEST, !batch.material->showsThrough);
    Switch(GL_CULL_FACE, !batch.material->isTwoSided);
    // Mirroring reverses the order of a triangle's corners. Without this, culling would take away
    // the visible side.
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    glDepthMask(IsSolid(batch));
    if (batch.spheres.empty())
        PaintMeshes(batch);
    else
        PaintSpheres(batch);
}

void ScenePainter::PaintMeshes(const Batch& batch) {
    const Material& material = *batch.material;
    const Program& program = Use(batch);
    program.Set("tiling", material.tiling);
    program.Set("shift", ScrolledBy(material));
    // Blending keeps 1 - alpha of what lies behind, so colour written with an alpha of 0 is simply
    // added. That lets additive materials do without a blend function of their own.
    program.Set("cover", material.blend == Blend::Additive ? 0.0f : 1.0f);
    program.Set("handedness", batch.isMirrored ? -1.0f : 1.0f);
    program.Set("twoSided", material.isTwoSided ? 1.0f : 0.0f);

    if (batch.mesh)
        batch.mesh->Bind();
    else
        vertices.Upload(batch.quads);
    // Attributes take the buffer bound at the time of the call, so this must stand between binding
    // the vertices and uploading the copies.
    SetVertexLayout(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                     {3, offsetof(Vertex, normal)},
                                     {2, offsetof(Vertex, uv)},
                                     {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}});
    // Loose quads use the mesh shader too, which expects a copy, so they get a single white one
    // with the default placement.
    static constexpr MeshCopy InPlace[]{{{}, Pixel::From(Color::White)}};
    copies.Upload(batch.mesh ? std::span<const MeshCopy>(batch.copies) : InPlace);
    // Offsets in `Affine` hold for a `MeshCopy` only while the placement is its first member.
    SetInstanceLayout(4, sizeof(MeshCopy),
                      {{3, offsetof(Affine, x)},
                       {3, offsetof(Affine, y)},
                       {3, offsetof(Affine, z)},
                       {3, offsetof(Affine, origin)},
                       {4, offsetof(MeshCopy, tint), GL_UNSIGNED_BYTE}});
    if (batch.mesh)
        DrawIndexed(static_cast<int>(batch.mesh->indices.size()), static_cast<int>(batch.copies.size()));
    else
        DrawQuads(0, static_cast<int>(batch.quads.size() / 4));
}

void ScenePainter::PaintSpheres(Batch& batch) {
    const Program& program = Use(batch);
    const std::array<float, 16> projection = view.Projection();
    program.Set("eyeUp", view.eye.y);
    program.Set("eyeForward", view.eye.z);
    program.Set("perspective", view.isOrthographic ? 0.0f : 1.0f);
    // Taken at a distance of 1, or at any when orthographic: a height of 600 with a half extent of
    // 2 gives 150.
    program.Set("pixelsPerUnit", view.size.y / (2 * view.halfExtent.y));
    // These four entries are all it takes to turn a distance ahead into clip depth and w: z * [10]
    // + [14], and z * [11] + [15].
    program.Set("clipZ", Vec2{projection[10], projection[14]});
    program.Set("clipW", Vec2{projection[11], projection[15]});

    // Near spheres go first, to hide others before they are shaded. The eye's own position is left
    // out, as it would shift all the values alike.
    std::ranges::sort(batch.spheres, {}, [this](const Sphere& s) { return Dot(s.center, view.eye.z); });
    sphereCorners.clear();
    // A sphere's four vertices are identical, so the shader can tell the corners apart only by
    // vertex number.
    for (const Sphere& sphere : batch.spheres)
        sphereCorners.insert(sphereCorners.end(), 4, sphere);
    vertices.Upload(sphereCorners);
    // Four floats are read from the three of `center`, so the member that follows it in `Sphere`
    // goes along and must stay there.
    SetVertexLayout(sizeof(Sphere), {{4, offsetof(Sphere, center)},
                                     {4, offsetof(Sphere, rotation)},
                                     {4, offsetof(Sphere, tint), GL_UNSIGNED_BYTE}});
    // Alpha decides how many samples of a pixel are covered, which smooths outlines without
    // blending. It is switched off again so that other draws keep their alpha.
    glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    DrawQuads(0, static_cast<int>(batch.spheres.size()));
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
}

const Program& ScenePainter::Use(Variant variant) {
    // Builds the shader only when the variant is new; if that throws, nothing is stored.
    Shader& shader = shaders.try_emplace(variant, variant).first->second;
    shader.program.Use();
    // Uniforms stay with their program, so the view is sent once a pass and not for every batch.
    if (shader.pass != pass)
        SetView(shader.program);
    shader.pass = pass;
    return shader.program;
}

const Program& ScenePainter::Use(const Batch& batch) {
    const Material& material = *batch.material;
    // Goes to unit 0, which is where a sampler reads when its uniform has not been set.
    if (material.texture)
        material.texture->Bind();
    const Program& program = Use(VariantFor(batch));
    program.Set("color", material.color);
    program.Set("glow", material.glow);
    program.Set("gloss", material.isLit ? material.gloss : 0.0f);
    program.Set("litness", material.isLit ? 1.0f : 0.0f);
    // Haze goes by distance from the camera, so it is left out of orthographic views.
    program.Set("hazeRange",
                material.isHazy && !view.isOrthographic ? Vec2{Sky().hazeStart, Sky().hazeEnd} : NoHaze);
    return program;
}

void ScenePainter::SetView(const Program& program) const {
    const Material* sky = Sky().material.get();
    program.Set("toClip", view.ClipMatrix());
    program.Set("eye", view.eye.origin);
    program.Set("toLight", ToLight);
    // One direction serves the whole view, as if the viewer were infinitely far back along the
    // eye's z.
    program.Set("halfway", (ToLight - view.eye.z).Normalized());
    program.Set("skyTop", sky ? sky->skyTop : DefaultSkyTop);
    program.Set("skyBottom", sky ? sky->skyBottom : DefaultSkyBottom);
}

void SetOverlayState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha, so the source is taken whole; multiplying
    // again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace Engine::Gl
