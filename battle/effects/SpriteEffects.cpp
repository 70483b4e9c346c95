/*
 * Animates sprites, a line and an overlay by rewriting renderer or mesh data from a little kept
 * state. The frame animator turns played time into a frame index; the strip lays its pieces out
 * anew at each SetPosition, which the parallax driver calls from its Update; the lightning
 * rebuilds its point list by recursion; the dark overlay recomputes its corners from the camera
 * before it places the hole.
 */
#include "battle/effects/SpriteEffects.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/core/TransformExtensionMethods.h"

namespace Game {

using engine::Vector3;

// ---- SpriteFrameAnim ----

void SpriteFrameAnim::FindTarget() {
    // Called from both OnEnable and Start, because either may be the first to need the target; the
    // lookup runs once.
    if (targetFound_) return;
    targetFound_ = true;
    if (!spriteRender) spriteRender = GetComponent<engine::SpriteRenderer>();
    if (!spriteRender) {
        _image = GetComponent<engine::Image>();
        _isImage = static_cast<bool>(_image);
    }
}

void SpriteFrameAnim::Start() {
    FindTarget();
    if (play_onload && sprite_frames.size() >= 2) Play(is_loop);
}

void SpriteFrameAnim::OnEnable() {
    FindTarget();
    // This path plays once whatever is_loop says, and Play(false) also clears is_loop.
    if (!play_onload && play_onEnable && sprite_frames.size() >= 2) Play(false);
}

void SpriteFrameAnim::Play(bool loop) {
    if (sprite_frames.size() < 2) return;
    if (duration <= 0) {
        engine::Log::Error("effects", "\"{}\": frame duration {} is not positive; not played", name(), duration);
        return;
    }
    is_loop = loop;
    played_time = 0;
    is_playing = true;
}

void SpriteFrameAnim::Show(int index) {
    shown_ = index;
    const engine::SpritePtr& s = sprite_frames[static_cast<size_t>(index)];
    if (_isImage) {
        if (engine::Image* i = _image.get()) i->SetSprite(s);
    } else if (engine::SpriteRenderer* r = spriteRender.get()) {
        r->SetSprite(s);
    }
}

void SpriteFrameAnim::Update() {
    if (!is_playing) return;
    const float dt = engine::Time::deltaTime();
    // While the pause runs, played_time stands still and the frame shown at the wrap, normally the
    // first, stays up.
    if (_coldTime > 0) {
        _coldTime -= dt;
        return;
    }
    const int count = static_cast<int>(sprite_frames.size());
    if (count < 2 || duration <= 0) {
        is_playing = false;
        return;
    }
    played_time += dt;
    int index = static_cast<int>(played_time / duration);
    if (index >= count) {
        if (!is_loop) {
            is_playing = false;
            played_time = 0;
            return;
        }
        // With 4 frames of 0.1 s, a played_time of 0.45 gives index 4, becomes 0.05 and starts
        // over at index 0. A long frame may drop several cycles but sets just one pause.
        while (index >= count) {
            played_time -= duration * static_cast<float>(count);
            _coldTime = ColdTime;
            index = static_cast<int>(played_time / duration);
        }
        if (index < 0) index = 0;
    }
    Show(index);
}

// ---- SpriteCycle ----

void SpriteCycle::Awake() { SetPosition(0); }

void SpriteCycle::SetPosition(float position) {
    const float sx = transform()->localScale().x;
    // Pieces are placed in local units, so the distance is divided by the scale; a zero or
    // negative scale leaves it as given.
    mPosition = sx > 0 ? position / sx : position;
    float x = 0;
    totalWidth = 0;
    for (const auto& ref : spriteRenderers) {
        engine::SpriteRenderer* r = ref.get();
        if (!r || !r->sprite()) continue;
        // Starting from a fresh layout each time keeps shifts from adding up over calls; y and z
        // go back to 0.
        r->transform()->SetLocalPosition({x, 0, 0});
        const float w = r->sprite()->bounds().size().x;
        x += w;
        totalWidth += w;
    }
    if (totalWidth <= 0) return;
    const float p = std::fmod(mPosition, totalWidth);
    for (const auto& ref : spriteRenderers) {
        engine::SpriteRenderer* r = ref.get();
        if (!r || !r->sprite()) continue;
        engine::Transform* t = r->transform();
        const float w = r->sprite()->bounds().size().x;
        Vector3 lp = t->localPosition();
        float nx = lp.x + p;
        // Three pieces 10 wide at position -15 move to -15, -5 and 5; the first lies a full width
        // left of 0, so 30 is added and it goes to 15.
        if (nx <= -w) nx += totalWidth;
        else if (nx > totalWidth) nx -= totalWidth;
        nx -= offset * totalWidth;
        t->SetLocalPosition({nx, lp.y, lp.z});
    }
}

// ---- SpriteCycleParallax ----

void SpriteCycleParallax::Awake() { spriteCicle = GetComponent<SpriteCycle>(); }

void SpriteCycleParallax::Start() {
    if (!target)
        if (engine::Camera* c = engine::Camera::main()) target = c->transform();
}

void SpriteCycleParallax::Update() {
    engine::Transform* t = target.get();
    SpriteCycle* cycle = spriteCicle.get();
    if (!t || !cycle) return;
    const Vector3 p = t->position();
    cycle->SetPosition(p.x * factor.x);
    const Vector3 lp = transform()->localPosition();
    transform()->SetLocalPosition({lp.x, p.y * factor.y, lp.z});
}

// ---- UVChainLightning ----

void UVChainLightning::Awake() {
    _lineRender = GetComponent<engine::LineRenderer>();
    _linePosList.clear();
}

// Each end of the recursion adds its own starting point, and the first half is done before the
// second, so the points come out in order and the caller must add the end. The defaults 15 and 1
// halve to 0.9375 after 4 splits: 16 points, 17 with the end.
void UVChainLightning::CollectLinPos(Vector3 from, Vector3 to, float d, int depth) {
    // The depth limit ends the recursion when detail is 0, at no more than 4096 points.
    if (d < detail || depth >= kMaxDepth) {
        _linePosList.push_back(from);
        return;
    }
    Vector3 mid = (from + to) * 0.5f;
    mid.x += (engine::Random::value() - 0.5f) * d;
    mid.y += (engine::Random::value() - 0.5f) * d;
    mid.z += (engine::Random::value() - 0.5f) * d;
    CollectLinPos(from, mid, d / 2, depth + 1);
    CollectLinPos(mid, to, d / 2, depth + 1);
}

void UVChainLightning::Update() {
    if (engine::Time::timeScale() == 0) return;
    _linePosList.clear();
    const Vector3 up = Vector3::up() * yOffset;
    const Vector3 end = (target ? target->position() : Vector3::zero()) + up;
    const Vector3 begin = (start ? start->position() : Vector3::zero()) + up;
    CollectLinPos(begin, end, displacement);
    _linePosList.push_back(end);
    if (engine::LineRenderer* l = _lineRender.get()) l->SetPositions(_linePosList);
}

// The engine:: prefix is needed: a plain Destroy here would name this method.
void UVChainLightning::Destroy() { engine::Destroy(gameObject()); }

// ---- DarkHole ----

void DarkHole::Awake() { ins_ = this; }

void DarkHole::Start() { SetUp(); }

// Runs again at every Set, so a changed camera size or position is taken up before the hole is
// placed.
bool DarkHole::SetUp() {
    engine::Camera* c = cam.get();
    if (!c) {
        engine::Log::Error("effects", "{}", kNoCamera);
        return false;
    }
    if (!mesh)
        if (engine::MeshFilter* f = GetComponent<engine::MeshFilter>()) {
            // An object given no mesh in its data gets the frame of the hole.
            if (!f->mesh()) f->SetMesh(MakeFrameMesh());
            mesh = f->mesh();
        }
    if (!mesh || mesh->vertices().size() < 12) {
        engine::Log::Error("effects", "\"{}\": the overlay needs a mesh of twelve vertices; it stays as it is", name());
        return false;
    }
    engine::Transform* t = transform();
    const float depth = c->nearClipPlane + 1;
    t->SetLocalPosition({0, 0, depth});
    t->SetLocalScale(TransformExtensionMethods::CounteractLocalScale(t));
    const Vector3 me = t->position();
    auto corner = [&](float vx, float vy) {
        // A world-space difference serves as a local vertex only while the object is unrotated and
        // its world scale is 1.
        Vector3 w = c->ViewportToWorldPoint({vx, vy, depth}) - me;
        w.z = 0;
        return w;
    };
    const Vector3 bl = corner(0, 0), tl = corner(0, 1), tr = corner(1, 1), br = corner(1, 0);
    cornerScreen = {(tr - tl).magnitude(), (tl - bl).magnitude()};
    screenRate = cornerScreen.x > 0 ? static_cast<float>(c->pixelWidth()) / cornerScreen.x : 1;
    // The copy keeps the hole's eight corners; only the four outer ones are replaced.
    verts = mesh->vertices();
    verts[0] = tr;
    verts[1] = tl;
    verts[2] = br;
    verts[3] = bl;
    UpdateMesh();
    return true;
}

std::shared_ptr<engine::Mesh> DarkHole::MakeFrameMesh() {
    auto m = std::make_shared<engine::Mesh>();
    // All twelve vertices start at the origin, so until a Set the hole has no area and the layer
    // covers the whole view.
    m->SetVertices(std::vector<Vector3>(12));
    // Outer corners 0 TR, 1 TL, 2 BR, 3 BL; the hole's corners 4/8 TR, 5/9 TL, 6/10 BL, 7/11 BR: the
    // top and bottom bands use the first set, the side bands the second.
    m->SetTriangles({1, 0, 4, 1, 4, 5, 3, 6, 7, 3, 7, 2, 1, 9, 10, 1, 10, 3, 0, 8, 11, 0, 11, 2});
    return m;
}

void DarkHole::UpdateMesh() {
    colors_.assign(12, engine::Color(1, 1, 1, Alpha));
    mesh->SetVertices(verts);
    mesh->SetColors(colors_);
}

void DarkHole::Set(engine::Rect screenRect) {
    if (!SetUp()) return;
    engine::Camera* c = cam.get();
    const Vector3 v = c->ScreenToViewportPoint({screenRect.x, screenRect.y, 0});
    // Measured from the view's centre, where the viewport value is 0.5. With 1920 pixels over 19.2
    // units, x = 1440 gives 0.75 and so 4.8.
    rect.x = cornerScreen.x * (v.x - 0.5f);
    rect.y = (v.y - 0.5f) * cornerScreen.y;
    rect.width = screenRect.width / screenRate;
    rect.height = screenRect.height / screenRate;
    const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    verts[6] = verts[10] = {x, y, 0};
    verts[5] = verts[9] = {x, y + h, 0};
    verts[4] = verts[8] = {x + w, y + h, 0};
    verts[7] = verts[11] = {x + w, y, 0};
    UpdateMesh();
}

void DarkHole::SetByWorld(Vector3 worldPos, engine::Vector2 wh) {
    engine::Camera* c = cam.get();
    if (!c) {
        engine::Log::Error("effects", "{}", kNoCamera);
        return;
    }
    const Vector3 s = c->WorldToScreenPoint(worldPos);
    Set(engine::Rect(s.x - wh.x / 2, s.y - wh.y / 2, wh.x, wh.y));
}

}  // namespace Game
