/*
 * Queues an object's mesh for drawing, provided it has both mesh and material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"

namespace Engine {

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (mesh && material)
        queue.AddMesh(*mesh, *material, transform.Placement(), tint);
}

}  // namespace Engine
