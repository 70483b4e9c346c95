#include "foundation/update/ResBundle.h"

#include <cassert>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {
constexpr std::string_view kMagic = "SKYBUNDLE 1\n";
// Far above any asset of the game; a count beyond it is damage, not data.
constexpr size_t kMaxEntryBytes = size_t{1} << 30;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string_view ResBundle::Entry::stem() const {
    std::string_view n(name);
    size_t dot = n.rfind('.');
    return dot == std::string_view::npos ? n : n.substr(0, dot);
}

std::string_view ResBundle::Entry::extension() const {
    std::string_view n(name);
    size_t dot = n.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : n.substr(dot);
}

bool ResBundle::IsEntryName(std::string_view name) {
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    for (char c : name.substr(0, dot))
        if (c == '/' || c == '\\' || c == '\n' || c == '\0' || c == ':') return false;
    if (name.substr(0, dot) == "." || name.substr(0, dot) == "..") return false;
    for (char c : name.substr(dot + 1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool ResBundle::Parse(std::string_view data, ResBundle& out, std::string& error) {
    out.entries_.clear();
    if (data.substr(0, kMagic.size()) != kMagic) {
        error = "no bundle header";
        return false;
    }
    data.remove_prefix(kMagic.size());
    while (!data.empty()) {
        size_t eol = data.find('\n');
        if (eol == std::string_view::npos) {
            error = "truncated entry header";
            return false;
        }
        std::string_view header = data.substr(0, eol);
        data.remove_prefix(eol + 1);
        size_t sp1 = header.find(' ');
        size_t sp2 = sp1 == std::string_view::npos ? sp1 : header.find(' ', sp1 + 1);
        if (sp2 == std::string_view::npos) {
            error = "malformed entry header \"" + std::string(header) + "\"";
            return false;
        }
        Entry e;
        std::string_view kind = header.substr(0, sp1);
        if (kind == "asset") e.kind = Kind::Asset;
        else if (kind == "scene") e.kind = Kind::Scene;
        else {
            error = "unknown entry kind \"" + std::string(kind) + "\"";
            return false;
        }
        std::string_view count = header.substr(sp1 + 1, sp2 - sp1 - 1);
        size_t n = 0;
        auto r = std::from_chars(count.data(), count.data() + count.size(), n);
        if (r.ec != std::errc() || r.ptr != count.data() + count.size() || n > kMaxEntryBytes) {
            error = "bad byte count \"" + std::string(count) + "\"";
            return false;
        }
        e.name = std::string(header.substr(sp2 + 1));
        if (!IsEntryName(e.name)) {
            error = "bad entry name \"" + e.name + "\"";
            return false;
        }
        if (data.size() < n + 1 || data[n] != '\n') {
            error = "entry \"" + e.name + "\" is truncated";
            return false;
        }
        e.bytes = std::string(data.substr(0, n));
        data.remove_prefix(n + 1);
        out.entries_.push_back(std::move(e));
    }
    return true;
}

bool ResBundle::ReadFile(const std::string& file, ResBundle& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open \"" + file + "\"";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        error = "read error on \"" + file + "\"";
        return false;
    }
    return Parse(ss.view(), out, error);
}

std::string ResBundle::Write(const std::vector<Entry>& entries) {
    std::string out(kMagic);
    for (const Entry& e : entries) {
        assert(IsEntryName(e.name) && "bundle entry names are plain file names with an extension");
        out += e.kind == Kind::Scene ? "scene " : "asset ";
        out += std::to_string(e.bytes.size());
        out += ' ';
        out += e.name;
        out += '\n';
        out += e.bytes;
        out += '\n';
    }
    return out;
}

const ResBundle::Entry* ResBundle::Find(Kind kind, std::string_view stem) const {
    for (const Entry& e : entries_)
        if (e.kind == kind && EqualsIgnoreCase(e.stem(), stem)) return &e;
    return nullptr;
}
