/*
 * A software painter that keeps its pixels as float RGBA with colour already multiplied by alpha.
 * Fill turns a Shape's contours into weighted edges, measures how much of each pixel they cover,
 * asks the Paint for a colour there and blends it in. Outline and DropShadow read the alpha
 * painted so far and lay colour beneath it, so they belong after the fills they should surround.
 * ToSurface divides the alpha out again for 8-bit output, and SavePng builds on it. Code that
 * writes pixels directly must keep colour multiplied by alpha.
 */
#include "tools/artgen/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// Sample rows per pixel row. Coverage is measured exactly along x on each of them but only in
// steps of 1/8 along y; raising it smooths near-horizontal edges at a matching cost in time.
constexpr int kSubRows = 8;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Stored with y0 < y1, whatever direction the contour ran; horizontal edges are never stored, so
// the slope division is always by a positive height.
struct Edge {
    float x0, y0, x1, y1;
    float dxdy;
    float weight;  // +1 or -1 so that the inside of a solid contour sums to +1
};

struct Crossing {
    float x;
    float weight;
};

// Hash noise in [-1, 1).
float HashNoise(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFu) / 32768.0f - 1.0f;
}

}  // namespace

// Reads 0xRRGGBB and ignores higher bits; alpha comes in separately. 0xFFB020 gives about 1.0,
// 0.69 and 0.125.
ColorF ColorF::Hex(uint32_t rgb, float a) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

ColorF ColorF::Hsv(float h, float s, float v, float a) {
    // Hue counts in full turns and wraps: 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    const float hh = h * 6.0f;
    // The % 6 matters for a tiny negative hue, which the wrap can round up to exactly 1.0: hh is
    // then 6 and must fall back to sector 0.
    const int i = static_cast<int>(hh) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

// Lighter moves each channel towards 1 and Darker towards 0, both leaving alpha alone. Keep t in 0
// to 1, since nothing is clamped: 0.5 lightened by 0.4 is 0.7, darkened by 0.4 it is 0.3.
ColorF ColorF::Lighter(float t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
ColorF ColorF::Darker(float t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
// Blends colour and alpha separately, before any multiplication by alpha, so the colour of a fully
// transparent end still affects the values in between.
ColorF ColorF::Mix(const ColorF& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Paint Paint::Solid(ColorF c) {
    Paint p;
    p.kind_ = Kind::Solid;
    p.stops_ = {{0, c}};
    return p;
}

// Stops must be listed with rising t, because Sample walks them in order and nothing sorts them.
Paint Paint::Linear(Vec2 p0, Vec2 p1, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.p0_ = p0;
    p.p1_ = p1;
    p.stops_ = std::move(stops);
    return p;
}

Paint Paint::Linear(Vec2 p0, Vec2 p1, ColorF c0, ColorF c1) { return Linear(p0, p1, {{0, c0}, {1, c1}}); }

Paint Paint::Radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.p0_ = centre;
    // The lower bound keeps the division by the radius in At valid for a radius of zero or less.
    p.radius_ = std::max(radius, 1e-3f);
    p.stops_ = std::move(stops);
    return p;
}

Paint Paint::Radial(Vec2 centre, float radius, ColorF inner, ColorF outer) {
    return Radial(centre, radius, {{0, inner}, {1, outer}});
}

// Finds the first stop at or after t and mixes it with the one before: with stops at 0.35 and 0.7,
// t = 0.525 is an even mix. Outside the range the end colours carry on, and two stops with the
// same t make a hard edge.
ColorF Paint::Sample(float t) const {
    if (stops_.empty()) return {};
    if (t <= stops_.front().t) return stops_.front().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].t) {
            const float span = stops_[i].t - stops_[i - 1].t;
            const float f = span > 0 ? (t - stops_[i - 1].t) / span : 1.0f;
            return stops_[i - 1].color.Mix(stops_[i].color, f);
        }
    }
    return stops_.back().color;
}

ColorF Paint::At(float x, float y) const {
    switch (kind_) {
        case Kind::Solid: return stops_.empty() ? ColorF{} : stops_[0].color;
        case Kind::Linear: {
            const float dx = p1_.x - p0_.x, dy = p1_.y - p0_.y;
            const float len2 = dx * dx + dy * dy;
            // Projects the point onto the line from p0 to p1, so only the distance along that line
            // counts. When both points coincide, t is 0 and the first stop is used.
            const float t = len2 > 0 ? ((x - p0_.x) * dx + (y - p0_.y) * dy) / len2 : 0.0f;
            return Sample(t);
        }
        case Kind::Radial: {
            const float dx = x - p0_.x, dy = y - p0_.y;
            return Sample(std::sqrt(dx * dx + dy * dy) / radius_);
        }
    }
    return {};
}

// Negative sizes become 0, and all pixels start transparent. The buffer size is computed from
// width_ and height_, so those members have to be declared before data_.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      data_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {}

// Replaces the contents instead of blending, and multiplies by alpha as the buffer requires.
void Canvas::Clear(ColorF c) {
    for (size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = c.r * c.a;
        data_[i + 1] = c.g * c.a;
        data_[i + 2] = c.b * c.a;
        data_[i + 3] = c.a;
    }
}

// Puts c over the pixel, scaled by coverage. Coordinates are not checked, so callers must clip
// first, as Fill does. An alpha of 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
void Canvas::BlendPixel(int x, int y, const ColorF& c, float coverage) {
    const float a = Clamp01(c.a * coverage);
    if (a <= 0.0f) return;
    float* d = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
    const float k = 1.0f - a;
    d[0] = c.r * a + d[0] * k;
    d[1] = c.g * a + d[1] * k;
    d[2] = c.b * a + d[2] * k;
    d[3] = a + d[3] * k;
}

// Takes the union of the solid contours: overlaps inside one Shape are painted once, while
// separate Fill calls blend on top of each other. A hole cancels one layer only, so where two
// solids overlap it the area stays filled.
void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
    if (width_ == 0 || height_ == 0 || opacity <= 0.0f) return;
    std::vector<Edge> edges;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    const auto& contours = shape.contours();
    for (size_t ci = 0; ci < contours.size(); ++ci) {
        const Contour& c = contours[ci];
        double area = 0;
        for (size_t i = 0; i < c.size(); ++i) {
            const Vec2& a = c[i];
            const Vec2& b = c[(i + 1) % c.size()];
            area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        // Skips empty contours and those with fewer than three points too, as their area is also
        // 0.
        if (area == 0) continue;
        // A positive-area contour in y-down space sums to -1 inside when scanned left to right.
        const float orient = (area > 0 ? -1.0f : 1.0f) * (shape.IsHole(ci) ? -1.0f : 1.0f);
        for (size_t i = 0; i < c.size(); ++i) {
            const Vec2& a = c[i];
            const Vec2& b = c[(i + 1) % c.size()];
            minX = std::min(minX, a.x);
            maxX = std::max(maxX, a.x);
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, a.y);
            if (a.y == b.y) continue;
            Edge e;
            if (a.y < b.y) {
                e = {a.x, a.y, b.x, b.y, 0, orient};
            } else {
                e = {b.x, b.y, a.x, a.y, 0, -orient};
            }
            e.dxdy = (e.x1 - e.x0) / (e.y1 - e.y0);
            edges.push_back(e);
        }
    }
    if (edges.empty()) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(maxX)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(maxY)) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    // Sorted by top, so the search for edges touching a row can stop at the first one that starts
    // below it.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    const int w = x1 - x0;
    // Two slots more than the row is wide, because a span clipped at the right border still writes
    // to index w.
    std::vector<float> partial(static_cast<size_t>(w) + 2);
    std::vector<float> runs(static_cast<size_t>(w) + 2);
    std::vector<const Edge*> active;
    std::vector<Crossing> xs;
    const float subWeight = 1.0f / kSubRows;
    // Adds one span to the row without visiting its inner pixels. For a span from 1.25 to 4.5,
    // pixel 1 gets 0.75 and pixel 4 gets 0.5 in partial, while runs goes up at 2 and down at 4,
    // marking 2 and 3 as full. All amounts are scaled by 1/8 for the sample row.
    auto addSpan = [&](float xa, float xb) {
        xa = std::clamp(xa - static_cast<float>(x0), 0.0f, static_cast<float>(w));
        xb = std::clamp(xb - static_cast<float>(x0), 0.0f, static_cast<float>(w));
        if (xb <= xa) return;
        const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
        if (ia == ib) {
            partial[ia] += (xb - xa) * subWeight;
            return;
        }
        partial[ia] += (static_cast<float>(ia + 1) - xa) * subWeight;
        runs[ia + 1] += subWeight;
        runs[ib] -= subWeight;
        partial[ib] += (xb - static_cast<float>(ib)) * subWeight;
    };

    for (int py = y0; py < y1; ++py) {
        active.clear();
        for (const Edge& e : edges) {
            if (e.y0 >= static_cast<float>(py + 1)) break;
            if (e.y1 > static_cast<float>(py)) active.push_back(&e);
        }
        if (active.empty()) continue;
        std::fill(partial.begin(), partial.end(), 0.0f);
        std::fill(runs.begin(), runs.end(), 0.0f);
        for (int s = 0; s < kSubRows; ++s) {
            const float y = static_cast<float>(py) + (static_cast<float>(s) + 0.5f) / kSubRows;
            xs.clear();
            for (const Edge* e : active) {
                // The lower end is excluded, so a vertex shared by two edges is counted once;
                // counting it twice would break the winding sum.
                if (y >= e->y0 && y < e->y1) xs.push_back({e->x0 + (y - e->y0) * e->dxdy, e->weight});
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            float winding = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                winding += xs[i].weight;
                // Weights are whole numbers, so 0.5 separates outside from inside without
                // depending on exact float equality.
                if (winding > 0.5f) addSpan(xs[i].x, xs[i + 1].x);
            }
        }
        float run = 0;
        for (int i = 0; i < w; ++i) {
            // The running sum turns the up and down marks back into full coverage for each pixel.
            run += runs[i];
            const float cov = Clamp01(run + partial[i]);
            if (cov <= 0.0f) continue;
            const int px = x0 + i;
            // The paint is sampled once, at the pixel centre, however small the covered part is.
            BlendPixel(px, py, paint.At(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f), cov * opacity);
        }
    }
}

void Canvas::Stroke(const Shape& shape, float width, const Paint& paint, float opacity) {
    // Segments drawn one by one would double their alpha where they overlap: draw them all in
    // one fill, whose union rule counts each pixel once.
    Shape stroke;
    for (size_t ci = 0; ci < shape.contours().size(); ++ci) {
        const Contour& c = shape.contours()[ci];
        // The index wraps round, so each contour is stroked as a closed loop, from its last point
        // back to its first.
        for (size_t i = 0; i < c.size(); ++i) stroke.Add(Shape::Segment(c[i], c[(i + 1) % c.size()], width));
    }
    Fill(stroke, paint, opacity);
}

void Canvas::Outline(float radius, ColorF color) {
    if (radius <= 0.0f) return;
    const int r = static_cast<int>(std::ceil(radius + 0.5f));
    struct Offset {
        int dx, dy;
        float weight;
    };
    std::vector<Offset> offsets;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            // Full weight up to radius - 0.5, then a fade over one pixel. For radius 2, distance 1
            // gives 1, distance 2 gives 0.5 and distance 2.5 gives 0.
            const float wgt = Clamp01(radius + 0.5f - d);
            if (wgt > 0) offsets.push_back({dx, dy, wgt});
        }
    }
    // Strongest first: alpha is at most 1, so once a weight is no better than the best found, the
    // remaining offsets can't improve it and the search ends.
    std::sort(offsets.begin(), offsets.end(), [](const Offset& a, const Offset& b) { return a.weight > b.weight; });
    // The result is collected here before any pixel changes. Writing straight to the canvas would
    // let fresh outline pixels grow an outline of their own.
    std::vector<float> ring(static_cast<size_t>(width_) * height_, 0.0f);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // An opaque pixel would hide the outline laid beneath it, so the search is skipped.
            if (AlphaAt(x, y) >= 0.999f) continue;
            float best = 0;
            for (const Offset& o : offsets) {
                if (o.weight <= best) break;
                const int sx = x + o.dx, sy = y + o.dy;
                if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
                best = std::max(best, AlphaAt(sx, sy) * o.weight);
                if (best >= 0.999f) break;
            }
            ring[static_cast<size_t>(y) * width_ + x] = best;
        }
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float oa = ring[static_cast<size_t>(y) * width_ + x] * color.a;
            if (oa <= 0) continue;
            float* d = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
            // The outline goes under: dst = dst + outline * (1 - dstAlpha).
            const float k = 1.0f - d[3];
            d[0] += color.r * oa * k;
            d[1] += color.g * oa * k;
            d[2] += color.b * oa * k;
            d[3] += oa * k;
        }
    }
}

// Copies the alpha, shifted by whole pixels, blurs it and lays it under the picture. An outline
// drawn earlier casts a shadow too. Parts that fall off the canvas are lost, so the art needs a
// margin for offset and blur.
void Canvas::DropShadow(float dx, float dy, float blur, ColorF color) {
    const size_t n = static_cast<size_t>(width_) * height_;
    std::vector<float> a(n), tmp(n);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int sx = x - static_cast<int>(std::lround(dx)), sy = y - static_cast<int>(std::lround(dy));
            a[static_cast<size_t>(y) * width_ + x] =
                (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) ? AlphaAt(sx, sy) : 0.0f;
        }
    }
    // A blur of 3 averages 7 pixels at a time, and the two passes together reach 6 pixels out. A
    // rounded blur of 0 leaves a hard shadow.
    const int r = std::max(0, static_cast<int>(std::lround(blur)));
    // Two box passes each way approximate a Gaussian.
    for (int pass = 0; pass < 2 && r > 0; ++pass) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) {
                    const int sx = std::clamp(x + k, 0, width_ - 1);
                    s += a[static_cast<size_t>(y) * width_ + sx];
                }
                // Rows are averaged into tmp and columns back into a, because averaging in place
                // would read values that are already blurred.
                tmp[static_cast<size_t>(y) * width_ + x] = s / static_cast<float>(2 * r + 1);
            }
        }
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) {
                    const int sy = std::clamp(y + k, 0, height_ - 1);
                    s += tmp[static_cast<size_t>(sy) * width_ + x];
                }
                a[static_cast<size_t>(y) * width_ + x] = s / static_cast<float>(2 * r + 1);
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const float oa = a[i] * color.a;
        if (oa <= 0) continue;
        float* d = &data_[i * 4];
        const float k = 1.0f - d[3];
        d[0] += color.r * oa * k;
        d[1] += color.g * oa * k;
        d[2] += color.b * oa * k;
        d[3] += oa * k;
    }
}

// Puts src over this canvas with its top left corner at (dx, dy), skipping pixels that fall
// outside.
void Canvas::Composite(const Canvas& src, int dx, int dy, float opacity) {
    for (int y = 0; y < src.height_; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < src.width_; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width_) continue;
            const float* s = src.Pixel(x, y);
            const float sa = s[3] * opacity;
            if (sa <= 0) continue;
            float* d = &data_[(static_cast<size_t>(ty) * width_ + tx) * 4];
            const float k = 1.0f - sa;
            // The source colour already contains its alpha, so it is scaled by opacity alone;
            // multiplying by sa would apply alpha twice.
            d[0] = s[0] * opacity + d[0] * k;
            d[1] = s[1] * opacity + d[1] * k;
            d[2] = s[2] * opacity + d[2] * k;
            d[3] = sa + d[3] * k;
        }
    }
}

// Swaps rows from both ends towards the middle; with an odd height the middle row stays where it
// is.
void Canvas::FlipVertical() {
    const size_t row = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(data_.begin() + static_cast<std::ptrdiff_t>(y * row),
                         data_.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         data_.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row));
    }
}

// Multiplies colour only: alpha stays as it was and tint.a has no effect. Factors above 1 can push
// colour past alpha, which ToSurface clamps.
void Canvas::Tint(ColorF tint) {
    for (size_t i = 0; i < data_.size(); i += 4) {
        data_[i] *= tint.r;
        data_[i + 1] *= tint.g;
        data_[i + 2] *= tint.b;
    }
}

void Canvas::AddNoise(float amount, uint32_t seed) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float* d = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
            // One value serves all three channels, so the grain changes brightness by equal steps.
            // Scaling by the pixel's alpha leaves transparent areas untouched, and the same seed
            // repeats the same grain.
            const float n = HashNoise(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) * amount * d[3];
            // The upper limit is alpha, not 1, since a multiplied colour may not exceed its alpha.
            for (int c = 0; c < 3; ++c) d[c] = std::clamp(d[c] + n, 0.0f, d[3]);
        }
    }
}

// The caller owns the returned surface and must free it with SDL_FreeSurface; null means creation
// failed. An empty canvas yields a 1 x 1 surface.
SDL_Surface* Canvas::ToSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width_, 1), std::max(height_, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        fmt::print(stderr, "artgen: SDL_CreateRGBSurfaceWithFormat failed: {}\n", SDL_GetError());
        return nullptr;
    }
    for (int y = 0; y < height_; ++y) {
        // Rows are found through pitch, since SDL may pad them beyond four bytes per pixel. RGBA32
        // fixes the byte order as R, G, B, A on any platform.
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < width_; ++x) {
            const float* p = Pixel(x, y);
            const float a = Clamp01(p[3]);
            uint8_t* o = row + x * 4;
            for (int c = 0; c < 3; ++c) {
                // Undoes the multiplication: a stored red of 0.25 at alpha 0.5 becomes 0.5 and is
                // written as 128. Alpha 0 has no colour to recover, so black is written and the
                // division avoided.
                const float v = a > 0 ? Clamp01(p[c] / a) : 0.0f;
                o[c] = static_cast<uint8_t>(std::lround(v * 255.0f));
            }
            o[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
        }
    }
    return s;
}

bool Canvas::SavePng(const std::string& path) const {
    SDL_Surface* s = ToSurface();
    if (s == nullptr) return false;
    const int rc = IMG_SavePNG(s, path.c_str());
    // Freed before the result is checked, so success and failure both release the surface.
    SDL_FreeSurface(s);
    if (rc != 0) {
        fmt::print(stderr, "artgen: IMG_SavePNG {} failed: {}\n", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace artgen
