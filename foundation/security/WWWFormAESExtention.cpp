#include "foundation/security/WWWFormAESExtention.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "foundation/security/AESUtil.h"

namespace QuibPlugin::Security {

namespace {
std::optional<std::string> Seal(std::string_view text, std::string_view field) {
    std::string error;
    std::optional<std::string> sealed = AESUtil::DefaultEncrypt(text, &error);
    if (!sealed) engine::Log::Error("security", "form field \"{}\" left out: {}", field, error);
    return sealed;
}
}  // namespace

bool WWWFormAESExtention::AddFieldAES(engine::net::WWWForm& form, std::string_view field, std::string_view value) {
    std::optional<std::string> v = Seal(value, field);
    if (!v) return false;
    form.AddField(field, *v);
    return true;
}

bool WWWFormAESExtention::AddFieldAESAll(engine::net::WWWForm& form, std::string_view field,
                                         std::string_view value) {
    std::optional<std::string> name = Seal(field, field);
    std::optional<std::string> v = name ? Seal(value, field) : std::nullopt;
    if (!v) return false;
    form.AddField(*name, *v);
    return true;
}

}  // namespace QuibPlugin::Security
