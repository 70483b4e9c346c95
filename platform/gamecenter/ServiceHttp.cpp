/*
 * Checks the address, then hands the request to HttpManager, whose completion lambda turns the
 * transfer's outcome into one Done call. Done runs before the function returns when the address is
 * refused and otherwise from the manager's callback, so a caller must be ready for both. A null
 * Done is accepted throughout.
 */
#include "platform/gamecenter/ServiceHttp.h"

#include "engine/device/UrlOpener.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "foundation/http/HttpManager.h"

namespace GameClient::ServiceHttp {

void PostForm(const std::string& url, const Fields& fields, double timeoutSeconds, Done done) {
    if (!engine::UrlOpener::IsWebAddress(url)) {
        if (done) done("no service address is set", {});
        return;
    }
    engine::net::WWWForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    QuibPlugin::Http::HttpManager::Post(
        url, form,
        [done = std::move(done)](const QuibPlugin::Http::HttpError& error, const engine::net::WebRequest& www) {
            if (!done) return;
            // An error that carries no text is replaced with "request failed", because an empty
            // text would tell Done the request succeeded. The body still goes along for the caller
            // to read.
            if (error) done(error->empty() ? std::string("request failed") : *error, std::string(www.text()));
            else done({}, std::string(www.text()));
        },
        {}, static_cast<float>(timeoutSeconds));
}

void Get(const std::string& url, double timeoutSeconds, uint64_t maxBytes, Done done) {
    if (!engine::UrlOpener::IsWebAddress(url)) {
        if (done) done("not an http or https address", {});
        return;
    }
    engine::net::RequestOptions options;
    options.maxBytes = maxBytes;
    QuibPlugin::Http::HttpManager::Get(
        url,
        [done = std::move(done)](const QuibPlugin::Http::HttpError& error, const engine::net::WebRequest& www) {
            if (!done) return;
            // Unlike in PostForm, a failure passes no body.
            if (error) done(error->empty() ? std::string("request failed") : *error, {});
            else done({}, www.bytes());
        },
        {}, static_cast<float>(timeoutSeconds), options);
}

std::string QueryValue(std::string_view value) { return engine::net::UrlEncode(value); }

}  // namespace GameClient::ServiceHttp
