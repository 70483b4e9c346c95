#pragma once
// MetaDialogArt: the sprites of the meta-game screens: a star (rank badges), a tick (signed days), a grey
// button (a reward not yet claimable), a soft glow (the full saving pot) and a rounded bar frame.
namespace artgen {

class ResourceWriter;

class MetaDialogArt {
public:
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
