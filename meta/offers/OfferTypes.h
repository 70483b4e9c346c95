#pragma once
// Registers the offer dialogs (the revive offer, the energy shop, the plane upgrade offer) and
// the component that links the board to its offers. Called once by the composition
// root after the layers below; repeated calls do nothing.
void RegisterOfferTypes();
