#include "scenes/level/finish/FinishBuilder.h"

#include "engine/render/Cached.h"
#include "engine/render/MeshRenderer.h"
#include "run/finish/Finish.h"
#include "run/triggers/SingleClaimTrigger.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/level/Volumes.h"
#include "scenes/level/finish/Basin.h"
#include "scenes/level/finish/ChainWalls.h"
#include "scenes/level/finish/Festivities.h"
#include "scenes/models/Paints.h"

namespace Cascade {
namespace {

/// Of the floor before each wall. They are cool, so that a chain shows against them as it heats up.
constexpr Color WallColors[] = {Paints::Green, Paints::Mint, Paints::Sky, Color::Hex(0x7C9CFF),
                                Color::Hex(0xA878FF)};
// Centres posts and flags half a rail's width outside the lane's edge, clear of the balls' path.
constexpr float PostOffset = FinishWidth / 2 + RailWidth / 2;
constexpr float Paintwork = 0.02f;  ///< Above the deck, and below the balls' shadows.

/// From the entry.
constexpr float WallDistance(std::size_t index) {
    // The five walls stand at 7, 13, 19, 25 and 31.
    return 7 + 6.0f * index;
}

/// Squares on a sheet that faces up, from its corner at the origin.
MeshBuilder Chequers(int columns, int rows, float side) {
    // Each square is placed by its centre, hence the halves, and the parity of x + z picks its
    // colour, so neighbours always differ.
    MeshBuilder sheet;
    for (int x = 0; x < columns; ++x)
        for (int z = 0; z < rows; ++z)
            sheet.Plane({side, side}, {.at = Vec3{x + 0.5f, 0, z + 0.5f} * side,
                                       .color = (x + z) % 2 ? Paints::White : Paints::Soot});
    return sheet;
}

// The chequered sheet lies flat, so a quarter turn stands it up, from 2.55 to 3.9 high. Scaling x
// by -side mirrors it on the right only, so that both flags reach 1.8 inward over the lane.
void AddFlag(MeshBuilder& mesh, float side) {
    constexpr float Height = 4.2f, Square = 0.45f;
    const float x = side * PostOffset;
    mesh.Cylinder(0.13f, Height, {.at = {x, Height / 2, 0}, .color = Paints::White, .sides = 8})
        .Sphere(0.28f, {.at = {x, Height, 0}, .color = Paints::Gold, .sides = 10})
        .Add(Chequers(4, 3, Square),
             {.at = {x, Height - 0.3f - 3 * Square, 0}, .turn = {-90, 0, 0}, .scale = {-side, 1, 1}});
}

// The dome starts at 1.38, just under the top of the shaft at 1.4, so no gap shows between them.
void AddPost(MeshBuilder& mesh, Vec3 foot, Color color) {
    mesh.RoundedCylinder(0.62f, 2.2f, 0.2f,
                         {.at = foot + Vec3{0, 0.3f, 0}, .color = Paints::White, .sides = 14})
        .Dome(0.5f, {.at = foot + Vec3{0, 1.38f, 0}, .color = color, .sides = 14});
}

/// The coloured floor before one wall, with an arrowhead on it.
void AddBay(MeshBuilder& mesh, float from, float to, Color color) {
    constexpr float Reach = 2.6f, Sweep = 1.5f, Stroke = 1;
    // Laid at half the paint's height, so that the arrowhead at full height never shares a plane
    // with it and flickers.
    mesh.Plane({FinishWidth + RailWidth, to - from},
               {.at = {0, Paintwork / 2, (from + to) / 2}, .color = color});
    const Color pale = Lerp(color, Paints::White, 0.45f);
    // The arrowhead runs from Sweep behind the tip to Stroke ahead of it, and this tip centres
    // that span in the bay. Between 7 and 13 the tip is at 10.25, and the shape covers 8.75 to
    // 11.25, with its middle at 10.
    const Vec3 tip{0, Paintwork, (from + to + Sweep - Stroke) / 2}, ahead{0, 0, Stroke};
    const Vec3 left = tip + Vec3{-Reach, 0, -Sweep}, right = tip + Vec3{Reach, 0, -Sweep};
    mesh.Quad(left, left + ahead, tip + ahead, tip, pale).Quad(tip, tip + ahead, right + ahead, right, pale);
}

std::shared_ptr<Mesh> LaneMesh() {
    constexpr float Square = 0.8f;
    MeshBuilder lane;
    // Three rows of 0.8 straddle the line from -1.2 to 1.2, so the first bay starts at 1.2.
    lane.Add(Chequers(10, 3, Square), {.at = {-FinishWidth / 2, Paintwork / 2, -1.5f * Square}});
    float from = 1.5f * Square;
    for (std::size_t i = 0; i < std::size(WallColors); ++i) {
        AddBay(lane, from, WallDistance(i), WallColors[i]);
        // Moved on before the posts are added: they stand at the wall that ends this bay, which is
        // also where the next bay begins.
        from = WallDistance(i);
        for (const float side : {-1.0f, 1.0f})
            AddPost(lane, {side * PostOffset, 0, from}, WallColors[i]);
    }
    // The stretch after the last wall has no wall colour of its own.
    AddBay(lane, from, FinishLength, Paints::Pink);
    for (const float side : {-1.0f, 1.0f}) {
        AddFlag(lane, side);
        AddPost(lane, {side * PostOffset, 0, FinishLength - 0.2f}, Paints::Gold);
    }
    return lane.Build();
}

/// Across the lane, with its near face at `z`. No ball is fast or high enough to miss it.
BoxCollider& AddLaneTrigger(SceneObject& finish, std::string name, float z, float depth = 2) {
    // The box is placed by its centre, so half the depth is added to bring the near face to z. It
    // spans -2 to 14 in height and twice the lane's width.
    return AddTriggerBox(finish, std::move(name), {0, 6, z + depth / 2}, {2 * FinishWidth, 16, depth});
}

/// When a wall holds, it throws the balls back, and a claim runs up the lane to pay for them one by one.
void AddConsolation(Finish& finish, const std::vector<Ref<ChainStrain>>& strains) {
    // Any slower, and the balls would be at rest long enough to end the run before all were paid for.
    constexpr float SweepSeconds = 0.55f;
    SceneObject& sweep = finish.object.AddChild("Consolation");
    // The box lies from -1 to 0 in the sweep's own space. Scaling the sweep along z therefore
    // keeps the far face in place and draws the near one back toward the entry.
    auto& claim =
        AddTriggerBox(sweep, "Claim", {0, 1, -0.5f}, {FinishWidth, 6, 1}).object.Add<SingleClaimTrigger>();
    claim.priceDuration = 0;
    // Off until a wall holds, so that it claims nothing from balls still on their way.
    sweep.SetActive(false);

    finish.onStopped.Add(sweep, [&sweep, strains] {
        // The strains are in lane order, so this finds the first wall still standing, the one that
        // the balls could not pass. With every wall broken there is nothing to console.
        const auto holding =
            std::ranges::find_if(strains, [](const auto& strain) { return !strain->wall->IsBroken(); });
        if (holding == strains.end())
            return;
        (*holding)->Recoil();
        // Past the wall by its full stretch and one more, to take in balls that have pushed the
        // chain forward.
        const float reach = (*holding)->transform.LocalPosition().z + ChainStrain::MaxStretch + 1;
        // Placed before it is switched on, or the box would first appear at the entry.
        sweep.transform.SetLocalPosition({0, 0, reach});
        sweep.SetActive(true);
        // Scaled to its own distance from the line, the box ends up covering the lane from the
        // wall back to 0.
        Tweens::Scale(sweep, sweep.transform, {1, 1, reach}, SweepSeconds).SetEase(Ease::InQuad);
    });
}

// `counts` has one entry per wall, nearest first. The lane is painted for five walls, and the
// balloons take their colours by the same index.
void AddWalls(Finish& finish, std::span<const int> counts) {
    SceneObject& walls = finish.object.AddChild("Chains");
    SceneObject& standIns = finish.object.AddChild("FakeChains");
    walls.SetActive(false);
    std::vector<Ref<ChainStrain>> strains;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        ChainStrain& strain = AddChainWall(walls, WallDistance(i), counts[i]);
        strain.onOutlasted.Add(finish, &Finish::StopBalls);
        strains.emplace_back(strain);
        AddBalloons(finish, *strain.wall, Paints::Rainbow[i]);
        // Both lists grow in the same order, so an index means the same wall in each.
        finish.chains.push_back(strain.wall);
        finish.fakeChains.emplace_back(AddStandInChainWall(standIns, WallDistance(i), counts[i]));
    }
    AddConsolation(finish, strains);

    const auto reveal = [walls = Ref<SceneObject>(walls),
                         standIns = Ref<SceneObject>(standIns)](bool isNear) {
        walls->SetActive(isNear);
        standIns->SetActive(!isNear);
    };
    finish.onHideElements.Add(walls, [reveal] { reveal(false); });
    finish.onShowElements.Add(walls, [reveal] { reveal(true); });
}

}  // namespace

void BuildFinish(SceneObject& levelRoot, const LevelPlan& level) {
    const float entry = FinishEntry(level.road);
    SceneObject& root = levelRoot.AddChild("Finish", level.road.PointAt({entry}), level.road.FacingAt(entry));
    // The mesh depends on constants alone, so one cached copy serves every level.
    root.Add<MeshRenderer>(Cached([] { return LaneMesh(); }));

    auto& finish = root.Add<Finish>();
    finish.onTriggerFinish = Shared().onTriggerFinish;
    finish.onFinishEnded = Shared().onFinishEnded;
    finish.forceDirection = root.transform;
    // Starts a full run-up before the line and ends 1 beyond it, so balls meet it well ahead of
    // the Enter box.
    finish.showCollider = AddLaneTrigger(root, "Show", -FinishRunUp, FinishRunUp + 1);
    finish.enterCollider = AddLaneTrigger(root, "Enter", 0);
    // Begins half a unit before the Hole box, so a ball leaves the lane before it counts as fallen
    // in.
    finish.exitCollider = AddLaneTrigger(root, "Exit", FinishLength - 0.5f);
    AddLaneTrigger(root, "Hole", FinishLength).object.Add<HoleTrigger>();
    AddWelcome(finish);
    AddWalls(finish, level.chains);
    AddBasin(finish);
}

}  // namespace Cascade
