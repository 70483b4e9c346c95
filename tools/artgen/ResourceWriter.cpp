/*
 * Saves images as PNG with a JSON description beside them, and sound as WAV, all under one root
 * folder. A write makes its folder, saves its files in turn and stops at the first failure; the
 * path joins the written list only after its last file is done. File errors are not returned to
 * the caller but printed and kept in a flag that nothing here resets. One mutex guards just that
 * flag and the list, so packing and file work on several threads run outside it.
 */
#include "tools/artgen/ResourceWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "engine/json/Json.h"

namespace artgen {
namespace {

// Empty pixels around each sprite, so that filtered drawing at its edge does not pick up a
// neighbour.
constexpr int kAtlasPadding = 2;
constexpr int kAtlasMaxWidth = 2048;

engine::json::JsonValue Pair(float a, float b) {
    engine::json::JsonValue v = engine::json::JsonValue::MakeArray();
    v.Append(static_cast<double>(a));
    v.Append(static_cast<double>(b));
    return v;
}

engine::json::JsonValue Ints(std::initializer_list<int> xs) {
    engine::json::JsonValue v = engine::json::JsonValue::MakeArray();
    for (int x : xs) v.Append(x);
    return v;
}

// Lowest byte first, whatever the machine's own order: 44100 (0xAC44) in four bytes becomes 44 AC
// 00 00 in hex.
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

}  // namespace

ResourceWriter::ResourceWriter(std::string root) : root_(std::move(root)) {}

bool ResourceWriter::ok() const {
    std::lock_guard lock(mutex_);
    return ok_;
}

std::vector<std::string> ResourceWriter::written() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> w = written_;
    std::sort(w.begin(), w.end());
    return w;
}

// Locks the mutex itself, and a std::mutex cannot be locked twice by one thread, so call this and
// Done without holding it.
void ResourceWriter::Fail(const std::string& what) {
    std::lock_guard lock(mutex_);
    fmt::print(stderr, "artgen: {}\n", what);
    ok_ = false;
}

void ResourceWriter::Done(const std::string& path) {
    std::lock_guard lock(mutex_);
    written_.push_back(path);
}

bool ResourceWriter::PrepareFolder(const std::string& file) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    if (ec) {
        Fail(fmt::format("cannot create the folder of {}: {}", file, ec.message()));
        return false;
    }
    return true;
}

bool ResourceWriter::WriteText(const std::string& file, const std::string& text) {
    // Binary mode keeps the bytes as given, which WriteWav needs, since its samples pass through
    // here too.
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) {
        Fail(fmt::format("cannot open {} for writing", file));
        return false;
    }
    const bool wrote = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered bytes may reach the disk only at fclose, so its result counts too; it also runs
    // after a short fwrite, so that the handle is released.
    const bool closed = std::fclose(f) == 0;
    if (!wrote || !closed) {
        Fail(fmt::format("cannot write {}", file));
        return false;
    }
    return true;
}

void ResourceWriter::WriteSprite(const std::string& path, const Canvas& image, const SpriteMeta& meta) {
    const std::string base = root_ + "/" + path;
    if (!PrepareFolder(base)) return;
    if (!image.SavePng(base + ".png")) {
        Fail(fmt::format("cannot save {}.png", base));
        return;
    }
    engine::json::JsonValue j = engine::json::JsonValue::MakeObject();
    j.Set("pivot", Pair(meta.pivot[0], meta.pivot[1]));
    j.Set("pixelsPerUnit", static_cast<double>(meta.pixelsPerUnit));
    j.Set("border", Ints({meta.border[0], meta.border[1], meta.border[2], meta.border[3]}));
    if (!WriteText(base + ".sprite.json", engine::json::Write(j, {.pretty = true}) + "\n")) return;
    Done(path);
}

void ResourceWriter::WriteAtlas(const std::string& path, const std::vector<AtlasEntry>& entries, float pixelsPerUnit) {
    // Shelf packing, tallest first; entry order in the description stays the caller's.
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The first sprite on a shelf is thus its tallest and the rest fit beside it. A stable sort
    // leaves equal heights in the caller's order, which keeps the layout the same from run to run.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries[a].image.height() > entries[b].image.height(); });
    struct Placed {
        int x = 0, y = 0;
    };
    std::vector<Placed> placed(entries.size());
    int cursorX = kAtlasPadding, cursorY = kAtlasPadding, shelfHeight = 0, usedWidth = 0;
    for (size_t i : order) {
        const Canvas& img = entries[i].image;
        // The second test keeps a sprite wider than the limit on the empty shelf it meets, and the
        // sheet then grows past 2048. Widths 1000, 1000 and 100 go to x = 2 and 1004, and the
        // third, needing 2006 + 100 + 2 = 2108, starts a new shelf at x = 2.
        if (cursorX + img.width() + kAtlasPadding > kAtlasMaxWidth && cursorX > kAtlasPadding) {
            cursorX = kAtlasPadding;
            cursorY += shelfHeight + kAtlasPadding;
            shelfHeight = 0;
        }
        placed[i] = {cursorX, cursorY};
        cursorX += img.width() + kAtlasPadding;
        usedWidth = std::max(usedWidth, cursorX);
        shelfHeight = std::max(shelfHeight, img.height());
    }
    const int height = cursorY + shelfHeight + kAtlasPadding;
    Canvas sheet(usedWidth, height);
    engine::json::JsonValue sprites = engine::json::JsonValue::MakeArray();
    for (size_t i = 0; i < entries.size(); ++i) {
        const AtlasEntry& e = entries[i];
        // Positions are stored under the entry's own index, so this loop can follow the caller's
        // order though packing did not.
        sheet.Composite(e.image, placed[i].x, placed[i].y);
        engine::json::JsonValue s = engine::json::JsonValue::MakeObject();
        s.Set("name", e.name);
        s.Set("rect", Ints({placed[i].x, placed[i].y, e.image.width(), e.image.height()}));
        s.Set("pivot", Pair(e.meta.pivot[0], e.meta.pivot[1]));
        s.Set("border", Ints({e.meta.border[0], e.meta.border[1], e.meta.border[2], e.meta.border[3]}));
        sprites.Append(std::move(s));
    }
    const std::string base = root_ + "/" + path;
    if (!PrepareFolder(base)) return;
    if (!sheet.SavePng(base + ".png")) {
        Fail(fmt::format("cannot save {}.png", base));
        return;
    }
    engine::json::JsonValue j = engine::json::JsonValue::MakeObject();
    j.Set("pixelsPerUnit", static_cast<double>(pixelsPerUnit));
    j.Set("sprites", std::move(sprites));
    if (!WriteText(base + ".atlas.json", engine::json::Write(j, {.pretty = true}) + "\n")) return;
    Done(path);
}

void ResourceWriter::WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    const std::string file = root_ + "/" + path + ".wav";
    if (!PrepareFolder(file)) return;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 plus the data. A thousand samples
    // give 2000 data bytes, 2036 here and a file of 2044.
    PutLe(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    PutLe(out, 16, 4);                                       // fmt chunk size
    PutLe(out, 1, 2);                                        // PCM
    PutLe(out, 1, 2);                                        // mono
    PutLe(out, static_cast<uint32_t>(sampleRate), 4);
    PutLe(out, static_cast<uint32_t>(sampleRate) * 2, 4);    // byte rate
    PutLe(out, 2, 2);                                        // block align
    PutLe(out, 16, 2);                                       // bits per sample
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    PutLe(out, dataBytes, 4);
    for (float s : samples) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends inside int16_t: 1 gives 32767, -1 gives -32767, and 0.5
        // rounds from 16383.5 to 16384.
        const auto v = static_cast<int16_t>(std::lround(c * 32767.0f));
        PutLe(out, static_cast<uint16_t>(v), 2);
    }
    if (!WriteText(file, std::string(out.begin(), out.end()))) return;
    Done(path);
}

}  // namespace artgen
