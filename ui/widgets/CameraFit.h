#pragma once
// Camera-based screen fitting. CCamera sizes an orthographic camera so that a design rectangle
// (pixels, 200 per world unit) fits the screen within an aspect range, and raises onScreenSizeChanged
// after every fit; UICamera is the scene's fitted UI camera. Around it: Cover (letterbox bars where
// the camera sees more than the design area), CanvasRefiner and RefineCanvas (canvas sizes),
// MarginObject (pins to the edges), CopyCamera, CameraScale (zoom on very tall screens),
// LimitPosition and LimitRectSize. Listeners leave the camera's event when they are destroyed, so a
// closed screen leaves nothing behind. Components owned by their objects; main thread only.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

class CCamera : public engine::MonoBehaviour {
public:
    static constexpr float kPixelsPerUnit = 200;

    bool landscape = false;
    float minWidth = 1080, minHeight = 1920, maxWidth = 1080, maxHeight = 1920;
    float virtualWidth = 0, virtualHeight = 0;
    int screenWidth = 0, screenHeight = 0;
    float aspect = 0;
    engine::Ref<engine::Camera> cam;
    bool matchWidth = false;
    float width = 0, height = 0;
    float minAspect = 0, maxAspect = 0;
    engine::Event<> onScreenSizeChanged;

    void Awake() override;
    void Update() override;
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    // The aspect range from the design sizes (done when created).
    void SetupAspects();
    // Fits the camera to a screen of the given size and raises onScreenSizeChanged.
    void Fit(int screenW, int screenH);
};

class UICamera final : public CCamera {
public:
    // The scene's UI camera (the latest created), null once it is gone.
    static UICamera* instance() { return instance_.get(); }
    void Awake() override;

private:
    static inline engine::Ref<UICamera> instance_;
};

// A listener of the UI camera's size event, subscribed once and removed when it goes (or moves to a
// new camera after a scene load).
class CameraSizeListener {
public:
    void Attach(std::function<void()> fn);
    void Detach();
    ~CameraSizeListener() { Detach(); }

private:
    engine::Ref<CCamera> camera_;
    engine::Event<>::Id id_ = 0;
};

class Cover final : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> left, right, above, below;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateCover();

private:
    CameraSizeListener listener_;
    engine::Event<engine::Scene&>::Id sceneId_ = 0;
};

class CanvasRefiner final : public engine::MonoBehaviour {
public:
    bool isFullScreen = false;
    engine::Ref<engine::RectTransform> tr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnScreenSizeChanged();

private:
    void Attach();
    CameraSizeListener listener_;
    engine::Event<engine::Scene&>::Id sceneId_ = 0;
};

class RefineCanvas final : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> canvases;
    std::vector<engine::Ref<engine::RectTransform>> screensizeCanvases;

    void Start() override;
    void OnDestroy() override;
    void OnScreenSizeChanged();

private:
    CameraSizeListener listener_;
};

class MarginObject final : public engine::MonoBehaviour {
public:
    bool isMarginLeft = false, isMarginRight = false, isMarginTop = false, isMarginBottom = false;
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    void Start() override;
};

class CopyCamera final : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> target;
    bool copySize = true;
    engine::Ref<engine::Camera> cam;
    void Start() override;
    void Update() override;
};

class CameraScale final : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> cloud;
    void Start() override;
};

class LimitPosition final : public engine::MonoBehaviour {
public:
    engine::Vector2 maxXAndY, minXAndY;
    void LateUpdate() override;
};

class LimitRectSize final : public engine::MonoBehaviour {
public:
    bool landscape = false;
    int matchWidthHeight = 0;
    float minWidth = 1080, minHeight = 1920, maxWidth = 1080, maxHeight = 1920;
    float aspect = 0, minAspect = 0, maxAspect = 0;
    bool matchWidth = true;
    float width = 0, height = 0;
    engine::Ref<engine::RectTransform> rectTransform;

    void Start() override;
    void Update() override;
    // The rectangle's size for a screen of the given size.
    void Apply(int screenW, int screenH);
};

void RegisterCameraFitTypes();
