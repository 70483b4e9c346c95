#pragma once
// Marker components that templates carry for the editor's sake: gizmo shapes and icons, and a
// sampled-animation preview. They have no behaviour at run time; they exist so that templates naming
// them build without errors.
#include "engine/core/Component.h"

class SphereGizmos : public engine::MonoBehaviour {};
class CubeGizmos : public engine::MonoBehaviour {};
class ShowGizmosIcon : public engine::MonoBehaviour {};
class SampleAnimation : public engine::MonoBehaviour {};
