#pragma once
// ServiceHttp: the one way the platform's service clients (game centre, user centre, ad feed) post a
// form, over the HTTP request manager: answers are capped at 1 MiB, every request has a time-out,
// and a failure always arrives as a non-empty error text (an empty text means success). An address
// that is not http(s) (an unset service address: "" + path) fails at once, before any transfer.
// Main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace GameClient::ServiceHttp {

using Fields = std::vector<std::pair<std::string, std::string>>;
using Done = std::function<void(const std::string& error, const std::string& body)>;

void PostForm(const std::string& url, const Fields& fields, double timeoutSeconds, Done done);
// A GET of `url` (a picture), its answer capped at `maxBytes`.
void Get(const std::string& url, double timeoutSeconds, uint64_t maxBytes, Done done);

// `value` percent-encoded for a query (all but A-Z a-z 0-9 - _ . ~).
std::string QueryValue(std::string_view value);

}  // namespace GameClient::ServiceHttp
