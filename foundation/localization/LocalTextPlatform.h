#pragma once
// LocalTextPlatform: the platforms a localized label applies to. The build counts as Android (the
// phone build the game's texts were written for); an Ios label is left as the template wrote it.
#include <cstdint>

namespace QuibPlugin::Localization {

enum class LocalTextPlatform : int32_t { All = 0, Android = 1, Ios = 2 };

}  // namespace QuibPlugin::Localization
