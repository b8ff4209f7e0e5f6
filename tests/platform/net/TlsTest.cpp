/*
 * Checks that downloads and sockets over TLS accept a certificate only if it is trusted and made
 * for the host. A small relay ends TLS in front of a plain scripted server and passes the bytes on
 * both ways. Each case makes a fresh certificate, trusts it through an environment variable or
 * not, and then tries a page and a socket through the relay.
 */
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <thread>

#include "platform/net/Http.h"
#include "support/OnlineTest.h"
#include "support/RawConnection.h"
#include "support/ScriptedServer.h"
#include "support/TestSocket.h"

namespace Platform {
namespace {

using namespace Testing;

// TLS in front of a plain server, under a new self-signed certificate for `name`, which it writes to a file.
class TlsFront {
public:
    TlsFront(std::string backUrl, const char* name, const std::filesystem::path& certificateFile)
        : backUrl(std::move(backUrl)) {
        // Writing to a connection that the other end has closed raises SIGPIPE, which would end
        // the whole test program.
        std::signal(SIGPIPE, SIG_IGN);
        // The context needs its certificate and key before the acceptor thread makes the first
        // connection from it.
        Certify(name, certificateFile);
        acceptor = std::jthread([this] {
            std::vector<std::jthread> relays;
            // Ends when accept fails. The relays are then destroyed, which asks each one to stop
            // and waits for it.
            for (int client = 0; (client = accept(listener.handle(), nullptr, nullptr)) >= 0;) {
                relays.emplace_back([this, client](std::stop_token stop) { Relay(client, stop); });
            }
        });
    }
    // A stop request does not wake a thread blocked in accept, but shutting the listener down
    // does. Without it, joining the acceptor would hang.
    ~TlsFront() { shutdown(listener.handle(), SHUT_RDWR); }

    std::string url() const { return "https" + listener.url.substr(4); }

private:
    void Certify(const char* name, const std::filesystem::path& file) {
        const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::shared_ptr<X509> certificate(X509_new(), X509_free);
        const std::shared_ptr<X509_EXTENSION> names(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name),
                                                    X509_EXTENSION_free);
        X509_set_version(certificate.get(), X509_VERSION_3);
        X509_NAME* subject = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1,
                                   0);
        // Issuer and subject are the same, which makes the certificate self-signed.
        X509_set_issuer_name(certificate.get(), subject);
        // Valid from an hour ago until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_add_ext(certificate.get(), names.get(), -1);
        X509_set_pubkey(certificate.get(), key.get());
        // The signature covers the fields set above, so it has to come last.
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        // The context takes its own references, so the local owners may let go at the end.
        SSL_CTX_use_certificate(context.get(), certificate.get());
        SSL_CTX_use_PrivateKey(context.get(), key.get());
        const std::shared_ptr<BIO> output(BIO_new_file(file.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(output.get(), certificate.get());
    }

    void Relay(int client, std::stop_token stop) {
        const RawConnection back(backUrl);
        const std::shared_ptr<SSL> tls(SSL_new(context.get()), SSL_free);
        SSL_set_fd(tls.get(), client);
        for (bool isOpen = SSL_accept(tls.get()) == 1; isOpen && !stop.stop_requested();) {
            pollfd ends[] = {{client, POLLIN, 0}, {back.handle(), POLLIN, 0}};
            // Waits 10 ms at most, so that a stop request is noticed on an idle connection too.
            poll(ends, 2, 10);
            if (ends[0].revents) {
                // A TLS record carries at most 16 KiB of plain data, so one read empties it and
                // leaves nothing in the library's buffer, where poll would not see it.
                char bytes[16 * 1024];
                const int count = SSL_read(tls.get(), bytes, sizeof bytes);
                isOpen = count > 0;
                if (isOpen) back.Write({bytes, static_cast<std::size_t>(count)});
            } else if (ends[1].revents) {
                const std::string bytes = back.Read();
                isOpen = !bytes.empty() && SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
            }
        }
        close(client);
    }

    std::string backUrl;
    RawConnection listener;
    std::shared_ptr<SSL_CTX> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    // Declared last and so destroyed first: the thread is joined while the listener and the
    // context it uses still exist.
    std::jthread acceptor;
};

struct Certificate {
    const char* name;
    bool isTrusted;
    bool isAccepted;
};

class TlsTest : public OnlineTest, public testing::WithParamInterface<Certificate> {
protected:
    // The variable belongs to the whole process and would otherwise reach later tests.
    ~TlsTest() override { unsetenv("SSL_CERT_FILE"); }
};

TEST_P(TlsTest, OnlyATrustedCertificateForTheHostIsAccepted) {
    if (GetParam().isTrusted) setenv("SSL_CERT_FILE", (folder / "certificate.pem").c_str(), 1);
    ScriptedServer plain;
    Lockstep::Attach(
        {"", [] { return false; }, [] { return SocketCount(); }});  // Sockets reach it under another address.
    const TlsFront front(plain.url(), GetParam().name, folder / "certificate.pem");

    plain.WillAnswer(200, "hello");
    const auto page = Await<std::string>([&](auto onDone) { Http::Download(front.url(), 100, onDone); });
    EXPECT_EQ(static_cast<bool>(page), GetParam().isAccepted);

    TestSocket client(front.url());
    StepFrames();
    ASSERT_EQ(client.hasOpened, GetParam().isAccepted);
    // Also runs when the connection was refused; the count below then shows that nothing got
    // through.
    client.socket.Send("over TLS");
    client.socket.Close();
    for (; !client.end; StepFrames()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(plain.TakeMessages().size(), GetParam().isAccepted ? 1u : 0u);
}

// The second case lacks only the trust and the third only the right host, so each check is shown
// to refuse by itself.
INSTANTIATE_TEST_SUITE_P(Certificates, TlsTest,
                         testing::Values(Certificate{"IP:127.0.0.1", true, true},
                                         Certificate{"IP:127.0.0.1", false, false},
                                         Certificate{"DNS:example.org", true, false}));

}  // namespace
}  // namespace Platform
