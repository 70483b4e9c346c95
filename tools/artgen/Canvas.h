#pragma once
// Canvas: a float RGBA image (premultiplied alpha) that the art generators draw into. Shapes are
// filled by an anti-aliased scanline rasterizer (exact horizontal coverage, several sub-rows per
// pixel), painted solid or with linear or radial gradients. Owned by whoever draws; plain value, no
// callbacks. Pixel coordinates: x right, y down, pixel centres at +0.5.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/Shape.h"

struct SDL_Surface;

namespace artgen {

struct ColorF {
    float r = 0, g = 0, b = 0, a = 1;  // straight alpha, 0..1

    static ColorF Hex(uint32_t rgb, float a = 1.0f);
    static ColorF Hsv(float h, float s, float v, float a = 1.0f);  // h in turns
    ColorF Lighter(float t) const;  // towards white by t
    ColorF Darker(float t) const;   // towards black by t
    ColorF WithAlpha(float na) const { return {r, g, b, na}; }
    ColorF Mix(const ColorF& o, float t) const;
};

struct GradientStop {
    float t;
    ColorF color;
};

// What a fill puts on the pixels it covers.
class Paint {
public:
    enum class Kind { Solid, Linear, Radial };

    static Paint Solid(ColorF c);
    // Colour along p0 -> p1, clamped beyond the ends.
    static Paint Linear(Vec2 p0, Vec2 p1, std::vector<GradientStop> stops);
    static Paint Linear(Vec2 p0, Vec2 p1, ColorF c0, ColorF c1);
    // Colour by distance from `centre`, stops over 0..radius.
    static Paint Radial(Vec2 centre, float radius, std::vector<GradientStop> stops);
    static Paint Radial(Vec2 centre, float radius, ColorF inner, ColorF outer);

    ColorF At(float x, float y) const;

private:
    ColorF Sample(float t) const;

    Kind kind_ = Kind::Solid;
    Vec2 p0_{}, p1_{};
    float radius_ = 1;
    std::vector<GradientStop> stops_;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Source-over fill of `shape` (non-zero winding) with `paint`, scaled by `opacity`.
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    // Fills the shape's outline as a stroke of `width` pixels, round joins.
    void Stroke(const Shape& shape, float width, const Paint& paint, float opacity = 1.0f);
    void Clear(ColorF c = {0, 0, 0, 0});

    // Puts a solid `color` ring of `radius` pixels around everything drawn so far (under it).
    void Outline(float radius, ColorF color);
    // Adds a soft copy of the current alpha, shifted by (dx, dy), in `color` under the image.
    void DropShadow(float dx, float dy, float blur, ColorF color);
    // Source-over `src` at integer offset.
    void Composite(const Canvas& src, int dx, int dy, float opacity = 1.0f);
    // Upside down (craft drawn nose up become craft flying down the screen).
    void FlipVertical();
    // Multiplies every pixel's colour (not alpha) by `tint`.
    void Tint(ColorF tint);
    // Per-pixel noise on the colour (not the alpha) for texture; deterministic from `seed`.
    void AddNoise(float amount, uint32_t seed);

    // Premultiplied pixel access.
    const float* Pixel(int x, int y) const { return &data_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    float AlphaAt(int x, int y) const { return data_[(static_cast<size_t>(y) * width_ + x) * 4 + 3]; }
    void BlendPixel(int x, int y, const ColorF& c, float coverage);

    // 8-bit straight-alpha RGBA surface; caller frees with SDL_FreeSurface. Null on failure (logged).
    SDL_Surface* ToSurface() const;
    bool SavePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> data_;  // premultiplied RGBA
};

}  // namespace artgen
