/*
 * Hands the board a free-upgrade handler on Awake and takes it back on destroy; the handler holds
 * this component weakly, so a call after its end opens nothing.
 */
#include "meta/offers/OfferLinks.h"

#include "home/board/BoardLinks.h"
#include "meta/offers/FreeUpgrade.h"

namespace Meta {

void OfferLinks::Awake() {
    engine::Ref<OfferLinks> self(this);
    BoardLinks::Get().showFreeUpgrade = [self](int index, AirPlane* plane, bool merge, int add) {
        if (OfferLinks* links = self.get()) FreeUpgrade::Show(links, index, plane, merge, add);
    };
    _installed = true;
}

void OfferLinks::OnDestroy() {
    if (_installed) BoardLinks::Get().showFreeUpgrade = nullptr;
    _installed = false;
}

}  // namespace Meta
