#include "platform/gamecenter/ServiceHttp.h"

#include "engine/device/UrlOpener.h"

namespace GameClient::ServiceHttp {

// Until the HTTP request manager is in the build, every request fails as a network failure would.
void PostForm(const std::string& url, const Fields&, double, Done done) {
    if (!done) return;
    done(engine::UrlOpener::IsWebAddress(url) ? "no HTTP transport in this build" : "no service address is set", {});
}

void Get(const std::string& url, double, uint64_t, Done done) {
    if (!done) return;
    done(engine::UrlOpener::IsWebAddress(url) ? "no HTTP transport in this build" : "not an http or https address", {});
}

std::string QueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace GameClient::ServiceHttp
