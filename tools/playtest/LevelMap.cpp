/*
 * Draws the loaded level from straight above as an image. DrawLevelMap puts the road's centre
 * line, the outlines of the triggers and a ruler into the scene under a temporary object, hides
 * the scenery, and photographs the extent of the level with an orthographic camera. Afterwards it
 * shows the scenery again and removes the temporary object, which holds the marks, the labels and
 * the camera.
 */
#include "playtest/LevelMap.h"

#include "engine/core/UserError.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/text/Text3D.h"
#include "run/road/RandomBuildSpawner.h"
#include "scenes/level/LevelSurvey.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/look/Scenery.h"

namespace Cascade {
namespace {

constexpr float PixelsPerUnit = 10;
constexpr float MostPixels = 4000;  ///< Along either side.
constexpr float Margin = 7;
constexpr Color TriggerColor = Color::Hex(0xFF00C8), PathColor = Color::Hex(0x1030FF);
constexpr Vec3 LookingDown{90, 0, 0};

void Include(Bounds& bounds, const MeshRenderer& renderer) {
    if (!renderer.mesh)
        return;
    // All eight corners are needed, as a rotated box can reach further than its two extreme
    // corners show.
    const auto [min, max] = renderer.mesh->bounds;
    for (const float x : {min.x, max.x})
        for (const float y : {min.y, max.y})
            for (const float z : {min.z, max.z})
                bounds.Include(renderer.transform.ToWorld({x, y, z}));
}

/// Of all that is seen of the level, with the box that stands for its scenery.
Bounds Extent(SceneObject& level) {
    Bounds bounds = Find<RandomBuildSpawner>()->bounds;
    for (const Ref<MeshRenderer>& renderer : level.FindAllBelow<MeshRenderer>())
        Include(bounds, *renderer);
    return {bounds.min - Vec3{Margin, 1, Margin}, bounds.max + Vec3::All(Margin)};
}

void DrawTriggers(MarkPen& pen) {
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        if (!collider->isTrigger || !collider->IsRunning())
            continue;
        std::vector<Vec3> outline = collider->Footprint();
        // Repeats the first point to close the outline.
        outline.push_back(outline.front());
        pen.Polyline(outline, TriggerColor);
    }
}

void DrawRuler(MarkPen& pen, SceneObject& labels, const RoadLayout& road) {
    constexpr int Step = 10;
    for (int mark = 0; mark <= road.Length(); mark += Step) {
        // On a road 8 wide the edge is at -4, so the tick runs outwards from -4 to -6 and the
        // number stands at -8.5.
        const float distance = static_cast<float>(mark), edge = -road.WidthAt(distance) / 2;
        pen.Line(road.PointAt({distance, edge}), road.PointAt({distance, edge - 2}), Color::Black);
        const Vec3 place = road.PointAt({distance, edge - 4.5f}) + Vec3::Up * 2;
        auto& label = labels.AddChild("Distance", place, Quat::Euler(LookingDown)).Add<Text3D>();
        label.text = Format("{}", mark);
        label.size = 2;
        label.outlineWidth = 0.12f;
    }
}

Image Photograph(SceneObject& stand, const Bounds& extent) {
    constexpr float Headroom = 50;  // For the tops of triggers.
    const Vec3 size = extent.Size();
    auto& camera =
        stand.AddChild("Camera", extent.Center().WithY(extent.max.y + Headroom), Quat::Euler(LookingDown))
            .Add<Camera>();
    camera.isOrthographic = true;
    camera.orthographicSize = size.z / 2;
    // The camera stands Headroom above the top of the extent, so this reaches just down to its
    // bottom.
    camera.farClip = Headroom + size.y;
    // The longer side decides: 30 by 200 units keep 10 pixels each and give 300 by 2000, while 30
    // by 800 are cut to 5 each and give 150 by 4000.
    const float scale = std::min(PixelsPerUnit, MostPixels / std::max(size.x, size.z));
    return Renderer::Capture(camera, static_cast<int>(size.x * scale), static_cast<int>(size.z * scale));
}

}  // namespace

Image DrawLevelMap() {
    const Ref<LevelSurvey> survey = Find<LevelSurvey>();
    if (!survey)
        throw UserError("no level is loaded yet");

    SceneObject& map = SceneObject::Create("Map");
    // Two pixels wide at full scale, and thinner where Photograph has to scale down.
    MarkPen pen(2 / PixelsPerUnit);
    pen.Polyline(CenterLine(survey->plan->road), PathColor);
    DrawTriggers(pen);
    DrawRuler(pen, map, survey->plan->road);
    pen.CollectFromScenes();
    pen.Show().transform.SetParent(&map.transform);

    const Ref<Scenery> scenery = Find<Scenery>();
    scenery->SetEnabled(false);
    Image picture = Photograph(map, Extent(survey->object));
    scenery->SetEnabled(true);
    map.SetActive(false);
    map.Destroy();
    return picture;
}

}  // namespace Cascade
