// Mesh renderers: the geometry and texture coordinates a quad mesh hands to the device, the main
// texture offset wrapping the texture seamlessly (on an offscreen device's pixels), shared materials
// against a renderer's own copy, opaque against transparent tint, bad meshes, and materials read from
// template data.
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderWorldSupport.h"
#include "tests/support/LogCapture.h"

#include <cmath>

using namespace engine;
using namespace render_test;

namespace {

class MeshRendering : public RenderWorldTest {
protected:
    // A w x h units quad centred on the object, texture coordinates (0,0) bottom-left to (1,1) top-right.
    static MeshPtr Quad(float w, float h, Color color = Color::white()) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
        mesh->SetTriangles({0, 1, 2, 2, 3, 0});
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetColors({color, color, color, color});
        return mesh;
    }
    MeshRenderer* MakeQuad(const std::string& name, MeshPtr mesh, MaterialPtr material, Vector3 position = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    MaterialPtr TexturedMaterial(TexturePtr texture, std::string_view shader = Material::TransparentShader) {
        auto m = std::make_shared<Material>(shader);
        m->SetMainTexture(std::move(texture));
        return m;
    }
};

TEST_F(MeshRendering, AQuadHandsItsCornersColoursAndFlippedTextureRowsToTheDevice) {
    MakeCamera();
    auto mat = TexturedMaterial(MakeTexture(1, 1, {WhitePx}));
    mat->SetColor({1, 0.5f, 0.25f, 0.5f});
    MeshRenderer* r = MakeQuad("Quad", Quad(2, 1, {0.5f, 1, 1, 1}), mat, {3, 1, 0});
    r->transform()->SetLocalScale({2, 2, 1});

    MeshData out;
    r->AppendGeometry(out, Matrix4x4::Identity());
    // The two triangles share a diagonal: one quad of four corners.
    ASSERT_EQ(out.indices.size(), 6u);
    ASSERT_EQ(out.vertices.size(), 4u);
    // Mesh corner -> world corner (scaled by 2 about (3, 1)), device v counted from the texture's top.
    struct Want {
        Vector2 position;
        Vector2 uv;
    };
    const Want corners[] = {{{1, 0}, {0, 1}}, {{1, 2}, {0, 0}}, {{5, 2}, {1, 0}}, {{5, 0}, {1, 1}}};
    for (const Want& w : corners) {
        int found = 0;
        for (const Vertex& v : out.vertices) {
            if (std::fabs(v.position.x - w.position.x) > 1e-4f || std::fabs(v.position.y - w.position.y) > 1e-4f) continue;
            ++found;
            EXPECT_NEAR(v.uv.x, w.uv.x, 1e-6f) << w.position.x << "," << w.position.y;
            EXPECT_NEAR(v.uv.y, w.uv.y, 1e-6f) << w.position.x << "," << w.position.y;
            // Mesh colour times material colour.
            EXPECT_FLOAT_EQ(v.color.r, 0.5f);
            EXPECT_FLOAT_EQ(v.color.g, 0.5f);
            EXPECT_FLOAT_EQ(v.color.b, 0.25f);
            EXPECT_FLOAT_EQ(v.color.a, 0.5f);
        }
        EXPECT_EQ(found, 1) << w.position.x << "," << w.position.y;
    }
    // Both triangles are there: every corner is used, the diagonal twice.
    int uses[4] = {};
    for (int i : out.indices) ++uses[i];
    EXPECT_EQ(uses[0] + uses[1] + uses[2] + uses[3], 6);
    for (int u : uses) EXPECT_GE(u, 1);
    const Bounds b = r->bounds();
    EXPECT_NEAR(b.min().x, 1, 1e-5f);
    EXPECT_NEAR(b.max().x, 5, 1e-5f);
    EXPECT_NEAR(b.min().y, 0, 1e-5f);
    EXPECT_NEAR(b.max().y, 2, 1e-5f);

    // An opaque material draws with full alpha whatever its tint says.
    mat->SetShader(Material::OpaqueShader);
    EXPECT_FALSE(mat->transparent());
    out.Clear();
    r->AppendGeometry(out, Matrix4x4::Identity());
    ASSERT_FALSE(out.vertices.empty());
    for (const Vertex& v : out.vertices) EXPECT_FLOAT_EQ(v.color.a, 1.0f);
}

TEST_F(MeshRendering, NothingIsDrawnWithoutFilterMeshTrianglesOrMaterial) {
    MakeCamera();
    auto mat = TexturedMaterial(MakeTexture(1, 1, {RedPx}));
    MeshRenderer* noMaterial = MakeQuad("NoMaterial", Quad(2, 2), nullptr);
    MeshRenderer* noMesh = MakeQuad("NoMesh", nullptr, mat);
    GameObject* bare = GameObject::Create("NoFilter");
    bare->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    MeshRenderer* empty = MakeQuad("Empty", std::make_shared<Mesh>(), mat);
    EXPECT_FALSE(noMaterial->HasGeometry());
    EXPECT_FALSE(noMesh->HasGeometry());
    EXPECT_FALSE(empty->HasGeometry());
    const Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 50), Black)) << f.At(50, 50);
    EXPECT_EQ(system->lastStats().drawCalls, 0);

    // A filter added later is found.
    GameObject* late = GameObject::Create("Late");
    auto* r = late->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(mat);
    Step();
    late->AddComponent<MeshFilter>()->SetMesh(Quad(2, 2));
    const Frame g = StepAndRead();
    EXPECT_TRUE(Near(g.At(50, 50), Red)) << g.At(50, 50);
}

// A 4 x 2 texture (top row red, green, blue, white; bottom row yellow, cyan, magenta, grey) on a
// 4 x 2 units quad: each texel is a 10 px square. With an offset the texel shown at mesh coordinate
// (u, v) is the one at (u + du, v + dv) wrapped into 0..1.
struct OffsetCase {
    const char* name;
    Vector2 offset;
};

class TextureOffset : public MeshRendering, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(TextureOffset, ShiftsTheTextureAndWrapsIt) {
    const Vector2 offset = GetParam().offset;
    MakeCamera();
    const uint32_t grey = 0x808080FF;
    const std::vector<uint32_t> texels = {RedPx, GreenPx, BluePx, WhitePx, 0xFFFF00FF, 0x00FFFFFF, 0xFF00FFFF, grey};
    auto mat = TexturedMaterial(MakeTexture(4, 2, texels));
    mat->SetMainTextureOffset(offset);
    MakeQuad("Quad", Quad(4, 2), mat);
    const Frame f = StepAndRead();
    auto frac = [](float x) { return x - std::floor(x); };
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Texel centres of the quad, at pixels 30..70 across and 40..60 down.
            const float u = (static_cast<float>(col) + 0.5f) / 4.0f;
            const float v = row == 0 ? 0.75f : 0.25f;
            const int shownCol = static_cast<int>(std::floor(frac(u + offset.x) * 4.0f));
            const int shownRowFromTop = 1 - static_cast<int>(std::floor(frac(v + offset.y) * 2.0f));
            const Rgba want = Split(texels[static_cast<std::size_t>(shownRowFromTop * 4 + shownCol)]);
            const int x = 35 + col * 10;
            const int y = 45 + row * 10;
            EXPECT_TRUE(Near(f.At(x, y), want)) << "pixel " << x << "," << y << ": " << f.At(x, y) << " want " << want;
            // No seam: a pixel beside the centre shows the same texel.
            EXPECT_TRUE(Near(f.At(x + 3, y - 3), want)) << "pixel " << x + 3 << "," << y - 3;
        }
    }
    // Nothing drawn past the quad.
    EXPECT_TRUE(Near(f.At(28, 50), Black)) << f.At(28, 50);
    EXPECT_TRUE(Near(f.At(50, 38), Black)) << f.At(50, 38);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextureOffset,
                         ::testing::Values(OffsetCase{"None", {0, 0}}, OffsetCase{"QuarterAcross", {0.25f, 0}},
                                           OffsetCase{"QuarterPlusOneTurn", {1.25f, 0}},
                                           OffsetCase{"NegativeWraps", {-0.75f, 0}},
                                           OffsetCase{"HalfUp", {0, 0.5f}}, OffsetCase{"Both", {0.75f, -1.5f}},
                                           OffsetCase{"FarAway", {1000.25f, -200.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeshRendering, AMeshTiledPastOneRepeatsTheTexture) {
    MakeCamera();
    auto mesh = Quad(4, 2);
    mesh->SetUV({{0, 0}, {0, 1}, {2, 1}, {2, 0}});  // twice across
    MakeQuad("Quad", mesh, TexturedMaterial(MakeTexture(2, 1, {RedPx, BluePx})));
    const Frame f = StepAndRead();
    const Rgba want[] = {Red, Blue, Red, Blue};
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Near(f.At(35 + 10 * k, 50), want[k])) << k << ": " << f.At(35 + 10 * k, 50);
}

TEST_F(MeshRendering, ASharedMaterialChangesEveryUserAndAnOwnCopyOnlyItsRenderer) {
    MakeCamera();
    auto shared = TexturedMaterial(MakeTexture(2, 1, {RedPx, BluePx}));
    MeshRenderer* left = MakeQuad("Left", Quad(2, 2), shared, {-2, 0, 0});
    MeshRenderer* right = MakeQuad("Right", Quad(2, 2), shared, {2, 0, 0});
    // Left half of each quad red, right half blue; pixel columns 25 and 65 are in the left halves.
    Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(25, 50), Red)) << f.At(25, 50);
    EXPECT_TRUE(Near(f.At(65, 50), Red)) << f.At(65, 50);
    EXPECT_EQ(system->lastStats().drawCalls, 1);  // one texture: one batch

    shared->SetMainTextureOffset({0.5f, 0});
    f = StepAndRead();
    EXPECT_TRUE(Near(f.At(25, 50), Blue)) << f.At(25, 50);
    EXPECT_TRUE(Near(f.At(65, 50), Blue)) << f.At(65, 50);

    const MaterialPtr own = left->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(left->sharedMaterial(), own);
    EXPECT_EQ(left->material(), own);  // made once
    EXPECT_EQ(right->sharedMaterial(), shared);
    EXPECT_EQ(own->mainTexture(), shared->mainTexture());
    EXPECT_EQ(own->mainTextureOffset().x, 0.5f);
    own->SetMainTextureOffset({0, 0});
    f = StepAndRead();
    EXPECT_TRUE(Near(f.At(25, 50), Red)) << f.At(25, 50);
    EXPECT_TRUE(Near(f.At(65, 50), Blue)) << f.At(65, 50);

    // Handing it the shared one again ends the copy; the next material() copies anew.
    left->SetSharedMaterial(shared);
    const MaterialPtr second = left->material();
    EXPECT_NE(second, own);
    EXPECT_NE(second, shared);
    EXPECT_EQ(second->mainTextureOffset().x, 0.5f);

    // A renderer with no material gets a new default one.
    GameObject* bare = GameObject::Create("Bare");
    auto* r = bare->AddComponent<MeshRenderer>();
    ASSERT_NE(r->material(), nullptr);
    EXPECT_EQ(r->material()->shader(), Material::TransparentShader);
}

TEST_F(MeshRendering, TransparentBlendsByTheTintAlphaAndOpaqueCoversTheBackground) {
    Camera* cam = MakeCamera();
    cam->backgroundColor = Color::FromBytes(0, 0, 255);
    auto mat = TexturedMaterial(MakeTexture(1, 1, {RedPx}));
    mat->SetColor({1, 1, 1, 0.5f});
    MakeQuad("Quad", Quad(2, 2), mat);
    Frame f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 50), {128, 0, 128, 255}, 12)) << f.At(50, 50);
    mat->SetShader(Material::OpaqueShader);
    f = StepAndRead();
    EXPECT_TRUE(Near(f.At(50, 50), Red)) << f.At(50, 50);
}

TEST_F(MeshRendering, MaterialShadersAndOffsetsByName) {
    Material m;
    EXPECT_EQ(m.shader(), Material::TransparentShader);
    EXPECT_TRUE(m.transparent());
    EXPECT_TRUE(m.SetShader(Material::OpaqueShader));
    EXPECT_FALSE(m.transparent());
    {
        testing_support::ExpectErrors guard;
        EXPECT_FALSE(m.SetShader("Standard"));
        EXPECT_TRUE(testing_support::LogContains("unknown shader \"Standard\""));
        Material fallback("Nope");
        EXPECT_EQ(fallback.shader(), Material::TransparentShader);
    }
    EXPECT_EQ(m.shader(), Material::OpaqueShader);

    m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0.5f));
    m.SetTextureOffset("_Detail", {3, 4});
    m.SetTextureOffset("_Detail", {5, 6});
    EXPECT_EQ(m.GetTextureOffset("_Detail"), Vector2(5, 6));
    EXPECT_EQ(m.GetTextureOffset("_Other"), Vector2(0, 0));
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0.5f));  // another property does not move the drawn one
    EXPECT_TRUE(Material::HasTextureProperty("_MainTex"));
    EXPECT_FALSE(Material::HasTextureProperty("_Detail"));
}

TEST_F(MeshRendering, BadMeshDataIsRefusedWithALogLine) {
    testing_support::ExpectErrors guard;
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    ASSERT_EQ(mesh.triangles().size(), 3u);

    mesh.SetTriangles({0, 1, 3});
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(testing_support::LogContains("outside the 3 vertices"));
    mesh.SetTriangles({0, 1});
    EXPECT_TRUE(testing_support::LogContains("not a multiple of 3"));
    mesh.SetTriangles({0, 1, 2});
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(testing_support::LogContains("too few for its triangles"));

    mesh.SetUV({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_TRUE(mesh.uv().empty());
    mesh.SetColors({Color::red()});
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_NEAR(mesh.bounds().max().y, 1, 1e-6f);
}

TEST_F(MeshRendering, MissingCoordinatesAndColoursReadZeroAndWhite) {
    MakeCamera();
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    MeshRenderer* r = MakeQuad("Tri", mesh, TexturedMaterial(MakeTexture(1, 1, {GreenPx})));
    MeshData out;
    r->AppendGeometry(out, Matrix4x4::Identity());
    ASSERT_EQ(out.vertices.size(), 3u);
    for (const Vertex& v : out.vertices) {
        EXPECT_FLOAT_EQ(v.uv.x, 0);
        EXPECT_FLOAT_EQ(v.uv.y, 1);  // mesh v 0 is the texture's bottom row
        EXPECT_FLOAT_EQ(v.color.g, 1);
        EXPECT_FLOAT_EQ(v.color.r, 1);
    }
}

TEST_F(MeshRendering, AnAbsurdRepeatIsDrawnClampedWithOneWarning) {
    MakeCamera();
    auto mesh = Quad(2, 2);
    mesh->SetUV({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}});
    MeshRenderer* r = MakeQuad("Quad", mesh, TexturedMaterial(MakeTexture(1, 1, {RedPx})));
    Step(3);
    EXPECT_EQ(testing_support::CountLogs("drawn clamped"), 1);
    MeshData out;
    r->AppendGeometry(out, Matrix4x4::Identity());
    EXPECT_EQ(out.vertices.size(), 4u);
    for (const Vertex& v : out.vertices) {
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
    EXPECT_FALSE(testing_support::LogContains("out of bounds"));
}

TEST_F(MeshRendering, AQuadOutsideTheViewIsCulled) {
    MakeCamera();
    auto mat = TexturedMaterial(MakeTexture(1, 1, {RedPx}));
    MeshRenderer* far = MakeQuad("Far", Quad(2, 2), mat, {20, 0, 0});
    MeshRenderer* near = MakeQuad("Near", Quad(2, 2), mat, {4.5f, 0, 0});  // half in view
    Step();
    EXPECT_FALSE(far->isVisible());
    EXPECT_TRUE(near->isVisible());
    EXPECT_EQ(system->visibleRendererCount(), 1);
}

}  // namespace

namespace {

// A lone triangle spanning two repeats across and one and a half up: the pieces cover it exactly,
// each inside one repeat of the texture.
TEST_F(MeshRendering, ALoneTriangleIsCutIntoPiecesThatCoverIt) {
    MakeCamera();
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
    mesh->SetTriangles({0, 1, 2});
    mesh->SetUV({{0, 0}, {2, 0}, {0, 1.5f}});
    auto mat = TexturedMaterial(MakeTexture(1, 1, {RedPx}));
    mat->SetMainTextureOffset({0.5f, 0});
    MeshRenderer* r = MakeQuad("Tri", mesh, mat);
    MeshData out;
    r->AppendGeometry(out, Matrix4x4::Identity());
    ASSERT_GT(out.indices.size(), 3u);
    double area = 0;
    for (std::size_t k = 0; k + 2 < out.indices.size(); k += 3) {
        const Vertex& a = out.vertices[static_cast<std::size_t>(out.indices[k])];
        const Vertex& b = out.vertices[static_cast<std::size_t>(out.indices[k + 1])];
        const Vertex& c = out.vertices[static_cast<std::size_t>(out.indices[k + 2])];
        area += 0.5 * std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                (b.position.y - a.position.y) * (c.position.x - a.position.x));
        // Texture coordinates follow position inside each piece: u = 0.5 + x / 2 wrapped, v = 1 - y / 2 wrapped.
        for (const Vertex* v : {&a, &b, &c}) {
            EXPECT_GE(v->uv.x, 0.0f);
            EXPECT_LE(v->uv.x, 1.0f);
            EXPECT_GE(v->uv.y, 0.0f);
            EXPECT_LE(v->uv.y, 1.0f);
        }
        const Vector2 centroidPos = (a.position + b.position + c.position) * (1.0f / 3.0f);
        const Vector2 centroidUv = (a.uv + b.uv + c.uv) * (1.0f / 3.0f);
        const float u = 0.5f + centroidPos.x / 2.0f;
        const float v = centroidPos.y / 2.0f;
        EXPECT_NEAR(centroidUv.x, u - std::floor(u), 1e-4f);
        EXPECT_NEAR(centroidUv.y, 1.0f - (v - std::floor(v)), 1e-4f);
    }
    EXPECT_NEAR(area, 6.0, 1e-4);
}

// A material field of a template: null is none, an object makes a material of its own, a bad shader
// is reported and replaced by the transparent one, any other kind of value is refused.
TEST(MaterialField, ReadsShaderAndColourAndRefusesOtherValues) {
    struct Case {
        const char* json;
        bool accepted;
        bool made;
        const char* shader;
        float alpha;
        int errors;
    };
    const Case cases[] = {
        {"null", true, false, "", 0, 0},
        {R"({"shader": "Unlit/Sprite/Opaque", "color": [0, 0, 0, 0.5]})", true, true, "Unlit/Sprite/Opaque", 0.5f, 0},
        {"{}", true, true, "Unlit/Sprite/Transparent", 1, 0},
        {R"({"shader": "Nope"})", true, true, "Unlit/Sprite/Transparent", 1, 1},
        {R"({"shader": 3})", false, false, "", 0, 0},
        {R"({"color": "red-ish"})", false, false, "", 0, 0},
        {R"("Unlit/Sprite/Opaque")", false, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::optional<json::JsonValue> v = json::Parse(c.json);
        ASSERT_TRUE(v.has_value());
        BindContext ctx;
        MaterialPtr out = std::make_shared<Material>();
        bool accepted = false;
        {
            testing_support::ExpectErrors errors;
            accepted = FieldCodec<MaterialPtr>::Read(*v, out, ctx);
        }
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(ctx.errors, c.errors);
        if (!c.accepted) continue;
        ASSERT_EQ(out != nullptr, c.made);
        if (!out) continue;
        EXPECT_EQ(out->shader(), c.shader);
        EXPECT_FLOAT_EQ(out->color().a, c.alpha);
        // Written back, it reads as the same material.
        MaterialPtr again;
        ASSERT_TRUE(FieldCodec<MaterialPtr>::Read(FieldCodec<MaterialPtr>::Write(out), again, ctx));
        EXPECT_EQ(again->shader(), out->shader());
        EXPECT_EQ(again->color(), out->color());
    }
}

}  // namespace
