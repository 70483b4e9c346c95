/*
 * Turns a local file into a finished request; success and failure both set isDone, so the error
 * text alone tells them apart.
 */
#include "foundation/update/ResWebRequest.h"

#include <fstream>
#include <sstream>

std::string_view ResWebRequest::text() const {
    std::string_view t(bytes);
    if (t.size() >= 3 && static_cast<unsigned char>(t[0]) == 0xEF && static_cast<unsigned char>(t[1]) == 0xBB &&
        static_cast<unsigned char>(t[2]) == 0xBF)
        t.remove_prefix(3);
    return t;
}

bool ResWebRequest::IsFileUrl(std::string_view url) { return url.rfind("file://", 0) == 0; }

ResWebRequest ResWebRequest::Failed(std::string_view url, std::string error) {
    ResWebRequest r;
    r.url = std::string(url);
    r.isDone = true;
    r.error = std::move(error);
    return r;
}

ResWebRequest ResWebRequest::ReadFileUrl(std::string_view url) {
    if (!IsFileUrl(url)) return Failed(url, "not a file URL");
    std::string_view path = url.substr(7);
    // "file:///abs" and "file:////abs" both name "/abs".
    while (path.size() >= 2 && path[0] == '/' && path[1] == '/') path.remove_prefix(1);
    std::ifstream in{std::string(path), std::ios::binary};
    if (!in) return Failed(url, "cannot open \"" + std::string(path) + "\"");
    std::ostringstream ss;
    // An empty file inserts no characters, which sets failbit on `ss` and not on `in`; the result
    // is then a success with empty bytes.
    ss << in.rdbuf();
    if (in.bad()) return Failed(url, "read error on \"" + std::string(path) + "\"");
    ResWebRequest r;
    r.url = std::string(url);
    r.isDone = true;
    r.bytes = std::move(ss).str();
    return r;
}
