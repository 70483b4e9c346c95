#pragma once
// WWWFormAESExtention: form fields whose value (AddFieldAES), or name and value (AddFieldAESAll), are
// sent as AESUtil::DefaultEncrypt of the text. A text that cannot be enciphered (no key asset) is
// never sent in the clear: the field is left out, the error logged, and the call gives false.
#include <string_view>

#include "engine/net/WWWForm.h"

namespace QuibPlugin::Security {

struct WWWFormAESExtention {
    static bool AddFieldAES(engine::net::WWWForm& form, std::string_view field, std::string_view value);
    static bool AddFieldAESAll(engine::net::WWWForm& form, std::string_view field, std::string_view value);
};

}  // namespace QuibPlugin::Security
