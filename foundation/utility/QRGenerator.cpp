/*
 * Builds a QR texture in three steps: EncodeModules gets the module grid from libqrencode, Draw
 * expands it to RGBA pixels, and the last EncodeString overload uploads those. The other overloads
 * only fill in defaults or check the level before ending there. A failure at any step travels up
 * as an empty optional or a null pointer, logged where it arose.
 */
#include "foundation/utility/QRGenerator.h"

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace QuibPlugin::QR {

namespace {
constexpr std::string_view kCat = "qr";

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Level L leaves the switch for the final return, which also catches a value outside the
// enumeration.
QRecLevel ToLibLevel(ErrorCorrectionLevel level) {
    switch (level) {
        case ErrorCorrectionLevel::M: return QR_ECLEVEL_M;
        case ErrorCorrectionLevel::Q: return QR_ECLEVEL_Q;
        case ErrorCorrectionLevel::H: return QR_ECLEVEL_H;
        case ErrorCorrectionLevel::L: break;
    }
    return QR_ECLEVEL_L;
}

// The symbol is allocated by the library, so it must be released with QRcode_free and not with
// delete.
struct QRcodeDeleter {
    void operator()(QRcode* q) const { QRcode_free(q); }
};
}  // namespace

std::optional<QRMatrix> QRGenerator::EncodeModules(std::string_view text, ErrorCorrectionLevel level) {
    if (text.empty()) {
        engine::Log::Error(kCat, "cannot encode an empty text");
        return std::nullopt;
    }
    // Byte mode over the exact bytes: any text (UTF-8, even with NUL) round-trips unchanged.
    errno = 0;
    // The 0 lets the library choose the version. It reports failure by a null result with the
    // reason in errno, which is why errno is cleared beforehand and copied before anything is
    // logged.
    std::unique_ptr<QRcode, QRcodeDeleter> code(QRcode_encodeData(static_cast<int>(text.size()),
                                                                  reinterpret_cast<const unsigned char*>(text.data()),
                                                                  0, ToLibLevel(level)));
    if (!code) {
        const int err = errno;
        if (err == ERANGE)
            engine::Log::Error(kCat, "a text of {} bytes is too long for a QR code at level {}", text.size(),
                               static_cast<int>(level));
        else
            engine::Log::Error(kCat, "QR encoding of {} bytes failed: {}", text.size(), std::strerror(err));
        return std::nullopt;
    }
    // The copy below reads width * width bytes, so the width must agree with the version first:
    // version 1 gives 21 modules, version 40 gives 177.
    if (code->width <= 0 || code->version < 1 || code->width != 17 + 4 * code->version) {
        engine::Log::Error(kCat, "QR encoder gave an unexpected symbol (version {}, width {})", code->version,
                           code->width);
        return std::nullopt;
    }
    QRMatrix m;
    m.version = code->version;
    m.size = code->width;
    m.dark.resize(static_cast<size_t>(m.size) * m.size);
    // The library keeps other flags in the higher bits of each byte; the mask leaves just 0 or 1.
    for (size_t i = 0; i < m.dark.size(); ++i) m.dark[i] = code->data[i] & 1;  // bit 0: dark module
    return m;
}

// Takes the matrix by value so that a caller can move it in and the image can keep it. Its dark
// vector must hold size * size entries, as IsDark does not check its indexes.
QRImage QRGenerator::Draw(QRMatrix matrix, engine::Color darkColor, engine::Color lightColor) {
    const uint8_t dark[4] = {ToByte(darkColor.r), ToByte(darkColor.g), ToByte(darkColor.b), ToByte(darkColor.a)};
    const uint8_t light[4] = {ToByte(lightColor.r), ToByte(lightColor.g), ToByte(lightColor.b), ToByte(lightColor.a)};
    QRImage img;
    // A version 1 symbol gives 21 + 8 = 29 modules, so 580 pixels a side and 1,345,600 bytes.
    const int modules = matrix.size + 2 * QUIET_ZONE_MODULES;
    img.width = img.height = modules * PIXELS_PER_MODULE;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    for (int my = 0; my < modules; ++my) {
        for (int mx = 0; mx < modules; ++mx) {
            // Coordinates within the symbol; they are negative or at least matrix.size in the
            // border, so the range tests must come before IsDark.
            const int x = mx - QUIET_ZONE_MODULES, y = my - QUIET_ZONE_MODULES;
            const bool isDark = x >= 0 && y >= 0 && x < matrix.size && y < matrix.size && matrix.IsDark(x, y);
            const uint8_t* c = isDark ? dark : light;
            for (int py = 0; py < PIXELS_PER_MODULE; ++py) {
                // Byte offset of this module's pixel row. With a width of 580, module (4, 4) at py
                // 0 starts at pixel 80 * 580 + 80 = 46480, which is byte 185920.
                uint8_t* row = &img.rgba[(static_cast<size_t>(my * PIXELS_PER_MODULE + py) * img.width +
                                          static_cast<size_t>(mx) * PIXELS_PER_MODULE) * 4];
                for (int px = 0; px < PIXELS_PER_MODULE; ++px) std::memcpy(row + px * 4, c, 4);
            }
        }
    }
    // Moved only now, because the loops above read it.
    img.matrix = std::move(matrix);
    return img;
}

std::optional<QRImage> QRGenerator::EncodePixels(std::string_view text, engine::Color darkColor,
                                                 engine::Color lightColor, ErrorCorrectionLevel level) {
    std::optional<QRMatrix> m = EncodeModules(text, level);
    if (!m) return std::nullopt;
    return Draw(std::move(*m), darkColor, lightColor);
}

std::shared_ptr<engine::Texture2D> QRGenerator::EncodeString(std::string_view text) {
    return EncodeString(text, engine::Color::black(), engine::Color::white(), ErrorCorrectionLevel::L);
}

std::shared_ptr<engine::Texture2D> QRGenerator::EncodeString(std::string_view text, engine::Color darkColor,
                                                             engine::Color lightColor) {
    return EncodeString(text, darkColor, lightColor, ErrorCorrectionLevel::L);
}

std::shared_ptr<engine::Texture2D> QRGenerator::EncodeString(std::string_view text, engine::Color darkColor,
                                                             engine::Color lightColor, int errorCorrectionLevel) {
    // Checked before the cast, so that only named levels reach the enumeration.
    if (errorCorrectionLevel < 0 || errorCorrectionLevel > 3) {
        engine::Log::Error(kCat, "error-correction level {} is not one of 0..3; level L is used", errorCorrectionLevel);
        errorCorrectionLevel = 0;
    }
    return EncodeString(text, darkColor, lightColor, static_cast<ErrorCorrectionLevel>(errorCorrectionLevel));
}

std::shared_ptr<engine::Texture2D> QRGenerator::EncodeString(std::string_view text, engine::Color darkColor,
                                                             engine::Color lightColor,
                                                             ErrorCorrectionLevel errorCorrectionLevel) {
    // Tested first, so no symbol is encoded or drawn when there is nowhere to put it.
    engine::RenderDevice* device = engine::RenderSystem::Get().device();
    if (!device) {
        engine::Log::Error(kCat, "no render device to hold the QR texture");
        return nullptr;
    }
    std::optional<QRImage> img = EncodePixels(text, darkColor, lightColor, errorCorrectionLevel);
    if (!img) return nullptr;
    // Point sampling keeps module edges sharp when the texture is scaled on screen.
    engine::TexturePtr tex = device->CreateTexture(img->width, img->height, img->rgba.data(), engine::FilterMode::Point);
    if (!tex) return nullptr;  // the device logged why
    return std::make_shared<engine::Texture2D>(std::move(tex));
}

}  // namespace QuibPlugin::QR
