/*
 * Turns name and value pairs into percent-encoded text for query strings and form bodies.
 * AppendQuery and WWWForm::Encode share EncodePairs, which runs both sides of each pair through
 * UrlEncode, so the separators it adds itself stay unambiguous. Order and duplicate names are
 * kept.
 */
#include "engine/net/WWWForm.h"

namespace engine::net {

std::string UrlEncode(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    // The byte must be unsigned: a negative char would index kHex out of bounds. The UTF-8 bytes
    // C3 A9 become "%C3%A9", and a space becomes "%20", not "+".
    for (unsigned char c : s) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

namespace {
std::string EncodePairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [k, v] : pairs) {
        if (!out.empty()) out.push_back('&');
        out += UrlEncode(k);
        out.push_back('=');
        out += UrlEncode(v);
    }
    return out;
}
}  // namespace

std::string AppendQuery(std::string_view base, const std::vector<std::pair<std::string, std::string>>& query) {
    std::string out(base);
    if (query.empty()) return out;
    out.push_back(base.find('?') == std::string_view::npos ? '?' : '&');
    out += EncodePairs(query);
    return out;
}

void WWWForm::AddField(std::string_view name, std::string_view value) {
    fields_.emplace_back(std::string(name), std::string(value));
}

std::string WWWForm::Encode() const { return EncodePairs(fields_); }

}  // namespace engine::net
