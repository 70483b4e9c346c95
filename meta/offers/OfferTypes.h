#pragma once
// Registers the offer dialogs (the revive offer, the energy shop). Called once by the composition
// root after the layers below; repeated calls do nothing.
void RegisterOfferTypes();
