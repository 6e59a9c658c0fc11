/*
 * Drives a small world frame by frame and checks when objects wake, start, update, are disabled
 * and are destroyed. Witness components append a line to one diary owned by the fixture at the
 * steps of their life, callbacks made by the fixture add their own lines, and a test compares the
 * result with the expected sequence. Other tests cover handles, faults and reparenting directly.
 * Since destruction is carried out only as a frame runs, the tests run frames before they look.
 */
#include "support/WorldTest.h"

#include "engine/input/Touch.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes down its life, and runs `onAwake` when it wakes.
class Witness : public Component {
public:
    explicit Witness(Diary& diary) : diary(diary) {}

    using Component::After;
    using Component::EveryFrame;
    using Component::EveryPhysicsStep;

    std::function<void()> onAwake, onStart;
    bool notesUpdates = false;

private:
    void Note(std::string_view step) { diary.push_back(Format("{} {}", object.name, step)); }

    void Awake() override {
        Note("wakes");
        if (onAwake)
            onAwake();
    }
    void Start() override {
        Note("starts");
        if (onStart)
            onStart();
    }
    void Update() override {
        if (notesUpdates)
            Note("updates");
    }
    void OnDisable() override { Note("is disabled"); }
    void OnDestroy() override { Note("is destroyed"); }

    Diary& diary;
};

class SceneTest : public WorldTest {
protected:
    // Witnesses still alive at the end write to `diary` as they go. The members here are destroyed
    // before the base class, so the world has to be torn down in this body, while `diary` still
    // exists.
    ~SceneTest() override {
        EXPECT_EQ(Faults::Count(), expectedFaults);
        world.reset();
    }

    Witness& AddWitness(std::string name) { return SceneObject::Create(std::move(name)).Add<Witness>(diary); }
    // Accepts whatever arguments it is called with, so one kind of callback serves streams, finger
    // events and load notices alike.
    auto Noting(std::string line) {
        return [this, line](auto&&...) { diary.push_back(line); };
    }
    // Leaves the diary empty, so the next expectation covers only what happened since.
    Diary TakeDiary() { return std::exchange(diary, {}); }

    Diary diary;
};

TEST_F(SceneTest, AFrameRunsInItsOrder) {
    Scenes::Register("Main", [&] {
        Witness& a = AddWitness("a");
        a.notesUpdates = true;
        // Set after the witness was added and still run, because objects made by a scene's builder
        // wake only once the builder is done. Capturing the reference `a` binds to the component
        // itself, which outlives the builder's locals.
        a.onAwake = [&] {
            // A delay of 0 still falls after the updates and the frame stream. Destruction asked
            // for here is completed within the same frame, hence the last two lines of the diary.
            a.After(0, [&] {
                diary.push_back("delayed call");
                a.object.Destroy();
            });
            a.EveryFrame(Noting("frame stream"));
            a.EveryPhysicsStep(Noting("physics stream"));
            Touch().onFingerDown.Subscribe(a, Noting("finger"));
        };
        AddWitness("b");
    });
    Scenes::Load("Main");
    host.Send(FingerEvent{FingerEvent::Phase::Down, {5, 5}});
    RunFrames(1);

    EXPECT_THAT(diary,
                ElementsAre("a wakes", "b wakes", "a starts", "b starts", "finger", "physics stream",
                            "a updates", "frame stream", "delayed call", "a is disabled", "a is destroyed"));
}

TEST_F(SceneTest, TheOldSceneAndItsTweensAreGoneBeforeTheNewOneWakes) {
    Scenes::Register("Main", [&] {
        Witness& main = AddWitness("main");
        // Comes due six frames after waking, but the next load follows after two. The full second
        // run later would reveal it if it outlived its owner.
        main.After(0.1f, Noting("late call"));
        main.onStart = [&] { Scenes::LoadAdditive("Level", main, Noting("loaded")); };
    });
    Scenes::Register("Level", [&] { AddWitness("level"); });
    Scenes::Register("Empty", [&] { AddWitness("new"); });
    AddWitness("survivor").object.SurviveSceneLoads();
    RunFrames(1);
    TakeDiary();

    Scenes::Load(0);
    RunFrames(2);
    EXPECT_THAT(TakeDiary(),
                ElementsAre("main wakes", "main starts", "level wakes", "loaded", "level starts"));

    // Still pending when the next load replaces everything, so neither a second "level wakes" nor
    // its callback's line may appear.
    Scenes::LoadAdditive("Level", owner, Noting("cancelled load"));
    Scenes::Load("Empty");
    RunFor(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("main is disabled", "level is disabled", "main is destroyed",
                                         "level is destroyed", "new wakes", "new starts"));
    EXPECT_FALSE(Scenes::Loaded("Level"));
    EXPECT_EQ(Find<Witness>()->object.name, "survivor");
}

TEST_F(SceneTest, AComponentWakesOnlyWhenItsObjectIsFirstActive) {
    const Template recipe("copy", [&](SceneObject& root) { root.AddChild("part").Add<Witness>(diary); });
    SceneObject& copy = recipe.InstantiateInactive();
    RunFrames(2);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_FALSE(Find<Witness>());

    // Going active and inactive again before a frame runs wakes the part but does not start it.
    // The later activation brings the start without a second waking.
    copy.SetActive(true);
    copy.SetActive(false);
    RunFrames(1);
    copy.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(diary, ElementsAre("part wakes", "part is disabled", "part starts"));
}

TEST_F(SceneTest, OneThatDestroysItselfOnWakingNeverStarts) {
    {
        // Holds back waking until the end of this block. Without it the witness would wake inside
        // AddWitness, before `onAwake` is set.
        const WakeBarrier barrier;
        Witness& copy = AddWitness("copy");
        copy.onAwake = [&] { copy.object.Destroy(); };
    }
    RunFrames(1);
    EXPECT_THAT(diary, ElementsAre("copy wakes", "copy is destroyed"));
}

TEST_F(SceneTest, AChildGoesWithItsDestroyedParentEvenIfItIsMovedAwayFirst) {
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = parent.AddChild("child");
    // Condemns the children it has at this moment, so moving one away before the frame runs does
    // not save it.
    parent.Destroy();
    child->transform.SetParent(nullptr);
    RunFrames(1);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, HandlesReadAsAbsentOnceTheirTargetIsDestroyed) {
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<Witness> child = parent.AddChild("child").Add<Witness>(diary);
    const Ref<Witness> alone = AddWitness("alone");
    const Ref<SceneObject> itsObject = alone->object;

    child->object.Destroy();
    parent.Destroy();
    parent.Destroy();
    // Destroys the component alone; its object must stay, as `itsObject` shows.
    alone->Destroy();
    EXPECT_TRUE(child);
    RunFrames(1);
    // A new witness may get the memory just freed, and the old handles must not take it for their
    // target.
    AddWitness("in the same memory, perhaps");

    EXPECT_FALSE(child);
    EXPECT_FALSE(alone);
    EXPECT_TRUE(itsObject);
    EXPECT_THAT([&] { child->IsEnabled(); },
                testing::ThrowsMessage<AbsentError>(testing::HasSubstr("Witness")));
}

TEST_F(SceneTest, AFaultIsLoggedWithItsObjectAndTheFrameGoesOn) {
    Witness& broken = AddWitness("broken");
    broken.onStart = [] { throw std::runtime_error("no link"); };
    broken.EveryFrame([] { throw std::runtime_error("no luck"); });
    AddWitness("next").EveryFrame(Noting("still heard"));
    RunFrames(1);

    expectedFaults = 2;
    // One fault comes from the start and one from the frame callback, so a failed start does not
    // cancel the component's stream.
    EXPECT_EQ(log.Count("fault in broken"), 2);
    EXPECT_THAT(diary, testing::IsSupersetOf({"next starts", "still heard"}));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndTakesOnTheParentsActivity) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform.SetPose({1, 2, 3}, Quat::Yaw(90));
    parent.transform.SetLocalScale(Vec3::All(2));
    Transform& child = parent.AddChild("child", {0, 0, 1}).transform;
    // Yaw by 90 degrees turns the local (0, 0, 1) into (1, 0, 0), the scale doubles it, and adding
    // (1, 2, 3) gives (3, 2, 3).
    EXPECT_THAT(child.Position(), IsNear(Vec3{3, 2, 3}, 1e-5f));

    parent.SetActive(false);
    // Leaving the parent moves its turn and scale into the child's own values, so the local scale
    // becomes 2. Activity is not carried over: the child was inactive only through its parent.
    child.SetParent(nullptr);
    EXPECT_TRUE(child.object.IsActive());
    EXPECT_THAT(child.Position(), IsNear(Vec3{3, 2, 3}, 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(Vec3::Right, 1e-5f));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3::All(2), 1e-5f));

    child.SetParent(&parent.transform);
    EXPECT_FALSE(child.object.IsActive());
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3::Forward, 1e-5f));
    // Would make a loop of parents, as the child already hangs below this one.
    EXPECT_THROW(parent.transform.SetParent(&child), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
