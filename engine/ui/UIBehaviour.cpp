/*
 * Casts the object's transform on each call and caches no pointer.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

}  // namespace engine
