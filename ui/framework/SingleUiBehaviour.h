#pragma once
// SingleUiBehaviour<T>: a screen component of which the shown one is reachable as Ins() (list cells
// of a dialog reach their dialog so). T is the deriving screen class. Ins() is set when the screen
// is shown and cleared when it closes, unless another screen of the class was shown meanwhile; it
// also reads null once that screen is destroyed.
#include <cassert>

#include "ui/framework/UIBehaviour.h"

namespace QuibUI {

template <class T>
class SingleUiBehaviour : public UIBehaviour {
public:
    static T* Ins() { return instance_.get(); }

    void OnUIShow(const ShowArgs& args) override {
        T* self = dynamic_cast<T*>(this);
        assert(self && "SingleUiBehaviour<T> must be derived by T itself");
        instance_ = self;
        UIBehaviour::OnUIShow(args);
    }
    void OnUIClose() override {
        UIBehaviour::OnUIClose();
        if (instance_.id() == id()) instance_.reset();
    }

protected:
    SingleUiBehaviour() = default;

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace QuibUI
