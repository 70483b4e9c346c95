#pragma once
// QRGenerator: turns a text into a QR-code texture (libqrencode does the symbol; this draws it).
// A component type only so that templates may carry it; every operation is static and keeps no
// state. Textures are made on the current world's render device and shared like any texture.
// Main thread only (the device is).
//
// The symbol is the whole text in byte mode (UTF-8 as it stands), at the smallest version that
// holds it. Drawn PIXELS_PER_MODULE pixels per module with a light border of QUIET_ZONE_MODULES
// modules on every side (the margin scanners need); row 0 of the matrix is the texture's top row, so
// the three finder patterns sit top-left, top-right and bottom-left as the code is shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace QuibPlugin::QR {

enum class ErrorCorrectionLevel { L = 0, M = 1, Q = 2, H = 3 };

// The symbol's modules, row 0 on top.
struct QRMatrix {
    int version = 0;  // 1..40
    int size = 0;     // modules per side: 17 + 4 * version
    std::vector<uint8_t> dark;  // size * size, 1 = dark, row by row
    bool IsDark(int x, int y) const { return dark[static_cast<size_t>(y) * size + x] != 0; }
};

// A drawn symbol: width x height RGBA pixels (4 bytes each), rows top to bottom.
struct QRImage {
    QRMatrix matrix;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class QRGenerator : public engine::MonoBehaviour {
public:
    static constexpr int PIXELS_PER_MODULE = 20;
    static constexpr int QUIET_ZONE_MODULES = 4;

    // Black on white at level L.
    static std::shared_ptr<engine::Texture2D> EncodeString(std::string_view text);
    static std::shared_ptr<engine::Texture2D> EncodeString(std::string_view text, engine::Color darkColor,
                                                           engine::Color lightColor);
    static std::shared_ptr<engine::Texture2D> EncodeString(std::string_view text, engine::Color darkColor,
                                                           engine::Color lightColor,
                                                           ErrorCorrectionLevel errorCorrectionLevel);
    // The level by number (L 0, M 1, Q 2, H 3); another number logs and uses L.
    static std::shared_ptr<engine::Texture2D> EncodeString(std::string_view text, engine::Color darkColor,
                                                           engine::Color lightColor, int errorCorrectionLevel);

    // The steps below the texture, for callers that want the pixels (and for tests).
    // Null (logged) for an empty text or one too long for any version at that level.
    static std::optional<QRMatrix> EncodeModules(std::string_view text, ErrorCorrectionLevel level);
    static std::optional<QRImage> EncodePixels(std::string_view text, engine::Color darkColor,
                                               engine::Color lightColor, ErrorCorrectionLevel level);
    // Draws a matrix; exposed so that a matrix from elsewhere draws the same way.
    static QRImage Draw(QRMatrix matrix, engine::Color darkColor, engine::Color lightColor);
};

}  // namespace QuibPlugin::QR
