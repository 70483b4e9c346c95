/*
 * Starts a separate process for each accepted web address and remembers its pid until that child
 * is collected. Open reaps finished children first, then checks the address, then spawns. Reap
 * polls without blocking, while WaitAll blocks until the children are done; the destructor only
 * reaps, so it does not wait for an opener that is still running.
 */
#include "engine/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

namespace {
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

UrlOpener::~UrlOpener() { Reap(); }

bool UrlOpener::IsWebAddress(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    std::string_view after = url.substr(rest);
    size_t hostEnd = after.find_first_of("/?#");
    std::string_view authority = after.substr(0, hostEnd);
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view host = authority;
    // A bracketed IPv6 host keeps its colons, which are not port separators.
    if (!host.starts_with('['))
        if (size_t colon = host.rfind(':'); colon != std::string_view::npos) host = host.substr(0, colon);
    return !host.empty() && host.front() != '-';
}

bool UrlOpener::Open(std::string_view url, std::string* error) {
    Reap();
    if (!IsWebAddress(url)) {
        if (error) *error = "not an http or https address";
        return false;
    }
    std::string arg(url);
    std::string prog = program_;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message is made from rc and not from
    // errno.
    int rc = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        if (error) *error = "cannot start \"" + program_ + "\": " + std::strerror(rc);
        return false;
    }
    running_.push_back(pid);
    return true;
}

void UrlOpener::Reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // A result of 0 means still running, so the pid stays listed; ECHILD means there is no
        // such child left to wait for.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void UrlOpener::WaitAll() {
    for (pid_t pid : running_) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    running_.clear();
}

}  // namespace engine
