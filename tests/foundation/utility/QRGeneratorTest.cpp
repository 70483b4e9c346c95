// QR textures: the symbol's version and size for texts at each level, the fixed patterns and the
// format information read back from the module matrix (which must name the level asked for), the
// drawn pixels, the texture as the render device draws it (finder patterns where a scanner expects
// them), and the errors.
#include "foundation/utility/QRGenerator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace qr = QuibPlugin::QR;
using qr::ErrorCorrectionLevel;
using qr::QRGenerator;
using qr::QRMatrix;
using testing_support::ExpectErrors;
using testing_support::LogContains;

namespace {

constexpr int kPx = QRGenerator::PIXELS_PER_MODULE;
constexpr int kQuiet = QRGenerator::QUIET_ZONE_MODULES;

// A 7x7 finder pattern with its top-left module at (x0, y0), read through `dark(x, y)`.
template <class F>
bool IsFinderAt(int x0, int y0, F dark) {
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const int ring = std::max(std::abs(x - 3), std::abs(y - 3));  // 3 outer, 2 light, 0..1 centre
            if (dark(x0 + x, y0 + y) != (ring != 2)) return false;
        }
    return true;
}

// Reads the 15-bit format information, both copies (bit 0 first, as ISO/IEC 18004 places them).
void ReadFormat(const QRMatrix& m, int& first, int& second) {
    const int w = m.size;
    first = second = 0;
    for (int i = 0; i < 8; ++i) {
        if (m.IsDark(w - 1 - i, 8)) first |= 1 << i;
        if (m.IsDark(8, i < 6 ? i : i + 1)) second |= 1 << i;
    }
    for (int j = 0; j < 7; ++j) {
        if (m.IsDark(8, w - 7 + j)) first |= 1 << (8 + j);
        if (m.IsDark(j == 0 ? 7 : 6 - j, 8)) second |= 1 << (8 + j);
    }
}

// The level named by a format word, or -1 when the word is not a valid BCH(15,5) code word.
int LevelOfFormat(int word) {
    const int f = word ^ 0x5412;
    const int data = f >> 10;
    int rem = data << 10;
    for (int bit = 14; bit >= 10; --bit)
        if (rem & (1 << bit)) rem ^= 0x537 << (bit - 10);
    if (((data << 10) | rem) != f) return -1;
    switch (data >> 3) {  // the level indicator: L 01, M 00, Q 11, H 10
        case 1: return 0;
        case 0: return 1;
        case 3: return 2;
        default: return 3;
    }
}

struct SizeCase {
    size_t bytes;
    ErrorCorrectionLevel level;
    int version;
};

// Byte-mode capacities of versions 1 and 2: L 17/32, M 14/26, Q 11/20, H 7/14.
const SizeCase kSizes[] = {
    {1, ErrorCorrectionLevel::L, 1},   {17, ErrorCorrectionLevel::L, 1}, {18, ErrorCorrectionLevel::L, 2},
    {32, ErrorCorrectionLevel::L, 2},  {33, ErrorCorrectionLevel::L, 3}, {14, ErrorCorrectionLevel::M, 1},
    {15, ErrorCorrectionLevel::M, 2},  {11, ErrorCorrectionLevel::Q, 1}, {12, ErrorCorrectionLevel::Q, 2},
    {7, ErrorCorrectionLevel::H, 1},   {8, ErrorCorrectionLevel::H, 2},  {14, ErrorCorrectionLevel::H, 2},
    {15, ErrorCorrectionLevel::H, 3},  {2953, ErrorCorrectionLevel::L, 40},
};

class QRSymbol : public ::testing::TestWithParam<SizeCase> {};

TEST_P(QRSymbol, VersionSizePatternsAndFormatNameTheLevel) {
    const SizeCase c = GetParam();
    std::string text;
    for (size_t i = 0; i < c.bytes; ++i) text.push_back(static_cast<char>('a' + i % 26));
    const std::optional<QRMatrix> m = QRGenerator::EncodeModules(text, c.level);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->version, c.version);
    ASSERT_EQ(m->size, 17 + 4 * c.version);
    ASSERT_EQ(m->dark.size(), static_cast<size_t>(m->size * m->size));

    auto dark = [&](int x, int y) { return m->IsDark(x, y); };
    const int far = m->size - 7;
    EXPECT_TRUE(IsFinderAt(0, 0, dark));
    EXPECT_TRUE(IsFinderAt(far, 0, dark));
    EXPECT_TRUE(IsFinderAt(0, far, dark));
    EXPECT_FALSE(IsFinderAt(far, far, dark));
    for (int i = 0; i < 8; ++i) {  // separators around the finders
        EXPECT_FALSE(m->IsDark(7, i));
        EXPECT_FALSE(m->IsDark(i, 7));
        EXPECT_FALSE(m->IsDark(m->size - 8, i));
        EXPECT_FALSE(m->IsDark(i, m->size - 8));
    }
    for (int i = 8; i < m->size - 8; ++i) {  // timing patterns: dark on even positions
        EXPECT_EQ(m->IsDark(i, 6), i % 2 == 0) << "row 6, x " << i;
        EXPECT_EQ(m->IsDark(6, i), i % 2 == 0) << "column 6, y " << i;
    }
    EXPECT_TRUE(m->IsDark(8, 4 * c.version + 9));  // the dark module

    int first = 0, second = 0;
    ReadFormat(*m, first, second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(LevelOfFormat(first), static_cast<int>(c.level));
}

INSTANTIATE_TEST_SUITE_P(Capacities, QRSymbol, ::testing::ValuesIn(kSizes));

TEST(QRGeneratorEncode, TextIsTakenByteForByte) {
    // Seven bytes of UTF-8 fit version 1 at H only when no byte is dropped or widened; eight do not.
    const std::string chinese = "\xE4\xBD\xA0\xE5\xA5\xBD!";  // 你好!
    ASSERT_EQ(chinese.size(), 7u);
    EXPECT_EQ(QRGenerator::EncodeModules(chinese, ErrorCorrectionLevel::H)->version, 1);
    const std::string withNul("ab\0cdefg", 8);
    EXPECT_EQ(QRGenerator::EncodeModules(withNul, ErrorCorrectionLevel::H)->version, 2);
    // Different texts give different symbols; the same text the same one.
    EXPECT_NE(QRGenerator::EncodeModules("https://a.example/1", ErrorCorrectionLevel::L)->dark,
              QRGenerator::EncodeModules("https://a.example/2", ErrorCorrectionLevel::L)->dark);
    EXPECT_EQ(QRGenerator::EncodeModules("same", ErrorCorrectionLevel::M)->dark,
              QRGenerator::EncodeModules("same", ErrorCorrectionLevel::M)->dark);
}

TEST(QRGeneratorEncode, EmptyAndOverlongTextsAreRefused) {
    ExpectErrors guard;
    EXPECT_FALSE(QRGenerator::EncodeModules("", ErrorCorrectionLevel::L));
    EXPECT_TRUE(LogContains("empty"));
    EXPECT_FALSE(QRGenerator::EncodeModules(std::string(2954, 'x'), ErrorCorrectionLevel::L));
    EXPECT_FALSE(QRGenerator::EncodeModules(std::string(1274, 'x'), ErrorCorrectionLevel::H));
    EXPECT_TRUE(LogContains("too long"));
}

TEST(QRGeneratorDraw, ModulesBecomeSolidBlocksInsideALightBorder) {
    const engine::Color darkC = engine::Color::FromBytes(10, 20, 200);
    const engine::Color lightC = engine::Color::FromBytes(250, 240, 0, 128);
    const std::optional<qr::QRImage> img = QRGenerator::EncodePixels("HELLO", darkC, lightC, ErrorCorrectionLevel::Q);
    ASSERT_TRUE(img);
    const int modules = img->matrix.size + 2 * kQuiet;
    ASSERT_EQ(img->width, modules * kPx);
    ASSERT_EQ(img->height, modules * kPx);
    ASSERT_EQ(img->rgba.size(), static_cast<size_t>(img->width * img->height * 4));
    auto pixelIs = [&](int x, int y, const uint8_t (&want)[4]) {
        const uint8_t* p = &img->rgba[(static_cast<size_t>(y) * img->width + x) * 4];
        return p[0] == want[0] && p[1] == want[1] && p[2] == want[2] && p[3] == want[3];
    };
    const uint8_t dark[4] = {10, 20, 200, 255};
    const uint8_t light[4] = {250, 240, 0, 128};
    int mismatches = 0;
    for (int my = 0; my < modules; ++my)
        for (int mx = 0; mx < modules; ++mx) {
            const int x = mx - kQuiet, y = my - kQuiet;
            const bool inside = x >= 0 && y >= 0 && x < img->matrix.size && y < img->matrix.size;
            const auto& want = inside && img->matrix.IsDark(x, y) ? dark : light;
            // Corners and centre of the block: the whole block has the module's colour.
            for (auto [px, py] : {std::pair{0, 0}, {kPx - 1, 0}, {0, kPx - 1}, {kPx - 1, kPx - 1}, {kPx / 2, kPx / 2}})
                if (!pixelIs(mx * kPx + px, my * kPx + py, want)) ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
}

// ---- The texture on a real device ----

class QRTexture : public testing_support::WorldTest {
protected:
    // An output exactly as large as the texture of `text` at `level`.
    void Open(const std::string& text, ErrorCorrectionLevel level) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        side = (QRGenerator::EncodeModules(text, level)->size + 2 * kQuiet) * kPx;
        device = engine::SdlRenderDevice::CreateOffscreen(side, side);
        ASSERT_NE(device, nullptr);
        engine::InstallRendering(world(), device.get());
    }
    void TearDown() override {
        if (device) engine::RenderSystem::Get().SetDevice(nullptr);
    }

    // Draws `tex` over the whole output at one texel per pixel and reads the frame back.
    std::vector<uint32_t> DrawAndRead(const engine::Texture* tex) {
        engine::MeshData mesh;
        engine::MeshBuilder::AddQuad(mesh, {0, 0, static_cast<float>(side), static_cast<float>(side)}, {0, 0}, {1, 1},
                                     engine::Color::white());
        device->BeginFrame(engine::Color(0.5f, 0.5f, 0.5f, 1));
        device->DrawMesh(tex, mesh);
        device->EndFrame();
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(device->ReadPixels(px, w, h));
        EXPECT_EQ(w, side);
        EXPECT_EQ(h, side);
        return px;
    }

    int side = 0;
    std::unique_ptr<engine::SdlRenderDevice> device;
};

TEST_F(QRTexture, DrawnTextureShowsTheSymbolUprightWithFinderPatternsAtThreeCorners) {
    const std::string text = "https://game.example/qr?id=42";
    Open(text, ErrorCorrectionLevel::L);
    std::shared_ptr<engine::Texture2D> tex = QRGenerator::EncodeString(text);
    ASSERT_NE(tex, nullptr);
    ASSERT_EQ(tex->width(), side);
    ASSERT_EQ(tex->height(), side);
    const std::vector<uint32_t> px = DrawAndRead(tex->texture().get());
    const QRMatrix m = *QRGenerator::EncodeModules(text, ErrorCorrectionLevel::L);  // the default level
    // A module reads dark from the pixel at its centre; 0xRRGGBBAA, rows top to bottom.
    auto moduleDark = [&](int x, int y) {
        const uint32_t p = px[static_cast<size_t>((y + kQuiet) * kPx + kPx / 2) * side + (x + kQuiet) * kPx + kPx / 2];
        return (p >> 24) < 64 && ((p >> 16) & 0xFF) < 64 && ((p >> 8) & 0xFF) < 64;
    };
    const int far = m.size - 7;
    EXPECT_TRUE(IsFinderAt(0, 0, moduleDark));
    EXPECT_TRUE(IsFinderAt(far, 0, moduleDark));
    EXPECT_TRUE(IsFinderAt(0, far, moduleDark));
    EXPECT_FALSE(IsFinderAt(far, far, moduleDark));
    int differing = 0;
    for (int y = 0; y < m.size; ++y)
        for (int x = 0; x < m.size; ++x)
            if (moduleDark(x, y) != m.IsDark(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    // The quiet zone is white.
    for (int i = 0; i < side; i += kPx) {
        EXPECT_EQ(px[static_cast<size_t>(i)], 0xFFFFFFFFu) << i;
        EXPECT_EQ(px[static_cast<size_t>(side - 1) * side + i], 0xFFFFFFFFu) << i;
    }
}

TEST_F(QRTexture, ColouredFormUsesTheColoursAndALevelByNumber) {
    const std::string text = "https://game.example/qr?id=42";
    Open(text, ErrorCorrectionLevel::M);
    std::shared_ptr<engine::Texture2D> tex =
        QRGenerator::EncodeString(text, engine::Color::FromBytes(0, 0, 255), engine::Color::FromBytes(255, 255, 0), 1);
    ASSERT_NE(tex, nullptr);
    const std::vector<uint32_t> px = DrawAndRead(tex->texture().get());
    const QRMatrix m = *QRGenerator::EncodeModules(text, ErrorCorrectionLevel::M);
    int differing = 0;
    for (int y = 0; y < m.size; ++y)
        for (int x = 0; x < m.size; ++x) {
            const uint32_t p = px[static_cast<size_t>((y + kQuiet) * kPx + kPx / 2) * side + (x + kQuiet) * kPx + kPx / 2];
            if (p != (m.IsDark(x, y) ? 0x0000FFFFu : 0xFFFF00FFu)) ++differing;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(QRTexture, BadLevelNumberFallsBackToLAndMissingDeviceGivesNull) {
    const std::string text = "level check";
    Open(text, ErrorCorrectionLevel::L);
    {
        ExpectErrors guard;
        std::shared_ptr<engine::Texture2D> tex =
            QRGenerator::EncodeString(text, engine::Color::black(), engine::Color::white(), 7);
        ASSERT_NE(tex, nullptr);
        EXPECT_TRUE(LogContains("level 7"));
        const int sideL = (QRGenerator::EncodeModules(text, ErrorCorrectionLevel::L)->size + 2 * kQuiet) * kPx;
        EXPECT_EQ(tex->width(), sideL);
    }
    engine::RenderSystem::Get().SetDevice(nullptr);
    ExpectErrors guard;
    EXPECT_EQ(QRGenerator::EncodeString(text), nullptr);
    EXPECT_TRUE(LogContains("no render device"));
    EXPECT_EQ(QRGenerator::EncodeString(""), nullptr);
}

}  // namespace
