/*
 * Draws a level's plan over the map, turning road spots into points through the plan's own road.
 * It only reads the shared plan.
 */
#include "scenes/level/LevelSurvey.h"

#include "scenes/level/LevelChecks.h"

namespace Cascade {

void LevelSurvey::DrawMarks(MarkPen& pen) {
    constexpr Color Claimed = Color::Hex(0xFF7A00), Respawn = Color::Hex(0x00C853);
    const RoadLayout& road = plan->road;
    // With half the least spacing as radius, the spheres of two clones overlap only when they
    // stand too close together.
    for (const LevelPlan::Clone& clone : plan->clones)
        pen.WireSphere(road.PointAt(clone.spot), CloneSpacing / 2, Color::Black);
    for (const LevelPlan::Piece& piece : plan->pieces) {
        for (const PieceClaims::Zone& zone : piece.claims.zones) {
            std::vector<Vec3> route;
            for (const RoadSpot spot : zone.route) {
                route.push_back(road.PointAt(spot));
                // A zone without a radius shows only its route.
                if (zone.radius > 0)
                    pen.WireSphere(route.back(), zone.radius, Claimed);
            }
            pen.Polyline(route, Claimed);
        }
        if (piece.claims.respawn)
            pen.Sphere(road.PointAt(*piece.claims.respawn), 0.5f, Respawn);
    }
}

}  // namespace Cascade
