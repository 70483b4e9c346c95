#pragma once
// UI mesh effects: a disc or ring image with a hit test that matches its shape, a simple image whose
// four corners move, and a simple image cut to a hexagon (its lower left and upper right corners cut
// off at a quarter of each side). Components owned by their objects; main thread only.
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

class CircleImage final : public engine::Image, public engine::ICanvasRaycastFilter {
public:
    float fillPercent = 1;
    bool fill = true;  // a disc; false: a ring `thickness` wide
    float thickness = 5;
    int segements = 20;
    std::vector<engine::Vector3> innerVertices;
    std::vector<engine::Vector3> outterVertices;

    void Update() override;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) override;
    // Inside the outer outline but not inside the inner one (crossings of a ray to the left, counted
    // over both outlines, odd).
    static bool Contains(engine::Vector2 p, const std::vector<engine::Vector3>& outterVertices,
                         const std::vector<engine::Vector3>& innerVertices);
    // `crossNumber` plus the edges of the closed outline `vertices` that a ray from `p` to the left crosses.
    static int RayCrossing(engine::Vector2 p, const std::vector<engine::Vector3>& vertices, int crossNumber);
    // The mesh as the toolkit asks for it (public for tests).
    void BuildMesh(engine::MeshData& mesh);

protected:
    void OnPopulateMesh(engine::MeshData& mesh) override { BuildMesh(mesh); }
};

// Moves the six vertices of a simple image's two triangles: lower left by LB, upper left by LT, upper
// right by RT, lower right by RB.
class ClipImageByMoveVert final : public engine::BaseMeshEffect {
public:
    engine::Vector2 LT, LB, RT, RB;
    engine::MeshData list;
    void ModifyMesh(engine::MeshData& mesh) override;
};

class SoulStoneClipEffect final : public engine::BaseMeshEffect {
public:
    static constexpr float half = 2.0f;
    static constexpr float sort = 0.25f;
    static constexpr float longer = 0.75f;
    engine::MeshData list;
    void ModifyMesh(engine::MeshData& mesh) override;
};

void RegisterMeshEffectTypes();
