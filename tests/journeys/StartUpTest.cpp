/*
 * Covers the way from launch to the first level: the push and consent questions, the cover over
 * the loading game, notices about saved progress, and a remote host that is slow or silent. The
 * cases with a host run against a loopback server, whose recorded requests show what was really
 * sent. Waiting times matter throughout, since several checks bracket the moment at which
 * something appears or goes away.
 */
#include "engine/storage/Database.h"
#include "engine/storage/Settings.h"
#include "sdk/Services.h"
#include "services/remote/RemoteValues.h"
#include "support/GameTest.h"
#include "support/LoopbackHost.h"

#include <fstream>

namespace Cascade {
namespace {

using Sdk::Eventually;
using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::StartsWith;

using StartUp = GameTest;

class StartUpWithHost : public GameTest {
protected:
    // The server member is already constructed when this body runs, so its address is known before
    // a test launches the game.
    StartUpWithHost() { options.deployment.host = server.Address(); }

    Sdk::LoopbackHost server;
};

TEST_F(StartUp, PushAsksOnceAndItsAnswerIsReportedTwice) {
    Launch();
    Press("push.allow");
    const std::vector<std::string> events = TakeEventNames();
    ASSERT_THAT(events, ElementsAre(StartsWith("onesig_"), "push_notification_accepted",
                                    "push_notification_accepted"));

    Launch();
    // The question must stay away for three whole seconds; the event list then holds just the
    // first of the earlier events.
    EXPECT_FALSE(game->WaitUntil([&] { return game->CanPress("push.allow"); }, 3));
    EXPECT_THAT(TakeEventNames(), ElementsAre(events[0]));
}

TEST_F(StartUp, TheCoverTakesEveryTouchUntilItLiftsAndNeverComesBack) {
    options.deployment.ads = Sdk::AdMode::Late;
    Launch();
    game->RunFrame();
    game->RunFrame();
    // The game scene is already loaded under the cover, so the cover alone keeps touches from it.
    EXPECT_TRUE(Scenes::Loaded("Game"));
    Press("push.deny");

    game->Wait(4.5f);
    // This tap falls on the cover. The run still waiting a second later shows that it was not
    // passed on.
    game->Tap({270, 480});
    EXPECT_THAT(game->Controls(), IsEmpty());
    game->Wait(1);
    EXPECT_EQ(game->Run(), RunState::Waiting);
    // The settings button must be pressable now and remain so for six seconds; a returning cover
    // would make the wait succeed.
    EXPECT_FALSE(game->WaitUntil([&] { return !game->CanPress("hud.settings"); }, 6));
    EXPECT_TRUE(Shows("横幅广告"));
}

TEST_F(StartUp, ADamagedProgressFileIsAnnouncedForAWhile) {
    // The temporary stream closes at the end of this statement, so the damaged file is complete
    // before the launch.
    std::ofstream(dataFolder.path / "progress.db") << std::string(5000, 'x');
    LaunchToLevel();
    EXPECT_TRUE(Shows("存档已损坏"));
    EXPECT_TRUE(Shows(Settings().DamagedFile().value().filename().string()));
    game->Wait(15);
    EXPECT_FALSE(Shows("存档已损坏"));
}

TEST_F(StartUp, ProgressThatCannotBeWrittenIsAnnouncedForAsLongAsThatLasts) {
    LaunchToLevel();
    EXPECT_FALSE(Shows("无法保存"));
    Database other(dataFolder.path / "progress.db");
    // A second connection makes inserts into the settings fail while the file itself stays
    // readable.
    other.Run("CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    Settings().SetFloat("currency", 2);
    game->Wait(0.1f);
    EXPECT_TRUE(Shows("无法保存"));

    other.Run("DROP TRIGGER refuse");
    // The test sets no further value, so the notice has to go without another change from it.
    game->Wait(2);
    EXPECT_FALSE(Shows("无法保存"));
}

TEST_F(StartUpWithHost, ConsentIsAskedOnceBeforeTheGameAndCanBeChangedInTheSettings) {
    server.SetOpen({.body = R"({"consentRequired": true, "remote": {"static_throwPower": "41"}})"});
    Launch();
    WaitFor("consent.accept");
    game->Wait(10);
    // Ten seconds without an answer do not load the game: consent has no time limit here.
    EXPECT_FALSE(Scenes::Loaded("Game"));
    Press("consent.decline");
    WaitForLevel();
    // Remote values apply even though consent was declined.
    EXPECT_EQ(RemoteValues::GetThrowPower(), 41);

    Launch();
    WaitFor("hud.settings");
    Press("hud.settings");
    game->Wait(1);
    Press("hud.privacy");
    EXPECT_TRUE(Shows("已停止发送"));
    // The server has recorded both launches, so this covers the time since consent was first
    // declined.
    EXPECT_THAT(server.Requests("/v3/event"), IsEmpty());

    Press("consent.accept");
    EXPECT_TRUE(Shows("正在发送"));
    Press("privacy.close");
    // Sending is not immediate, so the accepted events are looked at only after a request has
    // arrived.
    EXPECT_TRUE(Eventually([&] { return !server.Requests("/v3/event").empty(); }));
    EXPECT_THAT(server.Accepted("type"), Contains("push_notification_rejected"));
}

TEST_F(StartUpWithHost, ASlowHostIsNotWaitedForAndItsAnswerCountsFromTheNextLoad) {
    options.deployment.ads = Sdk::AdMode::Empty;
    server.SetOpen({.hangs = true});
    Launch();
    WaitUntil([] { return static_cast<bool>(Scenes::Loaded("Game")); }, "the main scene", 2.1f);
    WaitForLevel();

    server.SetOpen({.body = R"({"consentRequired": true, "remote": {"static_throwPower": "41"}})"});
    ASSERT_TRUE(Sdk::Get().publisher.AwaitOpen(20));
    game->Wait(1);
    // The late answer has come but the level keeps the default of 30; the restart below asks for
    // consent and then brings 41.
    EXPECT_EQ(RemoteValues::GetThrowPower(), 30);

    Press("hud.restart");
    Press("consent.accept");
    EXPECT_EQ(RemoteValues::GetThrowPower(), 41);
    EXPECT_TRUE(Eventually([&] { return !server.Requests("/v3/event").empty(); }));
}

TEST_F(StartUpWithHost, SlowFramesDoNotLengthenTheWaitForTheHost) {
    server.SetOpen({.hangs = true});
    Launch();
    for (int frame = 0; frame < 4; ++frame) {
        game->RunFrame();
        // Four seconds pass on the host's clock in just four frames, so a wait counted in frames
        // would not be over yet.
        game->host.now += std::chrono::seconds(1);
    }
    EXPECT_TRUE(Scenes::Loaded("Game"));
}

}  // namespace
}  // namespace Cascade
