#pragma once
// Sprite-level effect components that templates and scenes attach: a frame-by-frame sprite animator,
// a horizontally wrapping strip of sprites with its parallax driver, a chain-lightning line and a
// dimming overlay with a rectangular hole. No game code calls them; they act on the values set on
// them in the data. Each is owned by its object; main thread only.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class Image;
class LineRenderer;
class Mesh;
class SpriteRenderer;
}  // namespace engine

namespace Game {

// Shows `sprite_frames` one after another, `duration` seconds each, on its sprite renderer (or, when
// it has none, its UI image); looping ones pause `ColdTime` s after each cycle. Needs two frames.
class SpriteFrameAnim : public engine::MonoBehaviour {
public:
    std::vector<engine::SpritePtr> sprite_frames;
    float duration = 0.1f;
    bool is_loop = false;
    bool play_onload = false;
    bool play_onEnable = false;
    float played_time = 0;
    bool is_playing = false;
    float ColdTime = 0;
    float _coldTime = 0;
    engine::Ref<engine::SpriteRenderer> spriteRender;
    engine::Ref<engine::Image> _image;
    bool _isImage = false;

    void play_once() { Play(false); }
    void play_loop() { Play(true); }
    void stop_anim() { is_playing = false; }
    // The frame shown last (tests); -1 before any.
    int shownFrame() const { return shown_; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Play(bool loop);
    void FindTarget();
    void Show(int index);
    bool targetFound_ = false;
    int shown_ = -1;
};

// A strip of sprites laid out left to right that wraps around horizontally: setting `position`
// shifts the strip by that much (in the object's x scale), pieces leaving one end come in at the
// other; `offset` shifts everything by whole strip widths.
class SpriteCycle : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    float offset = 0;
    float totalWidth = 1;
    float mPosition = 0;

    float position() const { return mPosition; }
    void SetPosition(float position);

protected:
    void Awake() override;
};

// Drives the SpriteCycle on its object from a target (the main camera by default): the strip's
// position follows the target's x × factor.x and the object's local y the target's y × factor.y.
class SpriteCycleParallax : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector2 factor;
    engine::Ref<SpriteCycle> spriteCicle;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

// A jagged lightning line from `start` to `target` (each raised by yOffset), redrawn every frame
// (not while the game is paused at time scale 0) by midpoint displacement on its line renderer.
class UVChainLightning : public engine::MonoBehaviour {
public:
    // Deeper splits than this are not made, however small `detail` is.
    static constexpr int kMaxDepth = 12;

    float detail = 1;
    float displacement = 15;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> start;
    float yOffset = 0;
    engine::Ref<engine::LineRenderer> _lineRender;
    std::vector<engine::Vector3> _linePosList;

    // Appends the points of a line from `from` to `to` split while `d` is at least `detail`
    // (the end point itself is not appended).
    void CollectLinPos(engine::Vector3 from, engine::Vector3 to, float d, int depth = 0);
    void Destroy();

protected:
    void Awake() override;
    void Update() override;
};

// A half-transparent layer in front of the camera with a rectangular hole (its object's mesh: twelve
// vertices, the triangles of the frame around the hole; a MeshFilter without a mesh is given that
// frame at set-up). Set puts the hole over a rectangle of the
// screen in pixels. Without a camera it logs its error at start and at every Set and changes nothing.
class DarkHole : public engine::MonoBehaviour {
public:
    static constexpr const char* kNoCamera = "camera is null ,darkhole will be disable!";

    // The last woken instance.
    static DarkHole* ins() { return ins_.get(); }

    engine::Rect rect;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> verts;
    engine::Vector2 cornerScreen;
    float screenRate = 1;
    float Alpha = 0.5f;
    engine::Ref<engine::Camera> cam;

    // A rectangle of the screen in pixels (origin bottom-left).
    void Set(engine::Rect screenRect);
    // A `wh` pixel rectangle centred on the screen point of `worldPos`.
    void SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh);

protected:
    void Awake() override;
    void Start() override;

private:
    // False (with the error logged) without a camera or a twelve-vertex mesh.
    bool SetUp();
    void UpdateMesh();
    static std::shared_ptr<engine::Mesh> MakeFrameMesh();
    static inline engine::Ref<DarkHole> ins_;
    std::vector<engine::Color> colors_;
};

}  // namespace Game
