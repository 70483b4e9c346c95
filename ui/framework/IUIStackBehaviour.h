#pragma once
// The hook interfaces of screen components. The screen stack calls them on every component of a
// screen instance's root object that implements them, in component order:
//   IUIPoolBehaviour   OnUISpawned when the instance leaves the pool, OnUIDespawn when it goes back
//                      (or is destroyed);
//   IUIStackBehaviour  OnUIShow(args) when its group opens, OnUIPause(cover) when a group is put
//                      over it (cover: its page is hidden by a new page), OnUIResume(fromCover) when
//                      that group closes, OnUIClose when its own group closes.
// A hook may call the stack again (open or close screens); the stack tolerates it.
#include "ui/framework/ShowArgs.h"

namespace QuibUI {

class IUIStackBehaviour {
public:
    virtual ~IUIStackBehaviour() = default;
    virtual void OnUIShow(const ShowArgs& args) = 0;
    virtual void OnUIClose() = 0;
    virtual void OnUIPause(bool cover) = 0;
    virtual void OnUIResume(bool fromCover) = 0;
};

class IUIPoolBehaviour {
public:
    virtual ~IUIPoolBehaviour() = default;
    virtual void OnUISpawned() = 0;
    virtual void OnUIDespawn() = 0;
};

}  // namespace QuibUI
