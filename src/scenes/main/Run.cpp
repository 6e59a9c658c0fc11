/*
 * Puts together the playable part of the main scene. `AddRun` sets up physics and collision
 * layers, registers the pooled cloner, and then calls one builder for each part. The builders
 * create scene objects and link their components to the shared configs, containers and events,
 * through which the parts mostly meet. The aim is tied more closely: its movement controller is
 * given the follower, thrower, line handler and power calculator directly, and all of these but
 * the thrower get the same pull point.
 */
#include "scenes/main/Run.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "framework/pool/PoolingSystem.h"
#include "run/Layers.h"
#include "run/aiming/IndicatorHandler.h"
#include "run/aiming/MovementController.h"
#include "run/aiming/PowerCalculator.h"
#include "run/aiming/Thrower.h"
#include "run/balls/BallController.h"
#include "run/balls/BallPooling.h"
#include "run/balls/Cloner.h"
#include "run/balls/CostumeController.h"
#include "run/balls/ShadowController.h"
#include "run/balls/ShadowPooling.h"
#include "run/camera/CameraMovement.h"
#include "run/camera/Follower.h"
#include "run/finish/Finish.h"
#include "run/road/LevelOptimizer.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Motion.h"
#include "scenes/level/RoadLayout.h"
#include "scenes/look/Look.h"
#include "scenes/models/Shadows.h"

namespace Cascade {
namespace {

/// A ball is 1 across and thrown at 30: under true gravity it would seem to float.
constexpr Vec3 Gravity{0, -30, 0};

/// The ball's centre at the start of every level. Nothing else puts the aim or the rig there.
Vec3 StartPosition(const SharedAssets& shared) {
    // Aim and rig both take their place from here, so they start at the same point. The height is
    // the one `AddRun` also gives to the aim guide.
    return {0, shared.gameConfigs->BallUpValue(), StartDistance};
}

// Links the run's state to progress, currency, zones, feedback and the events of a level. It is
// returned so that the caller of `AddRun` can complete it.
GameStatusHandler& AddStatus(const SharedAssets& shared) {
    auto& status = SceneObject::Create("GameStatus").Add<GameStatusHandler>();
    status.gameManager = shared.gameManager;
    status.levelLoader = shared.levelLoader;
    status.levelSystem = shared.levelSystem;
    status.currency = shared.currency;
    status.zoning = shared.zoning;
    status.container = shared.skinContainer;
    status.upgradeConfigs = shared.upgradeConfigs;
    status.ballContainer = shared.ballContainer;
    status.cameraFeedback = shared.cameraFeedback;
    status.hapticFeedback = shared.hapticFeedback;
    status.orvaneAnalyticsReporter = shared.orvaneAnalyticsReporter;
    status.onNextLevelLoaded = shared.onNextLevelLoaded;
    status.onGameStart = shared.onGameStarted;
    status.onGameWon = shared.onGameWon;
    status.onTriggerFinish = shared.onTriggerFinish;
    status.onShopEnabled = shared.onShopEnabled;
    status.onShopDisabled = shared.onShopDisabled;
    status.onGameRevive = shared.onGameRevive;
    status.onBallToTheHole = shared.onBallToTheHole;
    status.onBallSpawned = shared.onBallSpawned;
    return status;
}

// Handed to the pool as a recipe and run on an object that the pool supplies. A recipe receives
// nothing but that object, so this one fetches the shared assets itself.
void BuildCloner(SceneObject& root) {
    auto& cloner = root.Add<Cloner>();
    cloner.configs = Shared().gameConfigs;
    cloner.upgradeConfigs = Shared().upgradeConfigs;
    cloner.container = Shared().ballContainer;
    cloner.onCloneRaised = Shared().onCloneRaised;
    cloner.spread = 30;  // Launched all one way, a small burst rolls on as a clump.
}

// Three separate objects: the pool, the controller and the costumes. They are not linked to each
// other here; the controller and the costumes share the configs and the event for the next level.
void AddBalls(const SharedAssets& shared) {
    SceneObject::Create("BallPool").Add<BallPooling>();

    auto& controller = SceneObject::Create("Balls").Add<BallController>();
    controller.configs = shared.gameConfigs;
    controller.ballContainer = shared.ballContainer;
    controller.onNextLevelLoaded = shared.onNextLevelLoaded;
    controller.onTriggerFinish = shared.onTriggerFinish;
    controller.onGameNotRevived = shared.onGameNotRevived;
    controller.onGameEnded = shared.onGameEnded;

    auto& costumes = SceneObject::Create("Costumes").Add<CostumeController>();
    costumes.configs = shared.gameConfigs;
    costumes.skinContainer = shared.skinContainer;
    costumes.costumeContainer = shared.costumeContainer;
    costumes.onNextLevelLoaded = shared.onNextLevelLoaded;
}

void AddShadows(const SharedAssets& shared) {
    SceneObject& shadows = SceneObject::Create("Shadows");
    auto& pool = shadows.Add<ShadowPooling>();
    pool.skinContainer = shared.skinContainer;
    pool.ballShadowPrefab = BallShadow();
    pool.carShadowPrefab = CarShadow();
    // The same tuned size that `AddBallOfKind` gives a ball, so a change of it resizes balls and
    // shadows together.
    shadows.transform.SetLocalScale(Vec3::All(shared.gameConfigs->BallSize()));

    // Pool and controller sit on one object, and both kinds of shadow get the same offset.
    auto& controller = shadows.Add<ShadowController>();
    controller.configs = shared.gameConfigs;
    controller.ballShadowOffset = controller.carShadowOffset = {0, -0.38f, 0};  // Clear of a slope.
    controller.onNextLevelLoaded = shared.onNextLevelLoaded;
}

void AddCuller(const SharedAssets& shared) {
    auto& culler = SceneObject::Create("LevelOptimizer").Add<LevelOptimizer>();
    culler.configs = shared.gameConfigs;
    culler.container = shared.ballContainer;
    culler.onNextLevelLoaded = shared.onNextLevelLoaded;
    culler.onGameStart = shared.onGameStarted;
}

// Builds the rig as a chain of `Rig`, `CameraRoot` and `CameraTarget`, and gives the follower the
// two inner transforms. `pullPoint` belongs to the aim, which must therefore exist first.
Follower& AddRig(const SharedAssets& shared, Transform& pullPoint) {
    SceneObject& rig = SceneObject::Create("Rig");
    rig.transform.SetPosition(StartPosition(shared));
    SceneObject& cameraRoot = rig.AddChild("CameraRoot");

    auto& follower = rig.Add<Follower>();
    follower.configs = shared.gameConfigs;
    follower.container = shared.ballContainer;
    follower.roadConfigs = shared.roadConfigs;
    follower.cameraRoot = cameraRoot.transform;
    follower.cameraTarget = cameraRoot.AddChild("CameraTarget").transform;
    follower.indicator = pullPoint;
    follower.onTriggerFinish = shared.onTriggerFinish;
    follower.onTriggerEnded = shared.onFinishEnded;
    follower.onGameNotRevived = shared.onGameNotRevived;
    // Runs at once instead of waiting for an event, so it has to stay below the links.
    follower.UpdateCameraOffsets();
    return follower;
}

/// Near the finish it looks up further, so that the walls come in below the top bar, and stay there.
void LookUpNearTheFinish(Camera& camera, float lookUp) {
    constexpr float FinishLookUp = 12;  ///< Degrees.
    // Of the camera, before the finish's line: where it starts to look up, and where it has. It keeps some
    // twelve behind the lead ball, and the walls show when that ball is eight from the line.
    constexpr float From = 50, To = 25;
    // The lambda is mutable because it keeps the finish it has found from one call to the next,
    // and searches only while it has none.
    camera.object.Add<Kit::Motion>([lookUp, finish = Ref<Finish>()](Transform& place, float) mutable {
        if (!finish)
            finish = Find<Finish>();  // The level is built after the camera.
        // Until there is a finish, the camera keeps the tilt it was created with.
        if (!finish)
            return;
        // Ahead of the line the camera's local z is negative, so the sign is turned to give a
        // distance that shrinks towards 0 at the line.
        const float before = -finish->transform.ToLocal(place.Position()).z;
        // From 4 degrees at a distance of 50, the tilt passes 8 at 37.5 and reaches 12 at 25. The
        // minus is there because a negative turn about x looks up. This replaces the whole local
        // rotation, so any other turn given to the camera itself would be lost.
        place.SetLocalRotation(
            Quat::Euler({-Lerp(lookUp, FinishLookUp, InverseLerp(From, To, before)), 0, 0}));
    });
}

// Uses two objects, so that `CameraMovement` on the mount and the tilt on its child each have a
// transform of their own.
void AddCamera(const SharedAssets& shared) {
    constexpr float LookUp = 4;  ///< Degrees.
    SceneObject& mount = SceneObject::Create("CameraMount");
    // The mount looks straight at the ball. Tilted up from that, the camera shows more of what lies ahead.
    auto& camera = mount.AddChild("Camera", {}, Quat::Euler({-LookUp, 0, 0})).Add<Camera>();
    // Gets the same angle the camera was created with, so the tilt does not jump when the finish
    // is first found.
    LookUpNearTheFinish(camera, LookUp);
    camera.fieldOfView = 66;
    camera.nearClip = 3;  // On the way down a spiral it passes through the turn above, which must not show.
    // The distance at which `LoadZones` lets the haze end, so that things are cut off where the
    // haze has already covered them. Change the one constant and both follow.
    camera.farClip = HazeEnd;

    auto& movement = mount.Add<CameraMovement>();
    movement.configs = shared.gameConfigs;
    movement.onShopEnabled = shared.onShopEnabled;
    movement.onShopDisabled = shared.onShopDisabled;
    movement.onFinishEnded = shared.onFinishEnded;
}

// The line is a child of the aim, while its handler sits on the aim itself. The handler gets both
// the line's object and its renderer, along with the pull point.
IndicatorHandler& AddAimLine(const SharedAssets& shared, SceneObject& aim, Transform& pullPoint) {
    SceneObject& lineBase = aim.AddChild("AimLine");
    auto& line = lineBase.Add<LineRenderer>();
    line.material = RoadLook().aimLine;
    line.width = AimLineWidth;
    // Lies flat, to be seen from above, instead of turning towards the camera.
    line.facing = LineRenderer::Facing::Up;
    // Plain white for the first four fifths, then thinning out to an alpha of 0.2 at the far end.
    line.colorAlong = {{{0.8f, Color::White}, {1, Color::White.WithAlpha(0.2f)}}};

    auto& handler = aim.Add<IndicatorHandler>();
    handler.configs = shared.gameConfigs;
    handler.upgradeConfigs = shared.upgradeConfigs;
    handler.lineBase = lineBase;
    handler.throwPowerLine = line;
    handler.indicator = pullPoint;
    handler.onTriggerFinish = shared.onTriggerFinish;
    handler.onGameNotRevived = shared.onGameNotRevived;
    return handler;
}

// Shares the aim's object. It is linked to no event for the start or the next level; those go to
// the movement controller, which holds a reference to it.
Thrower& AddThrower(const SharedAssets& shared, SceneObject& aim) {
    auto& thrower = aim.Add<Thrower>();
    thrower.configs = shared.gameConfigs;
    thrower.upgradeConfigs = shared.upgradeConfigs;
    thrower.container = shared.ballContainer;
    thrower.cameraFeedback = shared.cameraFeedback;
    thrower.hapticFeedback = shared.hapticFeedback;
    thrower.onCloneRaised = shared.onCloneRaised;
    thrower.onGameNotRevived = shared.onGameNotRevived;
    return thrower;
}

// Builds the objects first, `Aim` with `Pivot` and `PullPoint` below it, as the components that
// follow need the pull point. The movement controller comes last in the wiring, since it refers to
// all the others.
void AddAim(const SharedAssets& shared) {
    SceneObject& aim = SceneObject::Create("Aim");
    aim.transform.SetPosition(StartPosition(shared));
    SceneObject& pivot = aim.AddChild("Pivot");
    Transform& pullPoint = pivot.AddChild("PullPoint").transform;

    auto& power = aim.Add<PowerCalculator>();
    power.configs = shared.gameConfigs;
    power.powerIndicator = pullPoint;

    auto& movement = aim.Add<MovementController>();
    movement.configs = shared.gameConfigs;
    movement.container = shared.ballContainer;
    movement.orvaneAnalyticsReporter = shared.orvaneAnalyticsReporter;
    // The rig is made here and not in `AddRun` because its follower needs the pull point, which is
    // local to this function.
    movement.follower = AddRig(shared, pullPoint);
    movement.thrower = AddThrower(shared, aim);
    movement.indicatorHandler = AddAimLine(shared, aim, pullPoint);
    movement.powerCalculator = power;
    movement.indicator = pullPoint;
    // The pivot is the pull point's parent, so turning it swings the point around the aim.
    movement.root = pivot.transform;
    movement.onNextLevelLoaded = shared.onNextLevelLoaded;
    movement.onGameStart = shared.onGameStarted;
    movement.onTriggerFinish = shared.onTriggerFinish;
    movement.onGameNotRevived = shared.onGameNotRevived;
    movement.onCloneRaised = shared.onCloneRaised;
}

}  // namespace

// `pool` should come from `AddFramework`, which assigns the list of items as a whole. The cloner
// is appended to that list, so it has to be added after the assignment or it would be lost.
GameStatusHandler& AddRun(PoolingSystem& pool) {
    const SharedAssets& shared = Shared();
    Physics().SetGravity(Gravity);
    Layers::SetUpCollisions();
    Layers::SetUpAimGuide(shared.gameConfigs->BallUpValue());
    pool.poolingItems.push_back({{"Cloner", BuildCloner}, 50});

    GameStatusHandler& status = AddStatus(shared);
    AddBalls(shared);
    AddShadows(shared);
    AddAim(shared);
    AddCamera(shared);
    AddCuller(shared);
    return status;
}

}  // namespace Cascade
