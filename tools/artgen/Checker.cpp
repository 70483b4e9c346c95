/*
 * Checks a directory of generated images, atlases and sounds against the expected resource list,
 * and draws contact sheets to look at. Check hands each listed resource to the checks for its
 * kind, which append to one shared problem list, so a bad file does not stop the rest. Images go
 * through LoadRgba first, because the pixel checks read raw bytes through PixelAt and depend on
 * that format. LoadAtlas passes on only rectangles inside the image, and later code reads them
 * without bounds tests. MakeSheet uses LoadAtlas, or packs a folder into the same form, and blends
 * each sprite over a chequered background.
 */
#include "tools/artgen/Checker.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "engine/json/Json.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/LoopSeam.h"
#include "tools/artgen/Manifest.h"
#include "tools/artgen/SoundArt.h"

namespace artgen {
namespace {

// Lets the early returns below drop a surface without an explicit free. unique_ptr does not call
// this for a null pointer.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The image converted to RGBA32 so that pixels read the same on every machine.
SurfacePtr LoadRgba(const std::string& file, std::string& error) {
    SurfacePtr raw(IMG_Load(file.c_str()));
    if (!raw) {
        error = fmt::format("{}: IMG_Load failed: {}", file, IMG_GetError());
        return nullptr;
    }
    // The conversion makes a second surface, so `raw` is freed on return. RGBA32 means bytes in R,
    // G, B, A order in memory whatever the machine's endianness, which is what PixelAt's callers
    // index by.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) error = fmt::format("{}: SDL_ConvertSurfaceFormat failed: {}", file, SDL_GetError());
    return rgba;
}

// A returned value is always a JSON object, so callers look up keys without testing its type. On
// failure the result is empty and `error` holds the message to report.
std::optional<engine::json::JsonValue> ReadJson(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: missing", file);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    engine::json::ParseError pe;
    auto v = engine::json::Parse(ss.str(), &pe);
    if (!v || !v->IsObject()) {
        // A value that is present here parsed but was not an object. Only when there is no value
        // does `pe` describe the failure.
        error = fmt::format("{}: not a JSON object ({})", file, v ? "wrong type" : pe.Describe());
        return std::nullopt;
    }
    return v;
}

// The length must match exactly. Callers index the elements only after this has passed.
bool IsNumberArray(const engine::json::JsonValue& v, size_t n) {
    if (!v.IsArray() || v.size() != n) return false;
    return std::all_of(v.Items().begin(), v.Items().end(), [](const auto& x) { return x.IsNumber(); });
}

struct Rect {
    int x, y, w, h;
};

// Elements are read in the order left, bottom, right, top, and opposite sides may meet but not
// overlap. For a 20x8 sprite [10, 4, 10, 4] passes, while [11, 4, 10, 4] is reported because 11 +
// 10 > 20. A null border is accepted.
void CheckBorder(const engine::json::JsonValue& border, int w, int h, const std::string& what,
                 std::vector<std::string>& problems) {
    if (border.IsNull()) return;
    if (!IsNumberArray(border, 4)) {
        problems.push_back(fmt::format("{}: border is not four numbers", what));
        return;
    }
    const int l = border[0].AsInt(), b = border[1].AsInt(), r = border[2].AsInt(), t = border[3].AsInt();
    if (l < 0 || b < 0 || r < 0 || t < 0 || l + r > w || b + t > h)
        problems.push_back(fmt::format("{}: border [{}, {}, {}, {}] does not fit {}x{}", what, l, b, r, t, w, h));
}

// Only the shape of the value is tested, not its range. A null pivot is accepted.
void CheckPivot(const engine::json::JsonValue& pivot, const std::string& what, std::vector<std::string>& problems) {
    if (!pivot.IsNull() && !IsNumberArray(pivot, 2)) problems.push_back(fmt::format("{}: pivot is not two numbers", what));
}

// A missing image or unreadable metadata ends the check, since the later tests need both. After
// that the tests are independent, and one file can yield several problems.
void CheckSprite(const std::string& dir, const std::string& path, std::vector<std::string>& problems) {
    std::string error;
    SurfacePtr img = LoadRgba(dir + "/" + path + ".png", error);
    if (!img) {
        problems.push_back(error);
        return;
    }
    const std::string metaFile = dir + "/" + path + ".sprite.json";
    auto meta = ReadJson(metaFile, error);
    if (!meta) {
        problems.push_back(error);
        return;
    }
    if ((*meta)["pixelsPerUnit"].AsDouble(0) <= 0) problems.push_back(fmt::format("{}: pixelsPerUnit must be > 0", metaFile));
    CheckPivot((*meta)["pivot"], metaFile, problems);
    CheckBorder((*meta)["border"], img->w, img->h, metaFile, problems);
}

// The rectangle is in pixels of the surface loaded along with the list, so the two must be kept
// together.
struct AtlasSprite {
    std::string name;
    Rect rect;
};

// Reads and validates an atlas; fills `sprites` with the entries whose rectangles are sound.
SurfacePtr LoadAtlas(const std::string& dir, const std::string& path, std::vector<AtlasSprite>& sprites,
                     std::vector<std::string>& problems) {
    std::string error;
    SurfacePtr img = LoadRgba(dir + "/" + path + ".png", error);
    if (!img) {
        problems.push_back(error);
        return nullptr;
    }
    const std::string metaFile = dir + "/" + path + ".atlas.json";
    auto meta = ReadJson(metaFile, error);
    if (!meta) {
        problems.push_back(error);
        return nullptr;
    }
    if ((*meta)["pixelsPerUnit"].AsDouble(0) <= 0) problems.push_back(fmt::format("{}: pixelsPerUnit must be > 0", metaFile));
    const auto& list = (*meta)["sprites"];
    // Without a list the result is null even though the image loaded. A bad entry further down is
    // merely left out, and the image is still returned.
    if (!list.IsArray()) {
        problems.push_back(fmt::format("{}: \"sprites\" is not an array", metaFile));
        return nullptr;
    }
    std::set<std::string> seen;
    for (const auto& s : list.Items()) {
        const std::string& name = s["name"].AsString();
        const std::string what = fmt::format("{} sprite \"{}\"", metaFile, name);
        if (name.empty()) {
            problems.push_back(fmt::format("{}: a sprite without a name", metaFile));
            continue;
        }
        // A repeated name is reported but not skipped, so both entries can reach `sprites` and
        // both count in the exact size test that Check makes for the plane atlas.
        if (!seen.insert(name).second) problems.push_back(fmt::format("{}: repeated", what));
        if (!IsNumberArray(s["rect"], 4)) {
            problems.push_back(fmt::format("{}: rect is not four numbers", what));
            continue;
        }
        const Rect r{s["rect"][0].AsInt(), s["rect"][1].AsInt(), s["rect"][2].AsInt(), s["rect"][3].AsInt()};
        // Touching the far edge is allowed: in a 128 px wide image x = 96 with w = 32 passes and x
        // = 97 does not. Entries that fail never reach `sprites`, because PixelAt would read
        // outside the surface for them.
        if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > img->w || r.y + r.h > img->h) {
            problems.push_back(fmt::format("{}: rect [{}, {}, {}, {}] outside the {}x{} image", what, r.x, r.y, r.w, r.h,
                                           img->w, img->h));
            continue;
        }
        CheckPivot(s["pivot"], what, problems);
        // The border is measured against the sprite's own rectangle, not the whole atlas image.
        CheckBorder(s["border"], r.w, r.h, what, problems);
        sprites.push_back({name, r});
    }
    return img;
}

// Rows are stepped by `pitch`, which is in bytes and may exceed width * 4 because of padding.
// Coordinates are not checked, so the caller must keep them inside the surface.
const uint8_t* PixelAt(const SDL_Surface* s, int x, int y) {
    return static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4;
}

// Calibrated on the art: the closest pair (same family, neighbouring levels) differs by about
// 0.07; one plane's sprite reused for another gives 0.
constexpr double kMinPlaneDifference = 0.04;

// Planes must be told apart: every pair differs visibly, and no plane is smaller than the one a
// level below it (beyond a few pixels of silhouette change between families).
void CheckPlanes(const SDL_Surface* img, const std::vector<AtlasSprite>& sprites, std::vector<std::string>& problems) {
    // Points into `sprites`, which must not change while this is in use. Index i holds level i +
    // 1.
    std::vector<const AtlasSprite*> planes;
    for (int l = 1; l <= kPlaneLevels; ++l) {
        auto it = std::find_if(sprites.begin(), sprites.end(), [&](const AtlasSprite& s) { return s.name == PlaneSpriteName(l); });
        if (it == sprites.end()) return;  // already reported as missing
        planes.push_back(&*it);
    }
    int lastExtent = 0;
    for (size_t i = 0; i < planes.size(); ++i) {
        const Rect& r = planes[i]->rect;
        // The box starts inverted, so a maxX still at -1 after the scan means that no pixel was
        // opaque enough to count.
        int minX = r.w, maxX = -1, minY = r.h, maxY = -1;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                if (PixelAt(img, r.x + x, r.y + y)[3] > 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        if (maxX < 0) {
            problems.push_back(fmt::format("plane \"{}\" is empty", planes[i]->name));
            continue;
        }
        // The longer side of the box, with both end pixels counted: columns 10 to 73 give 64.
        const int extent = std::max(maxX - minX, maxY - minY) + 1;
        if (extent + 3 < lastExtent)
            problems.push_back(fmt::format("plane \"{}\" ({} px) is smaller than the level below ({} px)",
                                           planes[i]->name, extent, lastExtent));
        // Keeps the largest extent so far, not the previous one, so that small losses cannot add
        // up. With 60, 57, 54 the second passes (57 + 3 is not below 60), but the third is
        // reported (54 + 3 < 60).
        lastExtent = std::max(lastExtent, extent);
        // A small first plane is lost on its pad at the board's scale.
        if (i == 0 && extent * 4 < r.w * 3)
            problems.push_back(fmt::format("plane \"{}\" ({} px) fills less than three quarters of its {} px cell",
                                           planes[i]->name, extent, r.w));
    }
    for (size_t i = 0; i < planes.size(); ++i) {
        for (size_t j = i + 1; j < planes.size(); ++j) {
            const Rect& a = planes[i]->rect;
            const Rect& b = planes[j]->rect;
            // Cells of different sizes are compared only over the area they share, aligned at the
            // top left corner.
            const int w = std::min(a.w, b.w), h = std::min(a.h, b.h);
            // Mean difference over the pixels either plane covers: the background they share
            // must not dilute it.
            double sum = 0;
            long covered = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const uint8_t* pa = PixelAt(img, a.x + x, a.y + y);
                    const uint8_t* pb = PixelAt(img, b.x + x, b.y + y);
                    // A pixel is skipped only when it is nearly transparent in both planes. One
                    // that only one plane covers counts, so a difference in silhouette raises the
                    // mean.
                    if (pa[3] < 16 && pb[3] < 16) continue;
                    ++covered;
                    for (int c = 0; c < 4; ++c) sum += std::abs(static_cast<int>(pa[c]) - static_cast<int>(pb[c]));
                }
            }
            // Scales the mean to 0..1, as a pixel can differ by at most 4 * 255. An average
            // channel difference of 10 gives 0.039 and is reported, while 11 gives 0.043 and
            // passes. With nothing covered the result is 0, which avoids dividing by zero and
            // reports the pair as alike.
            const double mean = covered > 0 ? sum / (static_cast<double>(covered) * 4 * 255) : 0.0;
            if (mean < kMinPlaneDifference)
                problems.push_back(fmt::format("planes \"{}\" and \"{}\" look alike (mean difference {:.4f})",
                                               planes[i]->name, planes[j]->name, mean));
        }
    }
}

// A map repeats along y: the step from its last row to its first must be no sharper than the
// sharpest step between neighbouring rows inside (a shape's edge may well fall on the seam).
void CheckSeamless(const std::string& dir, const std::string& path, std::vector<std::string>& problems) {
    std::string error;
    SurfacePtr img = LoadRgba(dir + "/" + path + ".png", error);
    if (!img || img->h < 4) return;  // reported by the sprite check
    // Mean absolute difference per colour channel between two rows, on a 0..255 scale. Alpha is
    // left out.
    auto rowDiff = [&](int ya, int yb) {
        double sum = 0;
        for (int x = 0; x < img->w; ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(static_cast<int>(PixelAt(img.get(), x, ya)[c]) - static_cast<int>(PixelAt(img.get(), x, yb)[c]));
        return sum / (img->w * 3.0);
    };
    double sharpest = 0;
    for (int y = 0; y + 1 < img->h; ++y) sharpest = std::max(sharpest, rowDiff(y, y + 1));
    const double seam = rowDiff(img->h - 1, 0);
    // The limit follows the picture's own contrast: a sharpest inner step of 10 allows a seam of
    // 16. The added 1 leaves room in a flat image, where the sharpest step is 0.
    if (seam > 1.5 * sharpest + 1)
        problems.push_back(fmt::format("{}: seam between the last and first rows ({:.1f}) against at most {:.1f} inside", path,
                                       seam, sharpest));
}

void CheckWav(const std::string& dir, const std::string& path, std::vector<std::string>& problems) {
    const std::string file = dir + "/" + path + ".wav";
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buf, &len) == nullptr) {
        problems.push_back(fmt::format("{}: SDL_LoadWAV failed: {}", file, SDL_GetError()));
        return;
    }
    if (spec.format != AUDIO_S16LSB) problems.push_back(fmt::format("{}: not 16-bit PCM", file));
    if (len == 0) problems.push_back(fmt::format("{}: no samples", file));
    bool silent = true;
    // Samples are put together from low and high byte, and the scan stops at the first one beyond
    // 64 either way: bytes 41 00 give 65 and end it, C0 FF give -64 and do not. Writing i + 1 <
    // len ignores an odd last byte and cannot wrap when len is 0. An empty file therefore stays
    // `silent` and gets both messages.
    for (Uint32 i = 0; i + 1 < len && silent; i += 2) {
        const auto v = static_cast<int16_t>(static_cast<uint16_t>(buf[i] | (buf[i + 1] << 8)));
        if (std::abs(static_cast<int>(v)) > 64) silent = false;
    }
    if (silent) problems.push_back(fmt::format("{}: silent", file));
    const std::vector<std::string> loops = SoundArt::LoopPaths();
    // Only sounds listed as loops need their end to join their start. The format and channel tests
    // come first because the code below reads the buffer as 16-bit samples and divides by the
    // channel count.
    if (spec.format == AUDIO_S16LSB && spec.channels > 0 && std::find(loops.begin(), loops.end(), path) != loops.end()) {
        // A frame is one sample for each channel, so 88200 bytes of stereo make 22050 frames.
        const size_t frames = len / 2 / spec.channels;
        const std::string click =
            LoopSeamProblem(path, MeasureLoopSeam(reinterpret_cast<const int16_t*>(buf), frames, spec.channels));
        if (!click.empty()) problems.push_back(click);
    }
    // The seam measurement reads `buf` directly, so it must be freed after that. Any return added
    // above this line would have to free it too.
    SDL_FreeWAV(buf);
}

}  // namespace

std::vector<std::string> Checker::Check(const std::string& dir) {
    std::vector<std::string> problems;
    for (const ExpectedResource& r : ExpectedResources()) {
        switch (r.kind) {
            case ResourceKind::Sprite:
                CheckSprite(dir, r.path, problems);
                if (r.path.starts_with("Map/")) CheckSeamless(dir, r.path, problems);
                break;
            case ResourceKind::Sound: CheckWav(dir, r.path, problems); break;
            case ResourceKind::Atlas: {
                std::vector<AtlasSprite> sprites;
                SurfacePtr img = LoadAtlas(dir, r.path, sprites, problems);
                // Leaves the switch, not the loop. LoadAtlas has already reported the cause, so
                // the names are not each reported as missing on top of it.
                if (!img) break;
                // An entry that LoadAtlas rejected for its rectangle is absent from `sprites`, so
                // it is reported here as missing too.
                for (const std::string& name : r.atlasNames) {
                    const bool found = std::any_of(sprites.begin(), sprites.end(), [&](const AtlasSprite& s) { return s.name == name; });
                    if (!found) problems.push_back(fmt::format("{}: sprite \"{}\" missing", r.path, name));
                }
                if (r.path == "Atlas/UpPlane") {
                    // The plane count is the atlas's sprite count: nothing else may be in it.
                    if (sprites.size() != r.atlasNames.size())
                        problems.push_back(fmt::format("{}: {} sprites, expected exactly {}", r.path, sprites.size(), r.atlasNames.size()));
                    // Runs after the name loop because CheckPlanes returns without a message when
                    // a level is absent.
                    CheckPlanes(img.get(), sprites, problems);
                }
                break;
            }
        }
    }
    return problems;
}

namespace {

// The single sprites in a folder, packed side by side into one surface as if they were an atlas.
SurfacePtr LoadFolder(const std::string& dir, const std::string& folder, std::vector<AtlasSprite>& sprites) {
    std::vector<std::pair<std::string, SurfacePtr>> images;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With `ec` passed, a folder that cannot be opened gives an empty range instead of an
    // exception, and the function then returns null.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(dir) / folder, ec))
        if (e.path().extension() == ".png") files.push_back(e.path());
    // Directory order is unspecified; sorting gives the same sheet layout on each run.
    std::sort(files.begin(), files.end());
    int width = 0, height = 0;
    for (const auto& f : files) {
        std::string error;
        SurfacePtr s = LoadRgba(f.string(), error);
        if (!s) {
            fmt::print(stderr, "artgen: {}\n", error);
            continue;
        }
        // The strip is as wide as all images together and as high as the tallest: 64x64 and 32x96
        // give 96x96.
        width += s->w;
        height = std::max(height, s->h);
        images.emplace_back(f.stem().string(), std::move(s));
    }
    if (images.empty()) return nullptr;
    SurfacePtr all(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!all) return nullptr;
    int x = 0;
    for (auto& [name, s] : images) {
        SDL_Rect dst{x, 0, s->w, s->h};
        // Blending must be off so that pixels are copied with their alpha unchanged. Otherwise
        // translucent colours would be mixed with the empty surface and come out darker.
        if (SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE) != 0 || SDL_BlitSurface(s.get(), nullptr, all.get(), &dst) != 0) {
            fmt::print(stderr, "artgen: blit failed: {}\n", SDL_GetError());
            return nullptr;
        }
        sprites.push_back({name, {x, 0, s->w, s->h}});
        x += s->w;
    }
    return all;
}

}  // namespace

bool Checker::MakeSheet(const std::string& dir, const std::string& atlasPath, const std::string& outPng) {
    std::vector<AtlasSprite> sprites;
    std::vector<std::string> problems;
    // The metadata file decides how the path is read: with it the path is an atlas, without it a
    // folder of single images.
    const bool isAtlas = std::filesystem::exists(dir + "/" + atlasPath + ".atlas.json");
    SurfacePtr img = isAtlas ? LoadAtlas(dir, atlasPath, sprites, problems) : LoadFolder(dir, atlasPath, sprites);
    for (const std::string& p : problems) fmt::print(stderr, "artgen: {}\n", p);
    // Problems printed above do not stop the sheet as long as one usable sprite remains. An empty
    // list must stop here, since `cols` would be 0 and is divided by below.
    if (!img || sprites.empty()) return false;
    int cellW = 0, cellH = 0;
    for (const AtlasSprite& s : sprites) {
        cellW = std::max(cellW, s.rect.w);
        cellH = std::max(cellH, s.rect.h);
    }
    // Leaves 4 px on each side of the largest sprite, which keeps sprites off the grid lines. The
    // offsets below use the same 4 and 8 and must change along with it.
    cellW += 8;
    cellH += 8;
    // Gives a nearly square grid, with the row count rounded up: 10 sprites make 4 columns and (10
    // + 3) / 4 = 3 rows.
    const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(sprites.size()))));
    const int rows = static_cast<int>((sprites.size() + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols));
    Canvas sheet(cols * cellW, rows * cellH);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const bool edge = x % cellW == 0 || y % cellH == 0;
            // Squares of 16 px in two light shades make transparent parts of a sprite visible.
            // This pass must come before the sprites, which are blended over it.
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            sheet.BlendPixel(x, y, edge ? ColorF::Hex(0x8090A0) : (dark ? ColorF::Hex(0xC8D2DC) : ColorF::Hex(0xDDE4EA)), 1);
        }
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Rect& r = sprites[i].rect;
        // Centres the sprite in its cell. With cellW = 72, a 40 px wide sprite in column 1 starts
        // at 72 + 4 + (64 - 40) / 2 = 88.
        const int ox = static_cast<int>(i % static_cast<size_t>(cols)) * cellW + 4 + (cellW - 8 - r.w) / 2;
        const int oy = static_cast<int>(i / static_cast<size_t>(cols)) * cellH + 4 + (cellH - 8 - r.h) / 2;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                const uint8_t* p = PixelAt(img.get(), r.x + x, r.y + y);
                // Surface bytes hold straight alpha, as ColorF does, so they only need scaling to
                // 0..1 and no premultiplying here.
                sheet.BlendPixel(ox + x, oy + y, ColorF{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}, 1);
            }
    }
    return sheet.SavePng(outPng);
}

}  // namespace artgen
