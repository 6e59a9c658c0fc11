#include "sdk/Deployment.h"

#include "engine/core/UserError.h"
#include "engine/host/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Sdk {
namespace {

using namespace testing;

Deployment LoadText(std::string_view text) {
    const Engine::TemporaryFolder folder;
    std::ofstream(folder.path / "live.json") << text;
    return Deployment::Load(folder.path / "live.json");
}

TEST(Deployment, ReadsEveryField) {
    const Deployment deployment = LoadText(R"({
        "host": "https://example.com/game/", "gameId": "id", "gameSecret": "secret",
        "mediationKey": "0123abcde", "attributionTokens": {"Level20Token": "abc123"},
        "push": {"isChina": true, "globalId": "world", "chinaId": "china"},
        "storeUrl": "https://example.com/store?id=cascade", "remote": {"banner_enabled": "false"},
        "ads": {"mode": "late", "retry_periods": ["3", 9], "callback_logs": true}})");

    EXPECT_EQ(deployment.host, "https://example.com/game");
    EXPECT_EQ(deployment.gameId + deployment.gameSecret + deployment.mediationKey, "idsecret0123abcde");
    EXPECT_EQ(deployment.attributionTokens.Level20Token, "abc123");
    EXPECT_THAT(deployment.push, FieldsAre(true, "world", "china"));
    EXPECT_EQ(deployment.storeUrl, "https://example.com/store?id=cascade");
    EXPECT_THAT(deployment.remote, ElementsAre(Pair("banner_enabled", "false")));
    EXPECT_EQ(deployment.ads, AdMode::Late);
    EXPECT_THAT(deployment.adConfig, FieldsAre(ElementsAre(3, 9), true));
    EXPECT_EQ(LoadText(R"({"ads": "silent"})").ads, AdMode::Silent);
}

TEST(Deployment, KeepsTheStorePageInTheFormThatWasChecked) {
    EXPECT_EQ(LoadText(R"({"storeUrl": "HTTPS://example.com/app/../store?id=cascade"})").storeUrl,
              "https://example.com/store?id=cascade");
}

TEST(Deployment, AllowsPlainHttpOnThisMachine) {
    for (const std::string host :
         {"http://localhost:8080", "http://LocalHost:8080", "http://127.0.0.2", "http://[::1]:80"})
        EXPECT_EQ(LoadText(R"({"host": ")" + host + R"("})").host, host);
}

TEST(Deployment, IsRefusedWithTheFieldAndTheReasonButNoValue) {
    constexpr const char* StoreUrlRule = "storeUrl: must be an https:// address with a host and no login";
    const std::pair<const char*, const char*> cases[] = {
        {R"({"host": "http://example.com"})", "host: must be an https://"},
        {R"({"host": "http://127.0.0.1.example.com"})", "host: must be an https://"},
        {R"({"host": "http://localhost:hunter2@example.com"})", "host: must be an https://"},
        {R"({"host": "file:///etc"})", "host: must be an https://"},
        {R"({"host": "example.com"})", "host: must be an https://"},
        {R"({"host": "https://backend.example.com\u0000.hunter2.example"})", "host: must hold no control"},
        {R"({"host": "https://backend.example.com/\u001b[2Jhunter2"})", "host: must hold no control"},
        {R"({"gameSecret": ["hunter2"]})", "gameSecret: must be"},
        {R"({"gameSecret": "hunter2)", "is not JSON"},
        {R"({"mediationKey": "hunter2"})", "mediationKey: must be 9 lower-case hexadecimal digits"},
        {R"({"attributionTokens": {"Level10Token": "ABC123"}})", "attributionTokens.Level10Token: must be 6"},
        {R"({"attributionTokens": {"level10": "abc123"}})", "attributionTokens.level10: "},
        {R"({"storeUrl": "file:///etc/passwd"})", StoreUrlRule},
        {R"-({"storeUrl": "javascript:alert(1)"})-", StoreUrlRule},
        {R"({"storeUrl": "http://example.com/store"})", StoreUrlRule},
        {R"({"storeUrl": "https:///store"})", StoreUrlRule},
        {R"({"storeUrl": "https:/example.com/store"})", StoreUrlRule},
        {R"({"storeUrl": "https://@example.com/store"})", StoreUrlRule},
        {R"({"storeUrl": "https://user@example.com/store"})", StoreUrlRule},
        {R"({"storeUrl": "https://user:hunter2@example.com/store"})", StoreUrlRule},
        {R"({"storeUrl": "https://store.example.com/\u0000hunter2"})", "storeUrl: must hold no control"},
        {R"({"storeUrl": "https://store.example.com/\u007fhunter2"})", "storeUrl: must hold no control"},
        {R"({"ads": "sometimes"})", "ads: must be local, empty, failing, late or silent"},
        {R"({"ads": {"retry_periods": ["0"]}})", "ads.retry_periods[0]: must be a whole number"},
        {R"({"remote": {"banner_enabled": false}})", "remote.banner_enabled: must be"},
        {R"({"gameSecrte": "hunter2"})", "gameSecrte: "},
    };
    for (const auto& refused : cases)
        EXPECT_THAT([&] { LoadText(refused.first); },
                    ThrowsMessage<Engine::UserError>(
                        AllOf(HasSubstr("live.json"), HasSubstr(refused.second), Not(HasSubstr("hunter2")))))
            << refused.first;
}

}  // namespace
}  // namespace Sdk
