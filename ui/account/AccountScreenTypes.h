#pragma once
// Registers the account and ad-feed screens (QR code, ad-feed ad) with the type registry.
void RegisterAccountScreenTypes();
