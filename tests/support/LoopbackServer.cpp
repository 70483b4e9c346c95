/*
 * Runs an HTTP or HTTPS server on a thread of its own, with a second thread that stops it when its
 * time is up. Start() binds, launches both threads and waits for the server to run; Stop() raises
 * a flag that wakes the second thread and waiting handlers, then joins. StepUntil() lets a test
 * advance its world while real requests are under way.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testing_support {

LoopbackServer::LoopbackServer(int maxRequests, double maxSeconds, const Tls* tls)
    : server_(tls ? std::unique_ptr<httplib::Server>(
                        std::make_unique<httplib::SSLServer>(tls->certFile.c_str(), tls->keyFile.c_str()))
                  : std::make_unique<httplib::Server>()),
      tls_(tls != nullptr),
      maxRequests_(maxRequests),
      maxSeconds_(maxSeconds) {
    // Runs before the registered routes; Unhandled passes the request on to them. With a bound of
    // 2, the third request makes requests_ 3 and overflow_ 1 and gets 503, so requestCount()
    // includes the refused ones.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response& res) {
        if (++requests_ <= maxRequests_) return httplib::Server::HandlerResponse::Unhandled;
        ++overflow_;
        res.status = 503;
        res.set_content("request bound of the test server reached", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    server_->set_keep_alive_max_count(4);
    server_->set_keep_alive_timeout(1);
    server_->set_read_timeout(5, 0);
    server_->set_write_timeout(5, 0);
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Start() {
    ASSERT_TRUE(server_->is_valid()) << "the test server could not be set up (certificate?)";
    // Bound on the calling thread, so port_ is set before the serving thread exists.
    port_ = server_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0) << "the test server could not bind a loopback port";
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    watchdog_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        // False means that the time ran out with no Stop().
        if (!stopped_.wait_for(lock, std::chrono::duration<double>(maxSeconds_), [this] { return stopping_; }))
            server_->stop();
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(server_->is_running()) << "the test server did not start";
}

void LoopbackServer::Stop() {
    {
        // The flag must be set before the joins: a handler still waiting in Hold() would keep the
        // serving thread from ending. The joinable() checks let Stop() run again from the
        // destructor, or without Start().
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    if (watchdog_.joinable()) watchdog_.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

bool LoopbackServer::Hold(double seconds) {
    std::unique_lock lock(mutex_);
    return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

// Port 0 lets the system pick a free port, which getsockname() reads back. Returns 0 if a call
// fails.
int LoopbackServer::ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0) ::close(fd);  // never listened: a connection there is refused
    return port;
}

bool StepUntil(TestWorld& tw, const std::function<bool()>& done, double maxRealSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
    // done() is asked before the deadline, so a condition already true steps no frame and success
    // on the last step still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        tw.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
