#pragma once
// ResourceWriter: puts generated art and sound into an output folder in the layout the engine's
// resource system reads (see README.md): "<path>.png" with "<path>.sprite.json" or
// "<path>.atlas.json", and "<path>.wav". Owned by the tool's main; it remembers every path written
// and whether any write failed, so that the run can exit non-zero. Generators on several threads
// may write through one writer at once (distinct paths).
#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

struct SpriteMeta {
    std::array<float, 2> pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top, in pixels
};

struct AtlasEntry {
    std::string name;
    Canvas image;
    SpriteMeta meta;  // pixelsPerUnit is the atlas's, not per entry
};

class ResourceWriter {
public:
    explicit ResourceWriter(std::string root);

    const std::string& root() const { return root_; }
    bool ok() const;
    // Sorted, since threads finish in any order.
    std::vector<std::string> written() const;

    void WriteSprite(const std::string& path, const Canvas& image, const SpriteMeta& meta = {});
    // Packs the entries into one image (shelves, 2 px apart) and writes the atlas description.
    void WriteAtlas(const std::string& path, const std::vector<AtlasEntry>& entries, float pixelsPerUnit = 100.0f);
    // 16-bit PCM mono; samples in [-1, 1] are clipped.
    void WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

private:
    bool PrepareFolder(const std::string& file);
    bool WriteText(const std::string& file, const std::string& text);
    void Fail(const std::string& what);
    void Done(const std::string& path);

    std::string root_;
    mutable std::mutex mutex_;
    bool ok_ = true;
    std::vector<std::string> written_;
};

}  // namespace artgen
