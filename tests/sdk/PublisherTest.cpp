#include "engine/host/TemporaryFolder.h"
#include "engine/storage/Settings.h"
#include "sdk/Services.h"
#include "sdk/publisher/UploadQueue.h"
#include "support/LoopbackHost.h"
#include "support/WorldTest.h"

#include <fstream>
#include <set>

namespace Sdk {
namespace {

using namespace Engine;
using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* Secret = "hunter2";
constexpr const char* AsksConsent = R"({"consentRequired": true})";

class PublisherTest : public WorldTest {
protected:
    ~PublisherTest() override { EndSession(); }

    /// Ends the last session, if there is one, and starts the next on the same data folder.
    Publisher& StartSession(const std::string& address) {
        EndSession();
        Settings().Open(folder.path);
        Publisher& publisher =
            Start({.host = address, .remote = {{"a", "file"}, {"b", "file"}}}, folder.path).publisher;
        publisher.Open("cascade", Secret);
        return publisher;
    }

    Publisher& OpenSession() {
        Publisher& publisher = StartSession(server.Address());
        EXPECT_TRUE(publisher.AwaitOpen(20));
        return publisher;
    }

    void EndSession() {
        RunFrames(1);
        world.emplace(host);
    }

    static void Send(const std::string& type) { Get().publisher.SendEvent({{"type", type}}); }

    void ExpectDelivered(const std::vector<std::string>& types) {
        Eventually([&] { return server.Accepted("type").size() >= types.size(); });
        EXPECT_EQ(server.Accepted("type"), types);
    }

    TemporaryFolder folder;
    LoopbackHost server;
};

TEST_F(PublisherTest, RecordsReachTheirIntakesInOrderEachWithItsOwnId) {
    std::vector<std::string> types;
    for (int session = 0; session < 2; ++session) {
        OpenSession().SendTransaction({{"type", "currency"}});
        for (int i = 0; i < 130; ++i)
            Send(types.emplace_back(Format("event{}", types.size())));
        ExpectDelivered(types);
    }
    EndSession();

    EXPECT_THAT(server.Accepted("type", "/v3/transaction"), ElementsAre("currency", "currency"));
    const std::vector<std::string> ids = server.Accepted("id"), users = server.Accepted("user_id");
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), types.size());
    EXPECT_THAT(users, Each(users.at(0)));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "events.jsonl"));
}

TEST_F(PublisherTest, TheHostsValuesReplaceThoseOfTheDeploymentOnce) {
    server.SetOpen({.body = R"({"consentRequired": false, "remote": {"b": "host", "c": null},
                                "ads": {"retry_periods": ["5"], "callback_logs": true}, "news": 1})"});
    Publisher& publisher = OpenSession();
    EXPECT_THAT(publisher.TakeUpdate(), ElementsAre(Pair("a", "file"), Pair("b", "host")));
    EXPECT_THAT(publisher.GetAdConfig(), FieldsAre(ElementsAre(5), true));
    EXPECT_THAT(publisher.TakeUpdate(), IsEmpty());
}

TEST_F(PublisherTest, NothingIsUploadedUntilConsentIsGivenOrAfterItIsWithdrawn) {
    server.SetOpen({.body = AsksConsent});
    OpenSession().TakeUpdate();
    EXPECT_TRUE(Get().publisher.IsAskingConsent());
    Send("unanswered");

    OpenSession().SetConsent(Consent::Declined);
    Send("declined");

    server.SetOpen({});
    OpenSession();
    Send("still declined");
    EndSession();
    EXPECT_THAT(server.Requests("/v3/event"), IsEmpty());
    EXPECT_EQ(server.Requests("/v3/open").at(0).body, R"({"game_id":"cascade"})");

    server.SetOpen({.body = AsksConsent});
    OpenSession().TakeUpdate();
    EXPECT_FALSE(Get().publisher.IsAskingConsent());
    Get().publisher.SetConsent(Consent::Given);
    ExpectDelivered({"unanswered", "declined", "still declined"});

    Get().publisher.SetConsent(Consent::Declined);
    Send("withdrawn");
    EndSession();
    EXPECT_THAT(server.Accepted("type"), SizeIs(3));
}

TEST_F(PublisherTest, RecordsWaitOutEveryKindOfBadHostAcrossRestarts) {
    std::vector<std::string> types;
    EXPECT_TRUE(StartSession("http://127.0.0.1:1").AwaitOpen(20));
    Send(types.emplace_back("down"));

    const LoopbackHost::Behaviour badAnswers[] = {{.status = 500},
                                                  {.status = 302},
                                                  {.body = "<html>Sign in to this network</html>"},
                                                  {.body = R"({"error": "try later"})"},
                                                  {.body = R"({"consentRequired": false, "remote": 7})"},
                                                  {.body = std::string(100'000, '[')},
                                                  {.body = std::string(2'000'000, ' ')}};
    for (const auto& answer : badAnswers) {
        server.SetOpen(answer);
        EXPECT_THAT(OpenSession().TakeUpdate(), Each(Pair(_, "file")));
        Send(types.emplace_back(Format("bad answer {}", types.size())));
    }
    EXPECT_THAT(server.Requests("/v3/event"), IsEmpty());

    server.SetOpen({});
    ExpectDelivered(types);
}

TEST_F(PublisherTest, ARefusedUploadIsRepeatedAfterGrowingPauses) {
    server.SetIntake({.status = 500});
    OpenSession();
    Send("kept");
    ASSERT_TRUE(Eventually([&] { return server.Requests("/v3/event").size() >= 3; }));
    server.SetIntake({.status = 204, .body = ""});
    ExpectDelivered({"kept"});

    const auto tries = server.Requests("/v3/event");
    for (std::size_t i = 1; i < tries.size(); ++i) {
        EXPECT_EQ(tries[i].body, tries[0].body);
        EXPECT_GE(tries[i].time - tries[i - 1].time, 125ms * (1 << i));
    }
}

TEST_F(PublisherTest, ARecordThatTheIntakeRefusesCostsOnlyItself) {
    const std::filesystem::path queueFile = folder.path / "uploads.db";
    UploadQueue(queueFile).Push("/v2/event", R"({"type": "another program's"})");
    // A refused login or address is not the records' fault: each answer here finds the record still waiting.
    server.SetIntake({.status = 401});
    OpenSession();
    std::vector<std::string> types;
    Send(types.emplace_back("waited for the login and the address"));
    std::size_t tries = 0;
    for (const int status : {401, 405, 410, 421}) {
        server.SetIntake({.status = status});
        ASSERT_TRUE(Eventually([&] { return server.Requests("/v3/event").size() > tries; })) << status;
        tries = server.Requests("/v3/event").size();
    }

    // Each of the answers that judge the records themselves.
    for (const int refusal : {400, 413, 422}) {
        server.SetIntake({.refuses = "refused", .refusal = refusal});
        for (int i = 0; i < 40; ++i)
            Send(i == 25 ? "refused" : types.emplace_back(Format("event{}", types.size())));
        ExpectDelivered(types);
    }
    EndSession();
    EXPECT_EQ(log.Count("refused by the host"), 3);
    EXPECT_EQ(log.Count("never sent"), 1);
    std::int64_t left = -1;
    Database(queueFile).Run("SELECT count(*) FROM records", {},
                            [&](Database::Row row) { left = std::get<std::int64_t>(row[0]); });
    EXPECT_EQ(left, 0);
}

TEST_F(PublisherTest, AHostThatHangsHoldsUpNeitherTheGameNorItsEnd) {
    server.SetIntake({.hangs = true});
    OpenSession();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 20; ++i) {
        Send("waiting");
        RunFrames(1);
    }
    EndSession();
    EXPECT_LT(Clock::now() - start, 5s);  // A request takes 15 s to time out.
}

TEST_F(PublisherTest, TheSecretGoesOnlyIntoTheLogin) {
    server.SetOpen({.body = Format("{{\"{}\" is wrong}}", Secret)});
    OpenSession();
    Send("event");
    server.SetOpen({});
    ExpectDelivered({"event"});
    EndSession();

    const LoopbackHost::Request upload = server.Requests("/v3/event").at(0);
    EXPECT_EQ(upload.authorization, httplib::make_basic_authentication_header("cascade", Secret).second);
    EXPECT_THAT(upload.body, Not(HasSubstr(Secret)));
    EXPECT_EQ(log.Count(Secret), 0);
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        std::ifstream in(file.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator(in), {}).find(Secret), std::string::npos) << file;
    }
}

TEST_F(PublisherTest, WithoutAHostRecordsGoToTheJournalAndNothingWaits) {
    EXPECT_TRUE(StartSession("").AwaitOpen(0));
    Send("local");
    std::string line;
    std::getline(std::ifstream(folder.path / "events.jsonl"), line);
    EXPECT_THAT(line, StartsWith(R"({"service":"publisher","record":{"type":"local",)"));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "uploads.db"));
}

}  // namespace
}  // namespace Sdk
