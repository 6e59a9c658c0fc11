/*
 * Builds the road's scene objects from its layout: a path along the centre, visible pieces, and
 * colliders. `BuildRoad` cuts the road into spans, and each becomes one object with up to two deck
 * meshes, one per colour, and a mesh for rails and undersides. Within a span, the layout says
 * which runs have a deck, rails, walls or a floor, so gaps are left out run by run. Colliders
 * cover the whole road separately. Vertices are placed by road distance, so neighbouring pieces
 * meet without being moved.
 */
#include "scenes/level/RoadBuilder.h"

#include "engine/render/MeshRenderer.h"
#include "run/road/RoadHandler.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/LevelPlan.h"
#include "scenes/level/Volumes.h"
#include "scenes/look/Look.h"

namespace Cascade {
namespace {

constexpr float BandLength = 4;    ///< Of one road colour.
constexpr float PieceLength = 20;  ///< Short enough for most of the road to be culled from view.
constexpr float DeckThickness = 0.8f;
constexpr float MeshStep = 1;
constexpr float ColliderStep = 2;
constexpr float Sides[] = {-1, 1};

/// `outward` from the rail's inner face, on the left for a `side` of -1.
Vec3 EdgeAt(const RoadLayout& road, float distance, float side, float outward = 0) {
    // For a width of 9, a side of -1 and 0.5 outward, the offset is -5.
    return road.PointAt({distance, side * (road.WidthAt(distance) / 2 + outward)});
}

/// Calls `visit` for each short, nearly straight leg of the road within `span` that has `part`.
template <class Visit>
void ForEachLeg(const RoadLayout& road, RoadPart part, RoadSpan span, Visit visit) {
    for (const RoadSpan run : road.SpansWith(part, span)) {
        const std::vector<float> stations = road.Stations(run, ColliderStep);
        // Starting at 1 pairs each station with the one before, and skips a run that has fewer
        // than two.
        for (std::size_t i = 1; i < stations.size(); ++i)
            visit(RoadSpan{stations[i - 1], stations[i]});
    }
}

/// The top of the road. Its texture coordinates are offset and distance, so the pattern never stretches.
class DeckMesh {
public:
    // Can be called repeatedly. Each call starts a strip of its own, so two runs with a gap
    // between them are not joined across it.
    void Add(const RoadLayout& road, RoadSpan span) {
        const std::size_t first = vertices.size();
        for (const float distance : road.Stations(span, MeshStep)) {
            // Called before the new row is added: its indices point at the vertices that the loop
            // below is about to append.
            if (vertices.size() > first)
                JoinToNextRow();
            // Taken just inside the span, as a cliff may begin at its end.
            const Vec3 normal = road.RotationAt(Lerp(distance, span.Middle(), 0.1f)) * Vec3::Up;
            for (const auto& [side, outward, shade] : Columns) {
                const float offset = side * (road.WidthAt(distance) / 2 + outward);
                vertices.push_back(
                    {road.PointAt({distance, offset}), normal, {offset, distance}, Pixel::From(shade)});
            }
        }
    }

    void Show(SceneObject& piece, std::shared_ptr<Material> material) const {
        if (!indices.empty())
            piece.Add<MeshRenderer>(std::make_shared<Mesh>(vertices, indices), std::move(material));
    }

private:
    struct Column {
        float side, outward;
        Color shade;
    };

    /// It reaches under the rails and darkens toward them: more on the left, where the sun is.
    static constexpr Color RailShade = Color::Hex(0x9490BC);
    // Ordered from left to right, as `JoinToNextRow` connects each column to the one after it. On
    // a road 9 wide the two white columns lie at -3.75 and 4.15.
    static constexpr Column Columns[]{{-1, RailWidth / 2, RailShade},
                                      {-1, -0.75f, Color::White},
                                      {1, -0.35f, Color::White},
                                      {1, RailWidth / 2, RailShade}};

    // Needs a complete row as the last thing in `vertices`. With four vertices, `next` is 4 and
    // the first quad is the triangles 0, 4, 5 and 0, 5, 1; four columns make three quads.
    void JoinToNextRow() {
        const auto next = static_cast<std::uint32_t>(vertices.size());
        constexpr std::uint32_t Row = std::size(Columns);
        for (std::uint32_t near = next - Row; near + 1 < next; ++near)
            indices.insert(indices.end(), {near, near + Row, near + Row + 1, near, near + Row + 1, near + 1});
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

void AddDeck(SceneObject& piece, const RoadLayout& road, RoadSpan span) {
    DeckMesh decks[2];
    // Bands are counted from the start of the road, not of the span, so the colours carry on from
    // piece to piece. A span from 30 begins in band 7, which covers 28 to 32, and is clipped to
    // 30.
    for (int band = static_cast<int>(span.from / BandLength); band * BandLength < span.to; ++band) {
        const RoadSpan within{std::max(span.from, band * BandLength),
                              std::min(span.to, (band + 1) * BandLength)};
        for (const RoadSpan run : road.SpansWith(RoadPart::Deck, within))
            decks[band % 2].Add(road, run);
    }
    decks[0].Show(piece, RoadLook().ground01);
    decks[1].Show(piece, RoadLook().ground02);
}

void AddRail(MeshBuilder& mesh, const RoadLayout& road, RoadSpan span, float side) {
    constexpr float Reach = 0.05f;
    const auto middle = [&](float distance) { return EdgeAt(road, distance, side, RailWidth / 2); };
    std::vector<Affine> frames;
    for (const float distance : road.Stations(span, MeshStep)) {
        // The direction comes from points just before and after on the rail's own line, so it
        // follows changes of width as well as bends. Clamping to the span keeps it from looking
        // across a gap; at either end it uses one side only.
        const Vec3 along =
            middle(std::min(distance + Reach, span.to)) - middle(std::max(distance - Reach, span.from));
        frames.push_back(Affine::From(middle(distance), Quat::LookRotation(along)));
    }
    mesh.Sweep(RailProfile(), frames, {}, span.from);
}

/// What shows of the deck where it ends at a gap, and from a road below it.
void AddUnderside(MeshBuilder& mesh, const RoadLayout& road, RoadSpan span) {
    constexpr Vec3 Down{0, -DeckThickness, 0};
    const auto left = [&](float distance) { return EdgeAt(road, distance, -1, RailWidth / 2); };
    const auto right = [&](float distance) { return EdgeAt(road, distance, 1, RailWidth / 2); };
    // The end faces list their corners in opposite order, so that each faces away from the deck.
    // The quads below wind the other way from the top, to face down.
    mesh.Quad(left(span.from) + Down, left(span.from), right(span.from), right(span.from) + Down);
    mesh.Quad(right(span.to) + Down, right(span.to), left(span.to), left(span.to) + Down);
    ForEachLeg(road, RoadPart::Deck, span, [&](RoadSpan leg) {
        mesh.Quad(right(leg.from) + Down, right(leg.to) + Down, left(leg.to) + Down, left(leg.from) + Down);
    });
}

void AddBackRail(MeshBuilder& mesh, const RoadLayout& road) {
    // Reaches the outer faces of both side rails, closing the corners. The frames use plain
    // coordinates instead of `PointAt`, so they rely on the road starting at the origin and
    // heading along +z.
    const float reach = road.WidthAt(0) / 2 + RailWidth;
    const Affine frames[] = {Affine::From({-reach, 0, -RailWidth / 2}, Quat::Yaw(90)),
                             Affine::From({reach, 0, -RailWidth / 2}, Quat::Yaw(90))};
    mesh.Sweep(RailProfile(), frames);
}

SceneObject& AddPiece(SceneObject& parent, const RoadLayout& road, RoadSpan span) {
    SceneObject& piece = parent.AddChild("RoadPiece");
    AddDeck(piece, road, span);
    MeshBuilder sides;
    // An exact comparison works because `PieceSpans` starts its first span at a literal 0.
    if (span.from == 0)
        AddBackRail(sides, road);
    for (const RoadSpan run : road.SpansWith(RoadPart::Rails, span))
        for (const float side : Sides)
            AddRail(sides, road, run, side);
    for (const RoadSpan run : road.SpansWith(RoadPart::Deck, span))
        AddUnderside(sides, road, run);
    if (!sides.IsEmpty())
        piece.Add<MeshRenderer>(sides.Build(), RoadLook().outSide);
    return piece;
}

// The last open piece takes in a remainder shorter than one band, so no sliver is left over. An
// end at 63 gives 0 to 20, 20 to 40 and 40 to 63; an end at 64 gives a last piece from 60 to 64.
// The run-up and the finish's lane each get a piece of their own.
std::vector<RoadSpan> PieceSpans(const RoadLayout& road) {
    const float end = EndOfOpenRoad(road);
    std::vector<RoadSpan> spans;
    for (float from = 0; from < end; from = spans.back().to)
        spans.push_back({from, end - from < PieceLength + BandLength ? end : from + PieceLength});
    spans.push_back({end, FinishEntry(road)});
    spans.push_back({FinishEntry(road), road.Length()});
    return spans;
}

void AddFloor(SceneObject& parent, const RoadLayout& road, RoadSpan leg) {
    constexpr float Thickness = 3;
    const Vec3 from = road.PointAt({leg.from}), to = road.PointAt({leg.to});
    // The wider end counts, so the box may stick out at the narrower one but never falls short.
    // The added rail width takes it to the middle of the rail on both sides.
    const float width = std::max(road.WidthAt(leg.from), road.WidthAt(leg.to)) + RailWidth;
    // Longer on a bend, to close the wedge that opens on its outside.
    const float wedge = width / 2 * Radians(std::abs(road.HeadingAt(leg.to) - road.HeadingAt(leg.from)));
    const Quat rotation = Quat::LookRotation(to - from);
    // Lowered by half its thickness along its own up, so that the top face, not the centre, lies
    // on the road even on a slope.
    AddFloorBox(parent, (from + to) / 2 - rotation * Vec3::Up * (Thickness / 2),
                {width, Thickness, Distance(from, to) + wedge}, rotation);
}

/// These are apart from the road pieces, so that stragglers stay on the road after it has been hidden.
void AddColliders(SceneObject& parent, const RoadLayout& road) {
    const RoadSpan whole{0, road.Length()};
    // Closes the start, reaching one wall thickness past both inner faces to fill the corners.
    // Here and below, the road lies to the right when going from the first point to the second,
    // which is why the right-hand walls run backwards. Keep that order.
    AddWallAlong(parent, EdgeAt(road, 0, 1, WallThickness), EdgeAt(road, 0, -1, WallThickness));
    ForEachLeg(road, RoadPart::Walls, whole, [&](RoadSpan leg) {
        AddWallAlong(parent, EdgeAt(road, leg.from, -1), EdgeAt(road, leg.to, -1));
        AddWallAlong(parent, EdgeAt(road, leg.to, 1), EdgeAt(road, leg.from, 1));
    });
    ForEachLeg(road, RoadPart::Floor, whole, [&](RoadSpan leg) { AddFloor(parent, road, leg); });
}

}  // namespace

MeshBuilder::Outline RailProfile() {
    constexpr float Depth = DeckThickness + 0.2f;
    MeshBuilder::Outline profile = Outlines::RoundedRectangle({RailWidth, RailHeight + Depth}, 0.4f, 12);
    // Moves the centred outline so that its top is at `RailHeight` and its bottom at -`Depth`,
    // which is 0.2 below the underside of the deck.
    for (Vec2& point : profile)
        point.y += (RailHeight - Depth) / 2;
    return Outlines::Loop(profile);
}

std::vector<Vec3> CenterLine(const RoadLayout& road) {
    // Evenly spaced, as the path's direction turns gradually along each of its segments.
    std::vector<Vec3> points;
    // Each window begins where the last one ended, so its first station is skipped as already
    // added; only the very first point of the road gets in through the empty check.
    for (float from = 0; from < road.Length(); from += MeshStep)
        for (const float distance : road.Stations({from, std::min(from + MeshStep, road.Length())}, MeshStep))
            if (points.empty() || distance > from)
                points.push_back(road.PointAt({distance}));
    return points;
}

void BuildRoad(SceneObject& levelRoot, const RoadLayout& road) {
    SceneObject& root = levelRoot.AddChild("Road");
    root.Add<RoadPathHandler>(RoadPath(CenterLine(road)));
    auto& marker = root.Add<RoadHandler>();
    marker.roadConfigs = Shared().roadConfigs;
    marker.distanceTravelled = StartDistance;
    for (const RoadSpan span : PieceSpans(road)) {
        Transform& piece = AddPiece(root, road, span).transform;
        // Pieces are listed in road order, and each is in the list before the handler is told of
        // it. The call for the whole road comes last, once the colliders exist too.
        marker.roadPrefabs.emplace_back(piece);
        marker.OnPrefabRoadGenerated(piece);
    }
    AddColliders(root.AddChild("Colliders"), road);
    marker.OnMeshRoadGenerated();
}

}  // namespace Cascade
