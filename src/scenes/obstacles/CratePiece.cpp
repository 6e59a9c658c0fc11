/*
 * Turns a level entry into a row of breakable wooden crates. ReadFractureObstacle checks the row
 * against the road and reserves its ground, then returns a closure that adds the crates once the
 * scene object exists. The same list from Boards feeds both the intact model and the loose pieces,
 * so the pieces lie where the intact crate shows them. The pieces wait inactive under each crate,
 * and the FractureObstacle is handed their bodies along with the intact renderer, collider and
 * body.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "run/Layers.h"
#include "run/obstacles/FractureObstacle.h"
#include "scenes/SharedAssets.h"
#include "scenes/models/Shadows.h"
#include "scenes/obstacles/Obstacles.h"

namespace Cascade {
namespace {

constexpr float Side = 1.7f;
constexpr float Pitch = Side + 0.15f;  ///< Between the crates of a row.
/// Light, so that a ball is still fast enough to break it after the knock, and rolls on through.
constexpr float CrateMass = 0.2f;

constexpr Color PaleWood = Color::Hex(0xF7C277), Wood = Color::Hex(0xEBAA58), DarkWood = Color::Hex(0xB8702F);

/// One piece of a crate, placed from the crate's middle.
struct Board {
    Vec3 at, turn, size;
    Color color;
};

/// Three planks and a brace on the top and on each side, and a post at each corner.
std::vector<Board> Boards() {
    // With these sizes the outer faces of the planks lie 0.78 from the middle, while those of the
    // braces and posts lie at 0.85, flush with the collider.
    constexpr float Thickness = 0.14f, Post = 0.26f, Half = Side / 2;
    // (1.7 - 0.14) / 3 gives 0.52, so the planks sit at -0.52, 0 and 0.52, and the 0.04 taken off
    // below leaves a gap between them.
    constexpr float PlankWidth = (Side - Thickness) / 3;
    std::vector<Board> boards;
    for (const Vec3 face :
         {Vec3{0, 0, 0}, Vec3{0, 90, 0}, Vec3{0, 180, 0}, Vec3{0, 270, 0}, Vec3{-90, 0, 0}}) {
        const Quat turn = Quat::Euler(face);
        for (const int row : {-1, 0, 1})
            boards.push_back({turn * Vec3{0, row * PlankWidth, Half - Thickness},
                              face,
                              {Side - Post, PlankWidth - 0.04f, Thickness},
                              row == 0 ? Wood : PaleWood});
        boards.push_back({turn * Vec3{0, 0, Half - Thickness / 3},
                          face + Vec3{0, 0, 45},
                          {1.15f * Side, Post, Thickness / 1.5f},
                          DarkWood});
    }
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f})
            boards.push_back({Vec3{x, 0, z} * (Half - Post / 2), {}, {Post, Side, Post}, DarkWood});
    return boards;
}

std::shared_ptr<Mesh> WholeMesh() {
    MeshBuilder crate;
    // A dark core, 1.3 wide, fills the crate so that one cannot see through the gaps between
    // planks.
    crate.Box(Vec3::All(Side - 0.4f), {.color = DarkWood.Shaded(0.5f)});
    for (const Board& board : Boards())
        crate.Box(board.size, {.at = board.at, .turn = board.turn, .color = board.color});
    return crate.Build();
}

RigidBody& AddPiece(SceneObject& crate, const Board& board) {
    SceneObject& piece = crate.AddChild("Board", board.at, Quat::Euler(board.turn));
    piece.SetActive(false);
    piece.SetLayer(Layer::Named(Layers::Debris));
    // The mesh is a unit cube, so the scale alone gives the board its size, and the tint its
    // colour.
    piece.transform.SetLocalScale(board.size);
    piece.Add<MeshRenderer>(Cached([] { return MeshBuilder().Box(Vec3::One).Build(); })).tint = board.color;
    piece.Add<BoxCollider>().bounce = 0.3f;
    auto& body = piece.Add<RigidBody>();
    // An explosion gives no spin, so each piece brings its own: end over end, away from the middle.
    body.SetAngularVelocity(Cross(Vec3::Up, board.at) * 10 + Vec3::Up * (12 * board.at.y));
    return body;
}

void AddCrate(SceneObject& crate) {
    auto& obstacle = crate.Add<FractureObstacle>();
    obstacle.cameraFeedback = Shared().cameraFeedback;
    obstacle.hapticFeedback = Shared().hapticFeedback;
    obstacle.explosionForce = 10;
    obstacle.explosionRadius = 6;
    obstacle.upwardsModifier = 1.6f;
    obstacle.forceMode = ForceMode::Impulse;
    obstacle.renderer = crate.Add<MeshRenderer>(Cached([] { return WholeMesh(); }));

    auto& collider = crate.Add<BoxCollider>();
    collider.size = Vec3::All(Side);
    obstacle.collider = collider;

    auto& body = crate.Add<RigidBody>();
    body.mass = CrateMass;
    body.Sleep();
    obstacle.body = body;

    for (const Board& board : Boards())
        obstacle.rigidbodies.emplace_back(AddPiece(crate, board));
    // The crate's origin is its middle, so the shadow hangs from a child at the level of the road.
    AddGroundShadow(crate.AddChild("Foot", {0, -Side / 2, 0}), Side);
}

}  // namespace

PieceBuild ReadFractureObstacle(PiecePlan& plan) {
    const int count = plan.entry.Get("count", 1);
    plan.entry.Require(count >= 1 && count <= 12, "count", "must be from 1 to 12");
    const float halfRow = (count - 1) * Pitch / 2;
    // The row runs along its own right, so x is its reach across the road and z its reach along
    // it. Three crates at yaw 0 reach 1.85 + 0.85 = 2.7 to either side and need a road 5.4 wide.
    const Vec3 end = Quat::Yaw(plan.yaw) * Vec3::Right * halfRow;
    const float outermost = std::abs(plan.spot.offset) + std::abs(end.x) + Side / 2;
    plan.entry.Require(outermost <= plan.road.WidthAt(plan.spot.distance) / 2, "count",
                       "must leave every crate between the rails");
    const auto [distance, offset] = plan.spot;
    plan.KeepClear({{distance - end.z, offset - end.x}, {distance + end.z, offset + end.x}}, 0.7f * Side);

    return [=, distance = distance, yaw = plan.yaw](SceneObject& root, const RoadLayout& road) {
        root.transform.SetRotation(road.RotationAt(distance) * Quat::Yaw(yaw));
        for (int i = 0; i < count; ++i)
            AddCrate(root.AddChild("Crate", {i * Pitch - halfRow, Side / 2, 0}));
    };
}

}  // namespace Cascade
