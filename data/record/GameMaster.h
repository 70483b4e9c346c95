#pragma once
// GameMaster: the start-up component of the whole game, on the persistent start-up object that the
// main UI module instantiates from a template when none is alive. The first one fixes the frame rate,
// keeps the screen from sleeping (the desktop's screen saver is held off while the game runs),
// chooses and loads the language, creates and initialises the platform client (whose callback
// creates the services object), and keeps its object across scene loads for the rest of the run. A
// second one destroys its own object at once and does nothing more. Main thread only.
#include "engine/core/GameObject.h"
#include "foundation/localization/LanguageEnum.h"

class GameMaster : public engine::MonoBehaviour {
public:
    static constexpr int kFrameRate = 60;

    // The live start-up component; null before the first and after it is destroyed.
    static GameMaster* instance() { return instance_.get(); }

    // The stored choice "lang" (a language name or number, any letter case), else the system
    // language with simplified and traditional Chinese kept and every other language English.
    static QuibPlugin::Localization::LanguageEnum ChooseLanguage();
    // Chooses the language, initialises localization, loads "UIPrefabText" and "ClientScriptText" and
    // sets the font hook (traditional Chinese only).
    void SetLanguageInfo();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GameMaster> instance_;
};
