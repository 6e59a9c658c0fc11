/*
 * Checks what a stream of callbacks does when they change it, throw, or lose their owner during or
 * between emissions. Callbacks append letters to one string, so its contents show who was called
 * and in which order.
 */
#include "support/WorldTest.h"

namespace Engine {
namespace {

class StreamTest : public WorldTest {
protected:
    auto Noting(char letter) {
        return [this, letter] { heard += letter; };
    }

    Subject<> subject;
    std::string heard;
};

TEST_F(StreamTest, ACallbackMaySubscribeDisposeAndEmitAgain) {
    Subscription first, third;
    // The nested emission reaches "b" and the three new "n", then this callback adds its "a", and
    // the outer emission goes on to "b" but not to callbacks added since it began: "bnnnab". The
    // long string lives on the heap, so reading it after disposing shows that a running callback
    // is kept alive.
    first = subject.Subscribe(owner, [&, letter = std::string(100, 'a')] {
        first.Dispose();
        third.Dispose();
        for (int i = 0; i < 3; ++i)
            subject.Subscribe(owner, Noting('n'));
        subject.Emit();
        heard += letter[0];
    });
    subject.Subscribe(owner, Noting('b'));
    third = subject.Subscribe(owner, Noting('c'));

    subject.Emit();
    EXPECT_EQ(heard, "bnnnab");
}

TEST_F(StreamTest, ClearingFromInsideSilencesTheRest) {
    subject.Subscribe(owner, [&] { subject.Clear(); });
    subject.Subscribe(owner, Noting('b'));
    subject.Emit();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(subject.HasSubscribers());
}

TEST_F(StreamTest, ASubscriptionOutlivesDeactivationAndEndsOnDestruction) {
    SceneObject& neverActive = Template("pooled", [](SceneObject&) {}).InstantiateInactive();
    const Subscription subscription = subject.Subscribe(neverActive, Noting('a'));
    subject.Emit();
    neverActive.Destroy();
    RunFrames(1);
    subject.Emit();

    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(subscription.IsActive());
}

TEST_F(StreamTest, AnErrorEndsTheEmissionAndLeavesTheStreamUsable) {
    Subscription failing = subject.Subscribe(owner, [] { throw std::runtime_error("broken"); });
    subject.Subscribe(owner, Noting('b'));
    // The error reaches whoever emits, and "b", next in line, is not called.
    EXPECT_THROW(subject.Emit(), std::runtime_error);
    EXPECT_EQ(heard, "");

    failing.Dispose();
    subject.Emit();
    EXPECT_EQ(heard, "b");
}

}  // namespace
}  // namespace Engine
