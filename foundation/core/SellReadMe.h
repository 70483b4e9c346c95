#pragma once
// SellReadMe: an empty marker component that templates carry; it has no behaviour.
#include "engine/core/Component.h"

class SellReadMe : public engine::MonoBehaviour {};
