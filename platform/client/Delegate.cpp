/*
 * Numbers lambda listeners from 1 up, leaving 0 to bound and free functions.
 */
#include "platform/client/Delegate.h"

namespace GameClient::detail {

uint64_t NextCallbackSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

}  // namespace GameClient::detail
