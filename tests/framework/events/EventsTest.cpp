/*
 * Follows events from the raise to the reaction. An event calls its listeners and then its
 * subscribers, a proxy hears an event and passes it on later, and raisers turn lifecycle steps or
 * physics contacts into calls. Arrivals are noted in the order they come, so the expectations fix
 * the sequence as well as the content.
 */
#include "engine/physics/RigidBody.h"
#include "framework/events/ContactRaisers.h"
#include "framework/events/LifecycleRaisers.h"

#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

using EventsTest = FrameworkTest;

// Lets a test supply the reaction as a lambda where the event wants a listener object.
struct Listener : IEventListener<int> {
    explicit Listener(std::function<void(int)> hear) : hear(std::move(hear)) {}
    void OnEventRaised(int value) override { hear(value); }

    std::function<void(int)> hear;
};

TEST_F(EventsTest, ListenersHearOnceEachAndBeforeSubscribers) {
    auto& event = Signal<IntGameEvent>("subscriber");
    Listener listener([&](int value) { heard.push_back(Format("listener {}", value)); });
    event.AddListener(listener);
    // The second add has no effect, which is also why the single removal below is enough.
    event.AddListener(listener);
    event.Raise(7);
    EXPECT_THAT(TakeHeard(), ElementsAre("listener 7", "subscriber 7"));

    event.RemoveListener(listener);
    event.Raise(8);
    EXPECT_THAT(heard, ElementsAre("subscriber 8"));
}

TEST_F(EventsTest, TheListenerListIsWalkedLive) {
    auto& event = Make<IntGameEvent>();
    std::string order;
    Listener added([&](int) { order += 'D'; });
    Listener a([&](int) { order += 'A', event.AddListener(added); });
    Listener b([&](int) { order += 'B', event.RemoveListener(b); });
    Listener c([&](int) { order += 'C'; });
    for (Listener* listener : {&a, &b, &c})
        event.AddListener(*listener);

    // In the first raise A appends D, giving A, B, C, D. B then removes itself from index 1, C
    // slides into its place, and the walk goes on at index 2 with D, so C is skipped. The second
    // raise walks A, C, D, and adding D again changes nothing.
    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(order, "ABD"
                     "ACD");
}

TEST_F(EventsTest, AnErrorEndsTheRaiseAndReachesTheRaiser) {
    auto& event = Signal<IntGameEvent>("subscriber");
    Listener failing([](int) { throw std::runtime_error("no"); });
    event.AddListener(failing);
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    // Listeners run before the subscriber, so the error stops the raise before anything is noted.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(EventsTest, AProxyPassesEachEventOnLaterWithTheLatestValue) {
    auto& event = Make<Framework::EventSystem::StringGameEvent>();
    auto& proxy = Spawn<Proxies::StringGameEventProxy>([&](auto& made) {
        made.gameEvent = event;
        made.delay = 1;
    });
    proxy.onGameEventTriggered.Add(owner, [&](const std::string& value) { heard.push_back(value); });

    event.Raise("first");
    // With a delay of 1 second, "first" falls due at 1 and "second" at 1.5.
    RunFor(0.5f);
    event.Raise("second");
    // An inactive proxy no longer hears the event, but the calls already waiting still go out.
    proxy.object.SetActive(false);
    event.Raise("unheard");
    EXPECT_THAT(heard, IsEmpty());
    // This reaches 1.6 seconds, past both calls. The value is read when a call goes out, not when
    // it was queued, so the first delivery also says "second".
    RunFor(1.1f);
    EXPECT_THAT(heard, ElementsAre("second", "second"));
}

TEST_F(EventsTest, ARaiseOnceProxyListensAgainWhenReEnabled) {
    auto& event = Make<VoidGameEvent>();
    auto& proxy = Spawn<VoidGameEventProxy>([&](auto& made) {
        made.gameEvent = event;
        made.raiseOnce = true;
    });
    int calls = 0;
    proxy.onGameEventTriggered.Add(owner, [&] { ++calls; });

    for (int round = 0; round < 2; ++round) {
        event.Raise();
        event.Raise();
        // Raise itself passes nothing on; the call comes in a later frame, and raiseOnce makes one
        // call of the two raises.
        EXPECT_EQ(calls, round);
        RunFrames(2);
        EXPECT_EQ(calls, round + 1);
        // Switching the proxy off and on makes it listen anew; without this the second round would
        // stay at 1.
        proxy.SetEnabled(false);
        proxy.SetEnabled(true);
    }
}

TEST_F(EventsTest, LifecycleRaisersFollowTheirObject) {
    SceneObject& object = SceneObject::Create("Raisers");
    // Kept inactive until the subscriptions are in place, or the awake and enable steps could pass
    // unheard.
    object.SetActive(false);
    const auto note = [&](LifecycleRaiser& raiser, const char* step) {
        raiser.onHappened.Add(owner, [this, step] { heard.push_back(step); });
    };
    note(object.Add<AwakeRaiser>(), "awake");
    note(object.Add<StartRaiser>(), "start");
    note(object.Add<OnEnableRaiser>(), "on");
    note(object.Add<OnDisableRaiser>(), "off");

    for (const bool isActive : {true, false, true, false}) {
        object.SetActive(isActive);
        RunFrames(1);
    }
    // Awake and start come once in the object's life, while on and off follow the switching. Start
    // comes after on.
    EXPECT_THAT(heard, ElementsAre("awake", "on", "start", "off", "on", "off"));
}

class ContactRaisersTest : public FrameworkTest {
protected:
    template <class Enter, class Stay, class Exit>
    void AddWall(bool isTrigger) {
        // Held until the function returns, so it spans the adding of the components and their
        // wiring.
        const WakeBarrier barrier;
        SceneObject& wall = SceneObject::Create("Wall");
        auto& box = wall.Add<BoxCollider>();
        box.size = {20, 4, 2};
        box.isTrigger = isTrigger;
        // A full bounce throws the ball back off a solid wall, which is what leads to the exit
        // phase.
        box.bounce = 1;
        const auto note = [&](auto& raiser, const char* phase) {
            raiser.tag = "Ball";
            raiser.onHappened.Add(owner, [this, phase](const auto&) {
                // Contact can last for many steps; dropping repeats leaves one "stay" however many
                // there are.
                if (heard.empty() || heard.back() != phase)
                    heard.push_back(phase);
            });
        };
        note(wall.Add<Enter>(), "enter");
        note(wall.Add<Stay>(), "stay");
        note(wall.Add<Exit>(), "exit");
    }

    void RollAtWall(std::string tag, float x) {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.tag = std::move(tag);
        ball.transform.SetPosition({x, 0, -3});
        ball.Add<SphereCollider>();
        auto& body = ball.Add<RigidBody>();
        // Gravity would otherwise pull the ball down on its way. At 10 units a second it goes from
        // z = -3 to about 7 if nothing stops it, right through a trigger spanning -1 to 1.
        body.SetFrozen(Freeze::Height);
        body.SetVelocity(Vec3::Forward * 10);
        RunFor(1);
    }
};

TEST_F(ContactRaisersTest, TriggersReactToTheirTagOnlyButLogEveryEntry) {
    AddWall<TriggerEnter, TriggerStay, TriggerExit>(true);
    RollAtWall("Stranger", -3);
    EXPECT_THAT(heard, IsEmpty());
    // The entry is logged although the tag does not match; the tag decides only whether onHappened
    // is called.
    EXPECT_EQ(log.Count("Stranger"), 1);
    // The first ball is still in the scene, so this one starts 6 units to its side. The wall is 20
    // wide and meets both.
    RollAtWall("Ball", 3);
    EXPECT_THAT(heard, ElementsAre("enter", "stay", "exit"));
}

TEST_F(ContactRaisersTest, CollisionsReactToTheirTagOnly) {
    AddWall<CollisionEnter, CollisionStay, CollisionExit>(false);
    RollAtWall("Stranger", -3);
    EXPECT_THAT(heard, IsEmpty());
    RollAtWall("Ball", 3);
    EXPECT_THAT(heard, ElementsAre("enter", "stay", "exit"));
}

}  // namespace
}  // namespace GameAssets::Scripts
