#pragma once
// WWWForm: the fields of a form POST, sent as application/x-www-form-urlencoded in the order they
// were added. UrlEncode and AppendQuery percent-encode query and form values, so that a value holding
// "&", "=", "+", "#" or non-ASCII bytes reaches the server as it was. Plain values.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

// Percent-encodes every byte except A-Z a-z 0-9 - _ . ~ (RFC 3986 unreserved).
std::string UrlEncode(std::string_view s);
// `base` followed by "?" (or "&" when it already has a query) and "k=v" pairs joined by "&", with keys
// and values percent-encoded. No pairs: `base` as it is.
std::string AppendQuery(std::string_view base, const std::vector<std::pair<std::string, std::string>>& query);

class WWWForm {
public:
    void AddField(std::string_view name, std::string_view value);
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // "name=value&..." with both sides percent-encoded.
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine::net
