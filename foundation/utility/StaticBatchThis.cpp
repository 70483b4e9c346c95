/*
 * Passes its own object to StaticBatching::Combine and ignores the returned count.
 */
#include "foundation/utility/StaticBatchThis.h"

#include "foundation/utility/StaticBatching.h"

void StaticBatchThis::Start() { StaticBatching::Combine(gameObject()); }
