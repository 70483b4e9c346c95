/*
 * Supplies empty bodies for the show, close, pause, resume, spawn and despawn hooks.
 */
#include "ui/framework/UIBehaviour.h"

namespace QuibUI {

void UIBehaviour::OnUIResume(bool) {}
void UIBehaviour::OnUISpawned() {}
void UIBehaviour::OnUIDespawn() {}
void UIBehaviour::OnUIClose() {}
void UIBehaviour::OnUIShow(const ShowArgs&) {}
void UIBehaviour::OnUIPause(bool) {}

}  // namespace QuibUI
