/*
 * Turns a skin's name into a ball that can be built. All looks stand in one table, which both
 * public functions search: BallTemplate returns a recipe that builds a whole ball later, and
 * AddBallLook puts only the looks on an object at once. Both end in AddLook, which either adds a
 * painted sphere or calls the vehicle's own builder. The recipes point into the table instead of
 * copying from it, which works because the table is static and constant.
 */
#include "scenes/models/SkinModels.h"

#include "engine/render/Cached.h"
#include "engine/render/SphereRenderer.h"
#include "engine/render/Texture.h"
#include "run/balls/CustomBall.h"
#include "scenes/main/BallBody.h"
#include "scenes/models/BallPatterns.h"
#include "scenes/models/Paints.h"
#include "scenes/models/Vehicles.h"

namespace Cascade {

namespace {

constexpr int PatternHeight = 160;  ///< Pixels from pole to pole: enough for the shop's close-up.

/// Either a pattern on a sphere, or a vehicle and its paint.
struct BallLook {
    std::string name;
    BallPatterns::Pattern pattern;
    // Decides which kind of look it is: when null, `pattern` is used and `paint` ignored; when
    // set, the other way round.
    Transform& (*addVehicle)(SceneObject&, const std::string&, Color) = nullptr;
    Color paint;
};

// Returns null for an unknown name. The pointer stays valid for the rest of the program, as the
// table is filled on the first call and not changed afterwards.
const BallLook* FindLook(std::string_view name) {
    using namespace BallPatterns;
    using namespace Paints;
    // Names must be unique: the search stops at the first match, and the names also serve as keys
    // for cached materials and shared meshes.
    static const std::vector<BallLook> looks{
        {"Ball01", Stars(Red, White)},
        {"Ball02", Stars(Blue, White)},
        {"Ball03", Stars(Gold, White)},
        {"BeachBall", BeachBall},
        {"Football", Football},
        {"Basketball", Basketball},
        {"Watermelon", Watermelon},
        {"Strawberry", Strawberry},
        {"Citrus", Citrus},
        {"Candy01", CandySwirl(Pink)},
        {"Candy02", CandySwirl(Mint)},
        {"Candy03", CandySwirl(Purple)},
        {"Billiard01", Billiard(Gold, 1)},
        {"Billiard08", Billiard(Soot, 8)},
        {"Billiard11", Billiard(Red, 11)},
        {"Panda", Panda},
        {"Ladybird", Ladybird},
        {"Bee", Bee},
        {"Earth", Earth},
        {"GasGiant", GasGiant},
        {"Moon", Moon},
        {"Magma", Magma},
        {"MirrorBall", MirrorBall},
        {"Gold", Treasure},
        {.name = "Wheel01", .addVehicle = AddWheel, .paint = Orange},
        {.name = "Wheel02", .addVehicle = AddWheel, .paint = Sky},
        {.name = "Car01", .addVehicle = AddCar, .paint = Red},
        {.name = "Car02", .addVehicle = AddCar, .paint = Blue},
        {.name = "Car03", .addVehicle = AddCar, .paint = Gold},
    };
    const auto found = std::ranges::find(looks, name, &BallLook::name);
    return found == looks.end() ? nullptr : &*found;
}

// Returns the part that is to roll: the object itself for a sphere, but for a vehicle the part its
// builder chose, such as a car's rear axle, so that the body stays upright.
Transform& AddLook(SceneObject& object, const BallLook& look) {
    if (look.addVehicle)
        return look.addVehicle(object, look.name, look.paint);
    object.Add<SphereRenderer>(Cached(look.name, [&look] {
        // Captures a reference to the table's entry, so whenever the texture calls it, the pattern
        // is still there. `look` must therefore come from the table and not be a temporary.
        const auto paint = [&look] { return Image::PaintSphere(PatternHeight, look.pattern); };
        return Material::Make({.texture = std::make_shared<Texture>(paint, Wrap::Repeat), .gloss = 1});
    }));
    return object.transform;
}

void BuildBall(SceneObject& root, const BallLook& look) {
    AddBall(root);
    AddLook(root, look);
}

// The look goes on a child, so that the ball can handle the whole skin and the rolling part
// separately. For a wheel or a car, the latter is a child of the skin.
void BuildCustomBall(SceneObject& root, const BallLook& look) {
    CustomBall& ball = AddCustomBall(root);
    SceneObject& skin = root.AddChild("Skin");
    ball.skin = skin.transform;
    ball.rotatiableChild = AddLook(skin, look);
    // Slower than true rolling, at which the tread would seem to stand still or run backward.
    ball.rotateSpeed = 45;
}

}  // namespace

// Takes the name from the table and not from the argument, so the caller's text needn't outlive
// the call. The lookup happens here, and the building when the template is used.
Template BallTemplate(std::string_view name) {
    const BallLook* look = FindLook(name);
    if (!look)
        return {};
    if (look->addVehicle)
        return {look->name, [look](SceneObject& root) { BuildCustomBall(root, *look); }};
    return {look->name, [look](SceneObject& root) { BuildBall(root, *look); }};
}

Transform& AddBallLook(SceneObject& object, std::string_view name) {
    const BallLook* look = FindLook(name);
    // Checked before anything is added, so a failed call leaves the object as it was.
    if (!look)
        throw std::invalid_argument(Format("There is no ball called {}", name));
    return AddLook(object, *look);
}

}  // namespace Cascade
