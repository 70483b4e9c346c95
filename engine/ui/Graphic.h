#pragma once
// Graphic: the base of everything a canvas draws (Image, RawImage, Text, custom graphics). It owns a
// mesh in its RectTransform's local space (y up) that it rebuilds only when dirty: OnPopulateMesh
// fills it, then every enabled IMeshModifier component of the object changes it in component order.
// The canvas transforms the mesh to the screen and batches it.
//
// Custom graphics derive from MaskableGraphic and override OnPopulateMesh (and mainTexture when they
// draw a texture); a raycast filter (ICanvasRaycastFilter) on the object or a parent refines hits.
// Owned by its GameObject; one Graphic per object. Setters mark what they change dirty; any change is
// fine during callbacks and takes effect at the next draw.
#include <memory>

#include "engine/render/MeshData.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

class Canvas;
class Texture;

// Changes a graphic's mesh after it is populated (outline, shadow, gradient effects).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(MeshData& mesh) = 0;
};

// Decides whether a point that is inside a graphic's rect counts as a hit (round buttons, holes).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // `screenPoint` in screen pixels (y up).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) = 0;
};

class Graphic : public UIBehaviour {
public:
    Kind uiKind() const final { return Kind::Graphic; }
    Color color() const { return color_; }
    void SetColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v);

    // The material set on this graphic, or the default one; never null.
    const UIMaterialPtr& material() const { return material_ ? material_ : UIMaterial::Default(); }
    // Null restores the default.
    void SetMaterial(UIMaterialPtr m);
    bool hasOwnMaterial() const { return material_ != nullptr; }
    static const UIMaterialPtr& defaultMaterial() { return UIMaterial::Default(); }
    const UIMaterialPtr& materialForRendering() const { return material(); }

    // Whether masks clip it (MaskableGraphic decides; a plain Graphic ignores masks).
    virtual bool IsMaskable() const { return false; }
    // The texture the mesh samples; null draws untextured.
    virtual const Texture* mainTexture() const { return nullptr; }
    Canvas* canvas() const;

    // ---- Dirty marking ----
    void SetAllDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    // The graphic's preferred size may have changed.
    void SetLayoutDirty();
    bool verticesDirty() const { return verticesDirty_; }
    // Counts the mesh's rebuilds, so that a canvas can tell which graphics changed since it drew them.
    uint32_t meshVersion() const { return meshVersion_; }

    // The mesh in local space after population and modifiers; rebuilt here when dirty.
    const MeshData& mesh();
    // Repopulates now, even if not dirty.
    void Rebuild();

    // Hit test of a screen point already known to be inside the rect: the raycast filters on this
    // object and its parents (up to a drawing canvas) must all accept it.
    virtual bool Raycast(Vector2 screenPoint);
    // Sizes the rect to the content's natural size where that makes sense (Image, RawImage).
    virtual void SetNativeSize() {}
    // The local rect the mesh covers.
    Rect GetPixelAdjustedRect() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnUITransformParentChanged() override;

protected:
    Graphic() = default;
    // Fills `mesh` (cleared) in local space; the default is one quad over the rect in the colour.
    virtual void OnPopulateMesh(MeshData& mesh);
    void MarkCanvasDirty();

private:
    friend void RegisterUITypes();
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    UIMaterialPtr material_;
    MeshData mesh_;
    bool verticesDirty_ = true;
    uint32_t meshVersion_ = 0;
};

// A graphic that masks (RectMask2D, Mask) clip. Every built-in graphic is one.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool v);
    bool IsMaskable() const final { return maskable_; }

protected:
    MaskableGraphic() = default;

private:
    friend void RegisterUITypes();
    bool maskable_ = true;
};

// Base of mesh effects: a component next to a graphic that marks it dirty when enabled, disabled or
// changed (call SetGraphicDirty from setters).
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    Graphic* graphic() const;
    void SetGraphicDirty();
    void OnEnable() override;
    void OnDisable() override;

protected:
    BaseMeshEffect() = default;
};

// Helpers for mesh modifiers.
class MeshUtility {
public:
    // Rewrites the mesh as a plain triangle list: three vertices per triangle, indices 0, 1, 2, ...
    // (a simple image becomes 6 vertices: its two triangles (0,1,2) (2,3,0) expanded).
    static void ExpandToTriangleList(MeshData& mesh);
};

}  // namespace engine
