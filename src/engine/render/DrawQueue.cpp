/*
 * Sorts what one view can see into batches that share a material, mesh and kind. Begin sets the
 * view and must come before the adding, since culling and distances are measured against it. The
 * Add methods then find or open a batch through BatchFor.
 */
#include "engine/render/DrawQueue.h"

namespace Engine {

void DrawQueue::AddMesh(const Mesh& mesh, const Material& material, const Affine& placement, Color tint) {
    if (mesh.indices.empty() || !view.Sees(mesh.bounds, placement))
        return;
    const float distance = view.ToEye(placement.Point(mesh.bounds.Center())).z;
    const bool isMirrored = placement.IsMirrored();
    // Mirroring reverses the winding, so a mirrored quad stays a copy in a batch marked as such.
    if (!isMirrored && std::ranges::equal(mesh.indices, Mesh::QuadIndices))
        return AddLooseQuad(mesh, material, placement, tint, distance);
    BatchFor(material, &mesh, isMirrored ? Kind::MirroredCopies : Kind::Copies, distance)
        .copies.push_back({placement, Pixel::From(tint)});
}

/// A software driver takes longer to begin an instance than to draw a quad, and there may be a thousand
/// shadows.
void DrawQueue::AddLooseQuad(const Mesh& mesh, const Material& material, const Affine& placement, Color tint,
                             float distance) {
    // Without a mesh in the key, quads from different meshes share a batch if their material is
    // the same.
    std::vector<Vertex>& quads = BatchFor(material, nullptr, Kind::Quads, distance).quads;
    const Affine forNormals = placement.ForNormals();
    for (const Vertex& corner : std::span(mesh.vertices).first(4))
        quads.push_back({placement.Point(corner.position), forNormals.Vector(corner.normal), corner.uv,
                         tint == Color::White ? corner.color : Pixel::From(corner.color.ToColor() * tint)});
}

void DrawQueue::AddSphere(const Material& material, Vec3 center, float radius, Quat rotation, Color tint) {
    const Vec3 seen = view.ToEye(center);
    // A perspective eye inside the sphere, or within a hundredth of its radius outside, gets no
    // sphere at all.
    const bool isAroundEye = !view.isOrthographic && seen.Length() <= radius * 1.01f;
    if (radius > 0 && !isAroundEye && view.Sees(center, radius))
        BatchFor(material, nullptr, Kind::Spheres, seen.z)
            .spheres.push_back({center, radius, rotation, Pixel::From(tint)});
}

// Nothing is culled here, and the first corner alone gives the distance.
void DrawQueue::AddQuad(const Material& material, const std::array<Vertex, 4>& corners) {
    std::vector<Vertex>& quads =
        BatchFor(material, nullptr, Kind::Quads, view.ToEye(corners[0].position).z).quads;
    quads.insert(quads.end(), corners.begin(), corners.end());
}

void DrawQueue::Begin(const View& next) {
    view = next;
    // Batches covers only those in use, so this has to run before the count is reset.
    for (Batch& batch : Batches()) {
        batch.copies.clear();
        batch.quads.clear();
        batch.spheres.clear();
    }
    batchCount = 0;
    batchIndexes.clear();
    painters.clear();
}

// The reference holds only until the next call, which may grow the vector. Materials and meshes
// are told apart by address and must outlive the queue's use of them.
DrawQueue::Batch& DrawQueue::BatchFor(const Material& material, const Mesh* mesh, Kind kind, float distance) {
    const auto [entry, isNew] = batchIndexes.try_emplace({&material, mesh, kind}, batchCount);
    // Slots from earlier views are used again: with three kept, the first three keys take those
    // and the fourth adds one.
    if (isNew && ++batchCount > batches.size())
        batches.emplace_back();
    Batch& batch = batches[entry->second];
    batch.material = &material;
    batch.mesh = mesh;
    batch.isMirrored = kind == Kind::MirroredCopies;
    // A reused slot still holds an old distance, so a new batch must not compare with it.
    batch.distance = isNew ? distance : std::min(batch.distance, distance);
    return batch;
}

}  // namespace Engine
