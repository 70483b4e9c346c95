#pragma once
// AESKey: the data asset that holds the AES key and IV: `key` is text whose UTF-8 bytes are 16, 24
// or 32 bytes, `iv` 16 bytes.
#include "foundation/security/KeyAsset.h"

namespace QuibPlugin::Security {

class AESKey : public KeyAsset<AESKey> {
public:
    static constexpr const char* DEFAULT_NAME = "AESKey";
};

}  // namespace QuibPlugin::Security
