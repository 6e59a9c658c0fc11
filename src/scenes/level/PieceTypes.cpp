/*
 * Finds the reader for a piece by the name in its "type" field. One table serves both the lookup
 * and the list of names in the refusal, so a new row is enough to make a type known to both.
 */
#include "scenes/level/PieceTypes.h"

#include "scenes/level/Blocks.h"
#include "scenes/obstacles/Obstacles.h"
#include "scenes/pieces/SetPieces.h"

#include <fmt/ranges.h>

namespace Cascade {
namespace {

// The reader is a plain function pointer, which lets the table be a compile-time constant.
struct PieceType {
    std::string_view name;
    PieceBuild (*read)(PiecePlan&);
};

// clang-format off
constexpr PieceType Types[] = {
    {"Block", ReadBlock},
    {"Island", ReadIsland},
    {"Deflector", ReadDeflector},
    {"BumperTrap", ReadBumperTrap},
    {"FanObstacle", ReadFanObstacle},
    {"Speeder", ReadSpeeder},
    {"Lava", ReadLava},
    {"SpecialBall", ReadSpecialBall},
    {"Stickman", ReadStickman},
    {"FractureObstacle", ReadFractureObstacle},
    {"SpiralMovement", ReadSpiral},
    {"VortexMovement", ReadVortex},
    {"FanZone", ReadFanZone},
    {"Ramp", ReadRamp},
    {"Hole", ReadHole},
    {"Stair", ReadStair},
};
// clang-format on

}  // namespace

PieceBuild ReadPiece(PiecePlan& plan) {
    const Json field = plan.entry["type"];
    const std::string name = field.As<std::string>();
    for (const PieceType& type : Types)
        if (type.name == name)
            return type.read(plan);
    // Reached only when no name matches exactly, case included. Nothing is returned after it,
    // because a refusal throws.
    field.Refuse(Format("must be one of {}", fmt::join(PieceTypeNames(), ", ")));
}

// The views point at the table's string literals, so they outlive the vector. Names come in table
// order.
std::vector<std::string_view> PieceTypeNames() {
    std::vector<std::string_view> names;
    for (const PieceType& type : Types)
        names.push_back(type.name);
    return names;
}

}  // namespace Cascade
