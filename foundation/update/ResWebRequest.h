#pragma once
// ResWebRequest: a finished request as the resource manager hands it out (streaming assets, the URL
// cache): the URL asked for, the bytes read, or an error text. A plain value; whoever asked owns it.
//
// "file://" URLs are read here, directly from the disk, in the calling frame. Other schemes go to the
// transport that the HTTP layer installs on the resource manager.
#include <string>
#include <string_view>

struct ResWebRequest {
    std::string url;
    bool isDone = false;
    std::string error;  // empty on success
    std::string bytes;

    bool ok() const { return isDone && error.empty(); }
    // The bytes as UTF-8 text, without a leading byte-order mark.
    std::string_view text() const;

    // Reads a "file://" URL ("file:///abs/path" or "file://relative/path"); a missing or unreadable
    // file gives a finished request with the error set.
    static ResWebRequest ReadFileUrl(std::string_view url);
    static ResWebRequest Failed(std::string_view url, std::string error);
    static bool IsFileUrl(std::string_view url);
};
