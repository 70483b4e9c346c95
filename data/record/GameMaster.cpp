/*
 * Brings the game up in a fixed order: Awake claims the single live instance, applies the display
 * settings, loads the texts in the chosen language, and only then creates the client and hands it
 * the callback that builds the services object. SetLanguageInfo feeds the result of ChooseLanguage
 * to localization, the text tables and the font hook. Awake and OnDestroy both go by instance_, so
 * a duplicate neither starts nor tears down what the live one holds.
 */
#include "data/record/GameMaster.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "foundation/http/HttpManager.h"
#include "foundation/localization/ImageSpriteReassign.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/TextFontReassign.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "foundation/update/UpdateManager.h"
#include "data/services/Services.h"
#include "platform/client/Client.h"

using QuibPlugin::Localization::LanguageEnum;
using QuibPlugin::Localization::Localization;

namespace {
constexpr std::string_view kLog = "GameMaster";
constexpr std::string_view kLangKey = "lang";
}  // namespace

void GameMaster::Awake() {
    // A destroyed predecessor reads as null, so a later start-up object can take its place; only
    // another living one makes this object give way.
    if (GameMaster* live = instance_.get(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // The engine's start-up hook of the atlas answer: once per world, before any screen is built.
    UI::AtlasLoader::Init();
    engine::Time::SetTargetFrameRate(kFrameRate);
    engine::Screen::SetNeverSleep(true);
    SetLanguageInfo();
    GameClient::Client* client = GameClient::Client::Create();
    QuibPlugin::Http::HttpManager::Ins();
    // Falls back to version code 0 when there is no client or no config, so the update manager is
    // initialised either way.
    QuibPlugin::Update::UpdateManager::Ins()->Init(client && client->Config ? client->Config->VersionCode : 0);
    if (client) client->Init(&Services::LoadServices);
    else engine::Log::Error(kLog, "the platform client could not be created");
    engine::DontDestroyOnLoad(gameObject());
}

void GameMaster::OnDestroy() {
    // Only the live instance owns the dictionary; a duplicate ending itself must not empty it. The
    // reference already reads null here, but still names the instance it was.
    if (instance_.id() == id()) LocalizedDict::UnLoad();
}

LanguageEnum GameMaster::ChooseLanguage() {
    std::optional<std::string> stored = QuibPlugin::PlayerPrefsAES::GetString(kLangKey);
    if (stored) {
        std::optional<LanguageEnum> lang = QuibPlugin::Localization::ParseLanguage(*stored);
        // A stored text that parses to unkonwn counts as no choice and falls through without the
        // warning.
        if (lang && *lang != LanguageEnum::unkonwn) return *lang;
        if (!lang) engine::Log::Warning(kLog, "stored language \"{}\" is not a language; the system decides", *stored);
    }
    LanguageEnum system = Localization::SystemLang();
    if (system == LanguageEnum::zh || system == LanguageEnum::zht) return system;
    return LanguageEnum::en;
}

void GameMaster::SetLanguageInfo() {
    Localization::Init(ChooseLanguage());
    LString::Load_UIPrefabText();
    LString::Load_ClientScriptText();
    if (Localization::Language() == LanguageEnum::zht) {
        // Matches part of the path, so a font with this name in any folder gets the built-in font.
        QuibPlugin::UI::TextFontReassign::OnFontReq() = [](std::string_view fontPath) -> std::string {
            if (fontPath.find("MontserratAlternates") != std::string_view::npos)
                return std::string(QuibPlugin::UI::TextFontReassign::kBuiltinFont);
            return QuibPlugin::UI::TextFontReassign::ResolveFontPath(fontPath);
        };
    } else {
        // The hook is shared state, so a switch away from traditional Chinese has to clear it or
        // its font replacement would stay in force.
        QuibPlugin::UI::TextFontReassign::OnFontReq() = nullptr;
    }
}
