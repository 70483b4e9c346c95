#pragma once
// Registers the gift-box, reward-flight and plane-shop component types (GiftBox, GiftBoxController,
// GiftBoxDialog, AddCoinFromPlay, FlightItem, FlyCoin, PlaneItem, DisplayPlane) with the type registry
// and the dialog's typed show entry. Called once at start-up from the composition root.
void RegisterGiftBoxTypes();
