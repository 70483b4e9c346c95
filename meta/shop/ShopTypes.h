#pragma once
// Registers the shop screens and their cells (ShopDialog, AirlineItem, RubyShop, RubyItem, AdButton)
// and the lucky spin. Called
// once by the composition root after the layers below; repeated calls do nothing.
void RegisterShopTypes();
