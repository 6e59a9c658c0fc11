#include "sdk/publisher/HttpClient.h"

#include "support/LoopbackHost.h"

#include <gmock/gmock.h>
#include <openssl/x509.h>

namespace Sdk {
namespace {

using testing::HasSubstr, testing::IsEmpty;

std::string FailureAt(const std::string& host) {
    return HttpClient(host, "cascade", "secret").Post("/v3/event", "[]", {}).failure;
}

/// Valid for "localhost" in every way, except that no authority has signed it.
std::shared_ptr<X509> SelfSignedCertificate(EVP_PKEY* key) {
    constexpr long Day = 24 * 60 * 60;
    std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Day);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Day);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST(HttpClient, SendsTheWholeBodyAndGivesTheStatus) {
    LoopbackHost host;
    const std::string body("[{}\0,{}]", 8);
    host.SetIntake({.status = 202});
    const HttpClient::Response response =
        HttpClient(host.Address(), "cascade", "secret").Post("/v3/event", body, {});
    EXPECT_THAT(response.failure, IsEmpty());
    EXPECT_EQ(response.status, 202);
    EXPECT_EQ(host.Requests("/v3/event").at(0).body, body);
}

TEST(HttpClient, FollowsNoRedirect) {
    LoopbackHost host, elsewhere;
    host.SetIntake({.status = 307, .location = elsewhere.Address() + "/v3/event"});
    EXPECT_EQ(FailureAt(host.Address()), "HTTP status 307");
    EXPECT_THAT(elsewhere.Requests("/v3/event"), IsEmpty());
}

TEST(HttpClient, RefusesACertificateThatNobodyVouchesFor) {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    httplib::SSLServer impostor(SelfSignedCertificate(key.get()).get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { impostor.listen_after_bind(); });
    ASSERT_TRUE(Eventually([&] { return impostor.is_running(); }));

    EXPECT_THAT(FailureAt(Engine::Format("https://localhost:{}", port)), HasSubstr("certificate"));
    impostor.stop();
}

}  // namespace
}  // namespace Sdk
