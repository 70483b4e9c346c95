#pragma once
// DESKey: the data asset that holds the DES key and IV: `key` and `iv` are 8 ASCII characters each.
#include "foundation/security/KeyAsset.h"

namespace QuibPlugin::Security {

class DESKey : public KeyAsset<DESKey> {
public:
    static constexpr const char* DEFAULT_NAME = "DESKey";
};

}  // namespace QuibPlugin::Security
