#pragma once
// LoopbackServer: a real HTTP server (cpp-httplib) on 127.0.0.1 and a free port, serving on its own
// threads inside the test process. Bounded: it answers at most `maxRequests` requests (later ones get
// 503 and count as overflow) and stops by itself after `maxSeconds` of wall time, so a test can
// neither loop on it nor hang on it. No test reaches outside the machine.
//
// Register handlers on http() before Start(). A slow handler waits with Hold(), which ends early when
// the server stops, so that tearing down never waits out a long answer.
// OpenSSL, beneath cpp-httplib, declares a global type named UI, the name of the game's screen
// namespace: renamed while it is read (C functions link by name, not by parameter types).
#define UI openssl_UI
#include <httplib.h>
#undef UI

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "tests/support/TestWorld.h"

namespace testing_support {

class LoopbackServer {
public:
    // A certificate and its key (PEM files): the server speaks HTTPS.
    struct Tls {
        std::string certFile;
        std::string keyFile;
    };
    explicit LoopbackServer(int maxRequests = 32, double maxSeconds = 30, const Tls* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& http() { return *server_; }
    // Binds and serves; returns once the server accepts connections.
    void Start();
    void Stop();
    // "http://127.0.0.1:<port>" (https with Tls) followed by `path`.
    std::string Url(std::string_view path = "") const;
    int port() const { return port_; }
    int requestCount() const { return requests_.load(); }
    int overflowCount() const { return overflow_.load(); }
    // Waits `seconds` or until the server stops; true when the full time passed.
    bool Hold(double seconds);

    // A loopback port that nothing listens on (bound, then released).
    static int ClosedPort();

private:
    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int maxRequests_;
    double maxSeconds_;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::atomic<int> overflow_{0};
    std::thread thread_;
    std::thread watchdog_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
};

// Steps the world a frame at a time, with about 1 ms of real sleep between frames, until `done()` or
// `maxRealSeconds` of wall time have passed. True when `done()` became true.
bool StepUntil(TestWorld& tw, const std::function<bool()>& done, double maxRealSeconds = 10);

}  // namespace testing_support
