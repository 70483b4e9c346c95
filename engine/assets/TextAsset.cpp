/*
 * Returns a view into the asset's own bytes, so it must not outlive the asset.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

std::string_view TextAsset::text() const {
    std::string_view t(bytes_);
    if (t.size() >= 3 && t.compare(0, 3, "\xEF\xBB\xBF") == 0) t.remove_prefix(3);
    return t;
}

}  // namespace engine
