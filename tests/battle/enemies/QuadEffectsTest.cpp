// The textured quad (PotSprite) and the texture scroller (UVMove): the quad a PotSprite builds and
// when it rebuilds it, its setters marking only on change, a scrolled texture moving on an offscreen
// device's pixels and wrapping, shared materials against a renderer's own copy, and both built from a
// template.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/PotSprite.h"
#include "battle/effects/QuadEffectTypes.h"
#include "battle/effects/UVMove.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Game::UVMove;
using QuibPlugin::PotSprite;

constexpr uint32_t Red = 0xFF0000FF;
constexpr uint32_t Green = 0x00FF00FF;
constexpr uint32_t Blue = 0x0000FFFF;
constexpr uint32_t White = 0xFFFFFFFF;
constexpr uint32_t Black = 0x000000FF;

bool Near(uint32_t a, uint32_t b) {
    for (int s : {24, 16, 8})
        if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 10) return false;
    return true;
}

std::string Hex(uint32_t p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", p);
    return buf;
}

// A 200 x 200 offscreen frame with a camera of half height 1: 100 pixels per unit, so a PotSprite's
// pixels are the frame's pixels; the world origin is pixel (100, 100).
class QuadEffectsTest : public ::testing::Test {
protected:
    static constexpr int Size = 200;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = engine::SdlRenderDevice::CreateOffscreen(Size, Size);
        ASSERT_NE(device, nullptr);
        tw = std::make_unique<testing_support::TestWorld>();
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources", SKY_GENERATED_RESOURCES});
        engine::RegisterAssetTypes();
        engine::InstallRendering(*tw->world, device.get());
        Game::RegisterQuadEffectTypes();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        auto* c = cam->AddComponent<engine::Camera>();
        c->orthographicSize = 1;
        c->backgroundColor = engine::Color::black();
    }
    void TearDown() override { tw.reset(); }  // before the device

    void Step(int frames = 1) { tw->Step(frames); }

    // Bands of `texelsPerBand` texels per colour, left to right (or top to bottom when `vertical`).
    // The software device moves a texture by whole texels, so the bands are wide enough that a
    // scroll of a fraction of a pixel stays a fraction of a pixel.
    std::shared_ptr<engine::Texture2D> Stripes(const std::vector<uint32_t>& columns, int texelsPerBand = 40,
                                               bool vertical = false) {
        std::vector<uint8_t> bytes;
        const int n = static_cast<int>(columns.size()) * texelsPerBand;
        for (int i = 0; i < n; ++i)
            for (int s : {24, 16, 8, 0})
                bytes.push_back(static_cast<uint8_t>(columns[static_cast<std::size_t>(i / texelsPerBand)] >> s));
        return std::make_shared<engine::Texture2D>(
            device->CreateTexture(vertical ? 1 : n, vertical ? n : 1, bytes.data(), engine::FilterMode::Point));
    }

    PotSprite* MakePot(const std::string& name, std::shared_ptr<engine::Texture2D> texture, Vector2 size = {160, 80},
                       engine::Vector3 position = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* pot = go->AddComponent<PotSprite>();
        pot->_texture = std::move(texture);
        pot->_size = size;
        return pot;
    }

    std::vector<uint32_t> Read() {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(device->ReadPixels(px, w, h));
        return px;
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) {
        return px[static_cast<std::size_t>(y) * Size + static_cast<std::size_t>(x)];
    }

    // A stripe texture of four bands on a quad from pixel x0, `width` pixels across, in row y,
    // scrolled by `offset` along u: the pixel at mesh coordinate u shows band floor(frac(u + offset) * 4).
    // Pixels within 3 of a band edge are not judged (texel rounding).
    void ExpectBands(const std::vector<uint32_t>& px, const std::vector<uint32_t>& columns, float offset, int x0,
                     int width, int y) {
        int judged = 0;
        for (int x = x0 + 1; x < x0 + width - 1; x += 3) {
            float u = (static_cast<float>(x - x0) + 0.5f) / static_cast<float>(width) + offset;
            u -= std::floor(u);
            const float band = u * 4.0f;
            const float edge = std::min(band - std::floor(band), std::ceil(band) - band) * static_cast<float>(width) / 4.0f;
            if (edge < 3.0f) continue;
            ++judged;
            const uint32_t want = columns[static_cast<std::size_t>(std::floor(band))];
            EXPECT_TRUE(Near(At(px, x, y), want)) << "pixel " << x << "," << y << ": " << Hex(At(px, x, y)) << " want "
                                                  << Hex(want) << " (offset " << offset << ")";
        }
        EXPECT_GT(judged, width / 4);
        EXPECT_TRUE(Near(At(px, x0 - 2, y), Black)) << "left of the quad";
        EXPECT_TRUE(Near(At(px, x0 + width + 1, y), Black)) << "right of the quad";
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<testing_support::TestWorld> tw;
};

const std::vector<uint32_t> Rgbw = {Red, Green, Blue, White};

// ---- PotSprite ----

TEST_F(QuadEffectsTest, APotSpriteBuildsACentredQuadOfItsSizeWithItsTextureAndShader) {
    auto texture = Stripes(Rgbw);
    PotSprite* pot = MakePot("Pot", texture, {160, 80}, {0.1f, 0.25f, 0});
    pot->Color = engine::Color(1, 1, 1, 1);
    // A renderer already there is the one it uses.
    auto* existing = pot->gameObject()->AddComponent<engine::MeshRenderer>();
    Step();
    auto* renderer = pot->GetComponent<engine::MeshRenderer>();
    auto* filter = pot->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(renderer, existing);
    std::vector<engine::MeshRenderer*> renderers;
    pot->gameObject()->GetComponents(renderers);
    EXPECT_EQ(renderers.size(), 1u);

    ASSERT_NE(pot->mesh, nullptr);
    EXPECT_EQ(filter->mesh(), pot->mesh);
    const std::vector<engine::Vector3> corners = {{-0.8f, -0.4f, 0}, {-0.8f, 0.4f, 0}, {0.8f, 0.4f, 0}, {0.8f, -0.4f, 0}};
    ASSERT_EQ(pot->mesh->vertices().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(pot->mesh->vertices()[i].x, corners[i].x, 1e-6f) << i;
        EXPECT_NEAR(pot->mesh->vertices()[i].y, corners[i].y, 1e-6f) << i;
    }
    EXPECT_EQ(pot->mesh->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(pot->mesh->uv(), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    ASSERT_EQ(pot->mesh->colors().size(), 4u);

    ASSERT_NE(pot->_material, nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), pot->_material);
    EXPECT_EQ(pot->_material->shader(), engine::Material::OpaqueShader);
    EXPECT_EQ(pot->_material->mainTexture(), texture->texture());
    EXPECT_FALSE(pot->_needUpdate);

    // On screen: 160 x 80 pixels around pixel (110, 75), the stripes left to right.
    const auto px = Read();
    ExpectBands(px, Rgbw, 0, 30, 160, 75);
    EXPECT_TRUE(Near(At(px, 50, 33), Black));
    EXPECT_TRUE(Near(At(px, 50, 37), Red));
    EXPECT_TRUE(Near(At(px, 50, 113), Red));
    EXPECT_TRUE(Near(At(px, 50, 117), Black));
}

// Each property: the same value leaves the quad alone, another marks it, and the next frame's
// rebuild shows the new value and clears the mark.
struct SetterCase {
    const char* name;
    std::function<void(PotSprite&, const std::shared_ptr<engine::Texture2D>& other)> setSame;
    std::function<void(PotSprite&, const std::shared_ptr<engine::Texture2D>& other)> setOther;
    std::function<void(const PotSprite&, const std::shared_ptr<engine::Texture2D>& other)> expectRebuilt;
};

class PotSpriteSetter : public QuadEffectsTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(PotSpriteSetter, MarksForRebuildOnlyWhenTheValueChanges) {
    const SetterCase& c = GetParam();
    auto other = Stripes({Green});
    PotSprite* pot = MakePot("Pot", Stripes(Rgbw));
    Step();
    ASSERT_FALSE(pot->_needUpdate);
    c.setSame(*pot, other);
    EXPECT_FALSE(pot->_needUpdate);
    c.setOther(*pot, other);
    EXPECT_TRUE(pot->_needUpdate);
    Step();
    EXPECT_FALSE(pot->_needUpdate);
    c.expectRebuilt(*pot, other);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PotSpriteSetter,
    ::testing::Values(
        SetterCase{"Texture", [](PotSprite& p, const auto&) { p.SetTexture(p.Texture()); },
                   [](PotSprite& p, const auto& other) { p.SetTexture(other); },
                   [](const PotSprite& p, const auto& other) {
                       EXPECT_EQ(p._material->mainTexture(), other->texture());
                   }},
        SetterCase{"Size", [](PotSprite& p, const auto&) { p.SetSize({160, 80}); },
                   [](PotSprite& p, const auto&) { p.SetSize({50, 300}); },
                   [](const PotSprite& p, const auto&) {
                       EXPECT_NEAR(p.mesh->vertices()[2].x, 0.25f, 1e-6f);
                       EXPECT_NEAR(p.mesh->vertices()[2].y, 1.5f, 1e-6f);
                       EXPECT_NEAR(p.mesh->vertices()[0].x, -0.25f, 1e-6f);
                   }},
        SetterCase{"Transparent", [](PotSprite& p, const auto&) { p.SetTransparent(false); },
                   [](PotSprite& p, const auto&) { p.SetTransparent(true); },
                   [](const PotSprite& p, const auto&) {
                       EXPECT_EQ(p._material->shader(), engine::Material::TransparentShader);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuadEffectsTest, TheQuadIsRebuiltOnlyInAFrameWhenItIsMarked) {
    PotSprite* pot = MakePot("Pot", Stripes(Rgbw));
    Step();
    // Something else edits the mesh: unmarked frames leave it as it is.
    pot->mesh->SetVertices({{-0.1f, -0.1f, 0}, {-0.1f, 0.1f, 0}, {0.1f, 0.1f, 0}, {0.1f, -0.1f, 0}});
    // The public colour is read at the next rebuild only.
    pot->Color = engine::Color(1, 0, 0, 1);
    Step(3);
    EXPECT_NEAR(pot->mesh->vertices()[2].x, 0.1f, 1e-6f);
    EXPECT_EQ(pot->mesh->colors()[0], engine::Color::white());
    pot->SetSize({100, 100});
    Step();
    EXPECT_NEAR(pot->mesh->vertices()[2].x, 0.5f, 1e-6f);
    for (const engine::Color& c : pot->mesh->colors()) EXPECT_EQ(c, engine::Color(1, 0, 0, 1));
    // Red tint over the stripes: the green band goes black, the white one red.
    const auto px = Read();
    EXPECT_TRUE(Near(At(px, 50 + 37, 100), Black)) << Hex(At(px, 87, 100));
    EXPECT_TRUE(Near(At(px, 50 + 87, 100), Red)) << Hex(At(px, 137, 100));
    EXPECT_TRUE(Near(At(px, 50 + 12, 100), Red)) << Hex(At(px, 62, 100));
}

TEST_F(QuadEffectsTest, AQuadWithoutTextureDrawsItsColourUntextured) {
    PotSprite* pot = MakePot("Pot", nullptr, {100, 100});
    pot->Color = engine::Color(0, 0, 1, 1);
    Step();
    EXPECT_EQ(pot->_material->mainTexture(), nullptr);
    EXPECT_TRUE(Near(At(Read(), 100, 100), Blue));
}

// ---- UVMove ----

TEST_F(QuadEffectsTest, UVMoveScrollsAPotSpritesTextureOverFramesAndWraps) {
    PotSprite* pot = MakePot("Pot", Stripes(Rgbw), {160, 80});
    auto* move = pot->gameObject()->AddComponent<UVMove>();
    move->Speed = {0.5f, 0};  // two seconds per turn
    Step();
    EXPECT_EQ(move->Renderer.get(), pot->GetComponent<engine::MeshRenderer>());  // found once PotSprite added it
    std::vector<uint32_t> previous = Read();
    int changed = 0;
    for (int i = 0; i < 10; ++i) {
        Step(15);  // a quarter turn
        const float offset = move->_offset.x;
        EXPECT_NEAR(offset, 0.5 * engine::Time::timeAsDouble(), 1e-3);
        EXPECT_EQ(pot->_material->mainTextureOffset(), move->_offset);
        const std::vector<uint32_t> px = Read();
        ExpectBands(px, Rgbw, offset, 20, 160, 100);
        changed += px != previous;
        previous = px;
    }
    EXPECT_GT(move->_offset.x, 1.0f);  // past one whole turn
    EXPECT_EQ(changed, 10);
}

TEST_F(QuadEffectsTest, UVMoveScrollsAlongVAndWithNegativeSpeed) {
    // Bands red, green, blue, white from the top.
    auto column = Stripes(Rgbw, 40, true);
    PotSprite* pot = MakePot("Pot", column, {80, 160});
    auto* move = pot->gameObject()->AddComponent<UVMove>();
    move->Speed = {0, -0.25f};
    Step(60);  // offset v = -0.25: the texture slides up by a quarter
    ASSERT_NEAR(move->_offset.y, -0.25f, 1e-3f);
    const auto px = Read();
    // Rows from the top (pixel 20..180): mesh v 0.875, 0.625, ... plus -0.25 -> texel rows from the top.
    const uint32_t want[] = {Green, Blue, White, Red};
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(Near(At(px, 100, 40 + 40 * k), want[k])) << k << ": " << Hex(At(px, 100, 40 + 40 * k));
}

// Two plain mesh renderers share a material; UVMove scrolls the first.
class UVMoveSharing : public QuadEffectsTest, public ::testing::WithParamInterface<bool> {
protected:
    engine::MeshRenderer* MakeQuad(const std::string& name, engine::MaterialPtr material, float y) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices({{-0.8f, -0.4f, 0}, {-0.8f, 0.4f, 0}, {0.8f, 0.4f, 0}, {0.8f, -0.4f, 0}});
        mesh->SetTriangles({0, 1, 2, 2, 3, 0});
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, y, 0});
        go->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }
};

TEST_P(UVMoveSharing, SharedScrollsEveryUserOwnOnlyItsRenderer) {
    const bool shared = GetParam();
    auto material = std::make_shared<engine::Material>();
    material->SetMainTexture(Stripes(Rgbw)->texture());
    engine::MeshRenderer* top = MakeQuad("Top", material, 0.5f);       // rows 10..90
    engine::MeshRenderer* bottom = MakeQuad("Bottom", material, -0.5f);  // rows 110..190
    // On a third object, pointed at the top quad.
    auto* move = GameObject::Create("Scroller")->AddComponent<UVMove>();
    move->Renderer = top;
    move->SharedMaterial = shared;
    move->Speed = {0.25f, 0};
    Step(60);
    const float offset = move->_offset.x;
    ASSERT_NEAR(offset, 0.25f, 1e-3f);
    const auto px = Read();
    ExpectBands(px, Rgbw, offset, 20, 160, 50);
    ExpectBands(px, Rgbw, shared ? offset : 0.0f, 20, 160, 150);
    EXPECT_EQ(bottom->sharedMaterial(), material);
    EXPECT_EQ(top->sharedMaterial() == material, shared);
    EXPECT_NEAR(material->mainTextureOffset().x, shared ? offset : 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, UVMoveSharing, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Shared" : "Own"); });

TEST_F(QuadEffectsTest, APotSpriteScrolledOnItsOwnCopyStillShowsItsTexture) {
    PotSprite* pot = MakePot("Pot", Stripes(Rgbw), {160, 80});
    auto* move = pot->gameObject()->AddComponent<UVMove>();
    move->SharedMaterial = false;
    move->Speed = {0.25f, 0};
    Step(60);
    auto* renderer = pot->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(pot->_material, renderer->sharedMaterial());
    EXPECT_EQ(pot->_material->mainTexture(), pot->_texture->texture());
    ExpectBands(Read(), Rgbw, move->_offset.x, 20, 160, 100);
    // A later texture change lands on the copy that is drawn.
    auto green = Stripes({Green});
    pot->SetTexture(green);
    Step();
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), green->texture());
    EXPECT_TRUE(Near(At(Read(), 100, 100), Green));
}

TEST_F(QuadEffectsTest, UVMoveWithoutARendererOrWithAnUnknownPropertyWarnsOnce) {
    auto* lone = GameObject::Create("Lone")->AddComponent<UVMove>();
    lone->Speed = {1, 2};
    Step(30);
    EXPECT_NEAR(lone->_offset.x, 0.5f, 1e-3f);
    EXPECT_NEAR(lone->_offset.y, 1.0f, 1e-3f);
    EXPECT_EQ(testing_support::CountLogs("no mesh renderer to scroll"), 1);

    PotSprite* pot = MakePot("Pot", Stripes(Rgbw));
    auto* detail = pot->gameObject()->AddComponent<UVMove>();
    detail->PropertyName = "_DetailTex";
    detail->Speed = {0.5f, 0};
    Step(30);
    EXPECT_EQ(testing_support::CountLogs("has no texture \"_DetailTex\""), 1);
    EXPECT_NEAR(pot->_material->GetTextureOffset("_DetailTex").x, detail->_offset.x, 1e-6f);
    EXPECT_EQ(pot->_material->mainTextureOffset(), Vector2(0, 0));
}

// ---- From a template ----

TEST_F(QuadEffectsTest, BothComeFromATemplateWithAGeneratedMap) {
    auto doc = engine::json::Parse(R"({"template": {"name": "Sky", "components": [
        {"type": "PotSprite", "_texture": "Map/0", "_size": [200, 200], "_transparent": true, "Color": [1, 1, 1, 1]},
        {"type": "UVMove", "Speed": [0, 0.2], "SharedMaterial": false}]}})");
    ASSERT_TRUE(doc.has_value());
    auto tpl = engine::Template::FromJson(*doc, "Sky.json");
    ASSERT_NE(tpl, nullptr);
    GameObject* go = engine::Instantiate(*tpl);
    ASSERT_NE(go, nullptr);
    auto* pot = go->GetComponent<PotSprite>();
    auto* move = go->GetComponent<UVMove>();
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(move, nullptr);
    ASSERT_NE(pot->_texture, nullptr);
    EXPECT_EQ(pot->_texture->path(), "Map/0");
    EXPECT_EQ(pot->_size, Vector2(200, 200));
    EXPECT_TRUE(pot->_transparent);
    EXPECT_FALSE(move->SharedMaterial);
    EXPECT_EQ(move->PropertyName, "_MainTex");
    Step();
    const auto first = Read();
    Step(60);
    EXPECT_EQ(pot->_material->shader(), engine::Material::TransparentShader);
    EXPECT_EQ(pot->_material->mainTexture(), pot->_texture->texture());
    EXPECT_NEAR(pot->_material->mainTextureOffset().y, 0.2 * engine::Time::timeAsDouble(), 1e-3);
    const auto later = Read();
    EXPECT_NE(first, later);  // the map slid down
    if (const char* dir = std::getenv("SKY_SCREENSHOT_DIR")) device->SavePng(std::string(dir) + "/quad.png");
}

}  // namespace
