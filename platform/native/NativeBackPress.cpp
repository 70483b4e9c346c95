/*
 * Polls each frame and turns a released Escape into the native module's Quit; the platform is
 * tested first, so elsewhere the key is not read.
 */
#include "platform/native/NativeBackPress.h"

#include "engine/assets/Application.h"
#include "engine/input/Input.h"
#include "platform/client/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void NativeBackPress::Update() {
    if (engine::Application::platform() != "Android") return;
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->Quit();
}

}  // namespace GameClient
