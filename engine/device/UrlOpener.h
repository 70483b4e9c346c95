#pragma once
// UrlOpener: hands a web address to the desktop's opener program ("xdg-open" by default) as one
// argument of a new process (posix_spawnp, no shell, so no character of the address is ever
// interpreted). Only absolute http and https addresses with a host and without spaces or control
// characters are opened; anything else is refused. Finished opener processes are reaped on the next
// call and when the opener goes. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace engine {

class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Whether `url` is an address this opener hands on.
    static bool IsWebAddress(std::string_view url);
    // Starts the opener with `url`; false (with the reason in `error`) when the address is refused
    // or the program cannot be started.
    bool Open(std::string_view url, std::string* error = nullptr);
    // Waits for the openers still running (the end of a test or of the run).
    void WaitAll();

private:
    void Reap();
    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace engine
