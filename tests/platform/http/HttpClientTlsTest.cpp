/*
 * Starts TLS servers on the loopback interface with freshly made certificates and checks that the
 * HTTP client accepts a connection only when the authority is trusted and the certificate names
 * the host. The fixture owns a scratch folder for the certificates, and Fetch runs one request to
 * its end with a client of its own. The test walks the same three cases through both client modes,
 * and its servers stay up until all of them are done.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/http/HttpClient.h"
#include "tests/support/http/LocalCertificates.h"

using plat::HttpClient;
using plat::HttpRequest;
using testbench::LocalCertificates;

namespace {

// An HTTPS server on 127.0.0.1 with the given certificate, answering "/hello".
class TlsServer {
public:
    explicit TlsServer(const LocalCertificates& certs) : server_(certs.certFile().c_str(), certs.keyFile().c_str()) {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello over tls", "text/plain");
        });
        // Binding in the constructor makes the port known before the thread starts, so Url() is
        // usable as soon as the object exists.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound and listening: connections wait in the backlog until the loop runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // The loop must be told to stop before the join, which would otherwise wait forever.
    ~TlsServer() {
        server_.stop();
        thread_.join();
    }
    // Fails both when the certificate or key could not be loaded and when no port was bound.
    bool ok() const { return server_.is_valid() && port_ > 0; }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/hello"; }

private:
    httplib::SSLServer server_;
    int port_ = -1;
    std::thread thread_;
};

class HttpClientTls : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp edits this array in place, so it cannot be a string literal.
        char tmpl[] = "/tmp/kelvaro-tls-XXXXXX";
        root_ = ::mkdtemp(tmpl);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Gets the server's page with the client in the given mode, trusting caFile
    // on top of the system's authorities when it is not empty.
    static std::unique_ptr<HttpRequest> Fetch(const std::string& url, const std::string& caFile,
                                              HttpClient::Mode mode) {
        // The client lives only as long as this call. The returned request outlives it and must
        // still hold its status, body and error.
        HttpClient client(mode);
        if (!caFile.empty()) client.SetCaFile(caFile);
        auto req = client.Get(url);
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!req->IsDone() && std::chrono::steady_clock::now() < until) {
            client.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An EXPECT, because ASSERT returns without a value and does not compile in a function
        // that returns one.
        EXPECT_TRUE(req->IsDone());
        return req;
    }

    std::string root_;
};

// Certificates are verified, peer and host name, in both modes.
TEST_F(HttpClientTls, OnlyATrustedCertificateForTheHostIsAccepted) {
    std::filesystem::create_directories(root_ + "/right");
    std::filesystem::create_directories(root_ + "/other");
    LocalCertificates right(root_ + "/right", {"127.0.0.1", "localhost"});
    LocalCertificates other(root_ + "/other", {"other.invalid"});
    ASSERT_TRUE(right.ok()) << right.error();
    ASSERT_TRUE(other.ok()) << other.error();
    TlsServer rightServer(right), otherServer(other);
    ASSERT_TRUE(rightServer.ok());
    ASSERT_TRUE(otherServer.ok());

    struct Case {
        const char* label;
        std::string url;
        std::string caFile;
        const char* error;  // null: succeeds
    };
    // The first two rows share a server and differ only in the trusted authority. The third trusts
    // the right authority, which leaves the name as the sole reason to refuse.
    const Case cases[] = {
        {"trusted, names the host", rightServer.Url(), right.caFile(), nullptr},
        {"authority not trusted", rightServer.Url(), "", "certificate problem"},
        {"names another host", otherServer.Url(), other.caFile(), "subject name"},
    };
    for (HttpClient::Mode mode : {HttpClient::Mode::Frame, HttpClient::Mode::Worker}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (mode == HttpClient::Mode::Frame ? " (frame)" : " (worker)"));
            auto req = Fetch(c.url, c.caFile, mode);
            if (!c.error) {
                ASSERT_TRUE(req->Succeeded()) << req->Error();
                EXPECT_EQ(req->Status(), 200);
                EXPECT_EQ(req->Text(), "hello over tls");
            } else {
                EXPECT_FALSE(req->Succeeded());
                EXPECT_NE(req->Error().find(c.error), std::string::npos) << req->Error();
            }
        }
    }
}

}  // namespace
